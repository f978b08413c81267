// Master: what a completed purchase grants, and the no-ads state.
#include <algorithm>
#include <functional>
#include <iterator>

#include "core/localization.h"
#include "core/master.h"
#include "core/persistent.h"
#include "core/rounding.h"
#include "monetization/products.h"
#include "monetization/purchaser.h"
#include "services/delta_dna_handler.h"
#include "services/pelk_analytics.h"
#include "ui/choose_box.h"
#include "ui/ui_handler.h"

namespace {

using enum Product::Kind;

constexpr const char* kTotalPurchasesKey = "TOTAL_PURCHASES";
constexpr int kFunnelLevel = 5;
constexpr float kFollowUpOfferSeconds = 5;

// The transactions that the settings have counted and mirror. Written with them in one file, so the count
// and this list never disagree on the disk.
PerLaunch<PersistentListString> mirroredTransactions{PersistentListString("GRANTED_TRANSACTIONS")};

// `factor` doubles the cash tiers and the multipliers.
void Grant(Master& master, const Product& product, double factor) {
  const double cash = product.Cash(master) * (product.kind == CashTier ? factor : 1);
  switch (product.kind) {
    case Multiplier:
      return master.PurchaseMultiplier(factor * product.amount);
    case HappyPill:
      return master.GetHappyPill(false);
    case Gems:
      master.AddGems(product.amount, false, true, "iap_store", product.id);
      return;
    case CashTier:
    case BusinessCash:
      master.AddCashFromPurchase(cash);
      break;
    case DailyCash:
      master.cashStimuli.emplace_back(cash, kDailyCashDays, DateTime::UtcNow());
      master.AddCashFromPurchase(cash);
      break;
    case PiggyBank:
      master.CollectPiggyBank();
      break;
    case StarterPack:
      master.GetStarterPack();
      break;
    case ThirtyPack:
      master.GetThirtyDollarPack();
      break;
    case HundredPack:
      master.GetHundredDollarPack();
      break;
    case NoAds:
      master.RemoveAds();
      master.AddCashFromPurchase(cash);
      break;
  }
  Master::FireDDNAEconomyEvent("cash", cash, Master::EconomyEventSourceType::purchase, product.id, "none");
}

bool IsSoldByAnOffer(Product::Kind kind) {
  return kind == BusinessCash || kind == StarterPack || kind == ThirtyPack || kind == HundredPack ||
         kind == NoAds;
}

bool KeepsAds(const Product* bought, const Orvia::IAPData* record) {
  return bought != nullptr && bought->keepsAds && (record == nullptr || !record->removesAds);
}

bool IsMirrored(const std::string& transaction) {
  return !transaction.empty() && std::ranges::count(mirroredTransactions->value(), transaction) > 0;
}

// The second purchase is followed by the offer of one pack, the third by that of the other. A transaction
// that the settings have counted already is not counted again.
void CountPurchase(Master& master, const std::string& transaction, bool offersFollow = true) {
  if (IsMirrored(transaction)) return;
  if (!transaction.empty()) mirroredTransactions->Add(transaction);
  const int before = Master::GetTotalPurchases();
  Settings::SetInt(kTotalPurchasesKey, DeltaDNAHandler::ConvertToInt(before + 1.0));
  if (!offersFollow) return;
  if (before == 1) {
    master.Invoke("CheckThirtyDollarPackPopUp", kFollowUpOfferSeconds,
                  [&master] { master.CheckThirtyDollarPackPopUp(); });
  } else if (before == 2) {
    master.Invoke("CheckHundredDollarPackPopUp", kFollowUpOfferSeconds,
                  [&master] { master.CheckHundredDollarPackPopUp(); });
  }
}

// The gems are kept in the settings too, which counted this transaction: a life that lost it while they
// survived took its gems from them when it was loaded.
bool HasGemsOf(const Master& master, const std::string& transaction) {
  return IsMirrored(transaction) && master.gems >= Settings::GetFloat(Master::GemsPrefsKey);
}

// What the settings keep of a product once bought, whatever became of the life: the no-ads keys and the
// permanent pill.
void KeepLastingGoods(Master& master, const Product* bought, const Orvia::IAPData* record) {
  if (!KeepsAds(bought, record)) master.RemoveIntersFromPurchase();
  if (bought != nullptr && bought->kind == HundredPack) Settings::SetInt(Master::PermanentPillPrefsKey, 1);
}

}  // namespace

void Master::HandleIAP(const StoreProduct& product) {
  // First, so that no save can hold a part of the grant without it.
  if (!product.transactionID.empty()) grantedTransactions.push_back(product.transactionID);
  Orvia::IAPData* record = GetIAP(product.id);
  const bool doubled = record != nullptr && record->doublePurchase;
  if (record != nullptr) {
    record->purchaseCount = DeltaDNAHandler::ConvertToInt(record->purchaseCount + 1.0);
    if (record->removesAds) RemoveIntersFromPurchase();
  }
  if (GetCurrentLevel() == kFunnelLevel) {
    PelkAnalytics::FunnelEvent(3, "hyp_conversion_1", record == nullptr ? 0 : record->productTier,
                               kFunnelLevel);
  }

  const Product* bought = Product::Find(product.id);
  if (bought != nullptr && !(bought->kind == Gems && HasGemsOf(*this, product.transactionID))) {
    Grant(*this, *bought, doubled ? 2 : 1);
    if (IsSoldByAnOffer(bought->kind)) ui->chooseBox->Close();
  }
  if (bought == nullptr || !bought->keepsAds) RemoveIntersFromPurchase();

  try {
    if (doubled) ResetIAPDoubleOffer();
    ui->RefreshIAPEntries(bought != nullptr && bought->kind == Gems);
    CountPurchase(*this, product.transactionID);
  } catch (const std::exception& exception) {
    DeltaDNAHandler::LogError(Describe(exception, ": "));
  }
}

bool Master::HoldsTransaction(const std::string& transactionID) const {
  return !transactionID.empty() && std::ranges::count(grantedTransactions, transactionID) > 0;
}

// The settings may have missed the grant: they are written after the life, and may have been lost with the
// process. What they keep of it is set again; nothing is added to the life.
void Master::MirrorPurchase(const StoreProduct& product) {
  if (IsMirrored(product.transactionID)) return;
  KeepLastingGoods(*this, Product::Find(product.id), GetIAP(product.id));
  Settings::SetFloat(GemsPrefsKey, DeltaDNAHandler::ConvertToFloat(gems));
  CountPurchase(*this, product.transactionID);
}

// The settings are a file of their own, which can be lost or set aside as damaged beside a sound save, or
// miss the last grant when the game was cut short between the two. They take again what the life was
// granted: the lasting goods of each product it bought, and a count for each transaction they have not
// counted. After a lost file those were bought long ago, and their follow-up offers are not made again; a
// single one missing is the purchase that was cut short, and its offer still comes. A transaction counted
// goes with the gems that hold it, as it does at the grant, so that a life that loses it later takes them
// back from the settings.
void Master::MirrorGrants() {
  for (const Orvia::IAPData& record : IAPs) {
    if (record.purchaseCount > 0) KeepLastingGoods(*this, Product::Find(record.productID), &record);
  }
  std::vector<std::string> uncounted;
  std::ranges::copy_if(grantedTransactions, std::back_inserter(uncounted), std::not_fn(IsMirrored));
  if (uncounted.empty()) return;
  Settings::SetFloat(GemsPrefsKey, DeltaDNAHandler::ConvertToFloat(gems));
  for (const std::string& transaction : uncounted) CountPurchase(*this, transaction, uncounted.size() == 1);
}

bool Master::SettingsCounted(const std::string& transactionID) { return IsMirrored(transactionID); }

double Master::GetCurrentPurchaseCashAmount(int tier) const {
  const Product* product = Product::Find(CashTier, tier);
  return product == nullptr ? 0 : product->Cash(*this);
}

int Master::GetTotalPurchases() { return Settings::GetInt(kTotalPurchasesKey); }

// Not through AddCash: bought cash raises no level, fills no piggy bank and is not deposited.
void Master::AddCashFromPurchase(double amount) {
  amount = RoundToCents(amount);
  AddMoney(lifetimeCash, amount);
  AddMoney(cashStorePurchasesTotal, amount);
  AddMoney(cash, amount);
  ui->UpdateCashText();
  ui->UpdateButtonGates();
  ForceSave();
  ui->Message(LocalizationUtils::GetWithMoney("MESSAGED_GAINED_CASH", amount), 1);
}

void Master::PurchaseMultiplier(double amount) { AddMultiplier(amount); }

void Master::ResetIAPDoubleOffer() {
  for (Orvia::IAPData& record : IAPs) record.doublePurchase = false;
  if (Orvia::IAPData* next = GetIAP(Purchaser::GetRandomCashOrMult())) next->doublePurchase = true;
}

Orvia::IAPData* Master::GetRandomIAP() { return Random::PickOrNone(IAPs); }

bool Master::AdsRemoved() {
  return Settings::GetInt(RemovedAdsPrefsKey) == 1 || Settings::GetInt(RemovedIntersPrefsKey) == 1 ||
         Settings::GetInt(RemovedGatesPrefsKey) == 1 || Purchaser::PurchasedContainsNoAds();
}

void Master::RemoveGates() { Settings::SetInt(RemovedGatesPrefsKey, 1); }

void Master::RemoveAds() {
  Settings::SetInt(RemovedAdsPrefsKey, 1);
  RemoveGates();
  HideBanner();
}

void Master::RemoveIntersFromPurchase() {
  Settings::SetInt(RemovedIntersPrefsKey, 1);
  RemoveAds();
}
