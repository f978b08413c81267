#include "monetization/purchaser.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/master.h"
#include "core/save/data_serialization.h"
#include "core/save/save_manager.h"
#include "monetization/products.h"
#include "platform/sdk/sdk.h"
#include "services/delta_dna_handler.h"
#include "services/pelk_analytics.h"
#include "services/sdk_call.h"
#include "ui/ui_handler.h"

namespace {

constexpr float kStoreRetrySeconds = 5;

// While it lives, ForceSave does nothing, so that no save holds half of a grant.
class SavesHeld {
 public:
  SavesHeld() : wasSaving_(std::exchange(*Master::Saving, true)) {}
  SavesHeld(const SavesHeld&) = delete;
  SavesHeld& operator=(const SavesHeld&) = delete;
  ~SavesHeld() { Master::Saving = wasSaving_; }

 private:
  bool wasSaving_;
};

// The grants that the life on the disk holds, and the analytics have not heard of yet.
PerLaunch<std::vector<StoreProduct>> unreported;

// The products granted to the life whose files, and so whose settings, do not hold them yet.
PerLaunch<std::vector<std::string>> awaitingStorage;
constexpr std::string_view kStoreRetryName = "StoreWhatAwaits";

bool SaveHolds(const std::string& fileName, const std::vector<std::string>& transactions) {
  const std::optional<std::string> bytes = Application::Data().Read(fileName);
  if (!bytes) return false;
  const std::vector<std::string> held = SaveManager::Decode(*bytes).grantedTransactions;
  return std::ranges::all_of(transactions, [&held](const std::string& transaction) {
    return std::ranges::count(held, transaction) > 0;
  });
}

void SendReports() {
  for (const StoreProduct& product : std::exchange(*unreported, {})) Purchaser::ReportPurchase(product);
}

// Not through ForceSave, which keeps a failure to itself. The life is written twice, so that the backup holds
// the grants as well, and only then the settings that mirror them. Tells whether all of it is on the disk.
bool StoreGrants(Master& master) {
  try {
    master.Save();
    // As soon as the life on the disk holds the grant: one lost before then is granted, and reported, anew.
    // A kill between this save and the report loses the report rather than sending it twice: the delivery
    // that follows finds the grant in the life and cannot tell whether the analytics have heard of it, and
    // a purchase reported twice would count revenue that the store never took.
    SendReports();
    master.Save();
    const std::string backup = SaveManager::DataSerialization::GetBackupName(Master::SaveFileName);
    if (!SaveHolds(backup, master.grantedTransactions)) {
      throw std::runtime_error("The backup does not hold the purchases yet.");
    }
    Settings::Hold(false);
    Settings::Flush();
    return true;
  } catch (const std::exception& exception) {
    Log::Exception(exception);
    return false;
  }
}

void Report(const std::function<void()>& report) {
  try {
    report();
  } catch (const std::exception& exception) {
    Log::Warning(Describe(exception, "\n"));
    DeltaDNAHandler::LogError(Describe(exception, "\n"));
  }
}

void BuyTier(Purchaser& purchaser, Product::Kind kind, int tier) {
  if (const Product* product = Product::Find(kind, tier)) purchaser.BuyProductID(product->id);
}

}  // namespace

void Purchaser::OnStart() {
  Sdk<Store>().SetListener(*this);
  InitializePurchasing();
}

void Purchaser::InitializePurchasing() {
  if (IsInitialized()) return;
  std::vector<ProductDefinition> definitions;
  for (const Product& product : Product::All()) {
    const bool lasts = product.kind == Product::Kind::NoAds;
    definitions.push_back({product.id, lasts ? ProductType::NonConsumable : ProductType::Consumable});
  }
  TryAndReport([&definitions] { Sdk<Store>().Initialize(std::move(definitions)); });
}

void Purchaser::OnInitialized() {
  Log::Info("OnInitialized: PASS");
  StoreReady = true;
  AlreadyOwnedNonConsumableIds->clear();
  for (const StoreProduct& product : Sdk<Store>().Products()) {
    if (product.HasReceipt()) AlreadyOwnedNonConsumableIds->push_back(product.id);
  }
}

void Purchaser::OnInitializeFailed(const std::string& reason) {
  Log::Info("OnInitializeFailed InitializationFailureReason:" + reason);
}

const StoreProduct* Purchaser::GetProduct(const std::string& productId) {
  if (!IsInitialized()) return nullptr;
  const std::vector<StoreProduct>& products = Sdk<Store>().Products();
  const auto product = std::ranges::find(products, productId, &StoreProduct::id);
  return product == products.end() ? nullptr : &*product;
}

std::string Purchaser::GetPriceStringForProduct(const std::string& productId) {
  const StoreProduct* product = GetProduct(productId);
  if (product == nullptr) return "-";
  return Culture::Current().Grouped(product->localizedPrice, 2) + " " + product->isoCurrencyCode;
}

bool Purchaser::WasOwnedAtStart(std::string_view productId) {
  return std::ranges::count(*AlreadyOwnedNonConsumableIds, productId) > 0;
}

bool Purchaser::PurchasedContainsNoAds() { return WasOwnedAtStart(kProductIDNonConsumableRemoveAdsAndGates); }

std::string Purchaser::GetRandomCashOrMult() {
  static constexpr std::array kCashAndMultIDs{
      kProductIDConsumableCashTierOne,     kProductIDConsumableCashTierTwo,
      kProductIDConsumableCashTierThree,   kProductIDConsumableCashTierFour,
      kProductIDConsumableMultiplierOne,   kProductIDConsumableMultiplierTwo,
      kProductIDConsumableMultiplierThree, kProductIDConsumableMultiplierFour};
  return Random::Pick(kCashAndMultIDs);
}

void Purchaser::BuyProductID(const std::string& productId) {
  if (!IsInitialized()) {
    Log::Info("BuyProductID FAIL. Not initialized.");
    return;
  }
  const StoreProduct* product = GetProduct(productId);
  if (product == nullptr || !product->availableToPurchase) {
    Log::Info(
        "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
    return;
  }
  Log::Info("Purchasing product asychronously: '" + productId + "'");
  Sdk<Store>().InitiatePurchase(productId);
}

void Purchaser::BuyCashTier(int tier) { BuyTier(*this, Product::Kind::CashTier, tier); }

void Purchaser::BuyMultTier(int tier) { BuyTier(*this, Product::Kind::Multiplier, tier); }

void Purchaser::BuyGems(int number) { BuyTier(*this, Product::Kind::Gems, number); }

void Purchaser::OnPurchaseFailed(const StoreProduct& product, const std::string& reason) {
  Log::Info("OnPurchaseFailed: FAIL. Product: '" + product.storeSpecificId +
            "', PurchaseFailureReason: " + reason);
}

PurchaseProcessingResult Purchaser::ProcessPurchase(const StoreProduct& product) {
  // A life that is being read, or that failed to load and is about to be replaced, would lose the grant.
  if (Master::Loading) {
    ProcessOnceLoaded(product);
    return PurchaseProcessingResult::Pending;
  }

  // Ahead of the life's files, the settings would hold a purchase that the store delivers again, and the next
  // grant would come on top of it. Held until both save files hold the grant, however long the disk fails:
  // the settings written then would only fail as well, or get ahead of the life.
  Settings::Hold(true);
  if (master->HoldsTransaction(product.transactionID)) {
    // Granted before, and delivered again because the store did not hear that it was complete.
    master->MirrorPurchase(product);
  } else {
    Grant(product);
  }
  if (StoreGrants(*master)) return PurchaseProcessingResult::Complete;
  ConfirmOnceStored(product.id);
  return PurchaseProcessingResult::Pending;
}

void Purchaser::Grant(const StoreProduct& product) {
  // The settings list a transaction only after it was reported: this one was granted to a life since lost.
  const bool reported = Master::SettingsCounted(product.transactionID);
  {
    const SavesHeld held;
    Guarded([&] { master->HandleIAP(product); });
  }
  // A product that stays owned, and had a receipt at launch, was paid for and reported on an earlier install.
  // A consumable with a receipt was only left pending: the life does not hold it, so it was never granted.
  const bool restored = product.type == ProductType::NonConsumable && WasOwnedAtStart(product.id);
  if (!restored && !reported) unreported->push_back(product);
}

void Purchaser::ReportPurchase(const StoreProduct& product) {
  Report([&product] {
    PelkAnalytics::LogEvent(
        "purchase",
        {{"name", product.id}, {"price", product.localizedPrice}, {"currency", product.isoCurrencyCode}});
  });
  Report([&product] { DeltaDNAHandler::RecordTransaction(product); });
}

void Purchaser::ConfirmOnceStored(const std::string& productId) {
  if (std::ranges::count(*awaitingStorage, productId) == 0) awaitingStorage->push_back(productId);
  if (!IsInvoking(kStoreRetryName)) {
    InvokeRepeating(kStoreRetryName, kStoreRetrySeconds, kStoreRetrySeconds, [this] { StoreWhatAwaits(); });
  }
}

void Purchaser::StoreWhatAwaits() {
  if (awaitingStorage->empty() || !StoreGrants(*master)) return;
  CancelInvoke(kStoreRetryName);
  for (const std::string& productId : std::exchange(*awaitingStorage, {})) {
    Sdk<Store>().ConfirmPendingPurchase(productId);
  }
}

// The store would deliver it again only at the next launch.
void Purchaser::ProcessOnceLoaded(const StoreProduct& product) {
  const std::string name = "ProcessOnceLoaded " + product.id;
  InvokeRepeating(name, kStoreRetrySeconds, kStoreRetrySeconds, [this, name, product] {
    if (Master::Loading) return;
    CancelInvoke(name);
    if (ProcessPurchase(product) == PurchaseProcessingResult::Complete) {
      Sdk<Store>().ConfirmPendingPurchase(product.id);
    }
  });
}

void Purchaser::RestorePurchases() {
  const DevicePlatform platform = Application::Device().platform;
  if (!IsInitialized()) {
    Log::Info("RestorePurchases FAIL. Not initialized.");
  } else if (platform != DevicePlatform::IPhone && platform != DevicePlatform::MacOS) {
    Log::Info("RestorePurchases FAIL. Not supported on this platform. Current = " +
              std::string(PlatformName(platform)));
  } else {
    Log::Info("RestorePurchases started ...");
    Sdk<Store>().RestoreTransactions([ui = master->ui](bool success) {
      Log::Info(std::string("RestorePurchases continuing: ") + (success ? "true" : "false") +
                ". If no further messages, no purchases available to restore.");
      ui->Message(success ? "MESSAGE_RESTORE_SUCCESS" : "MESSAGE_RESTORE_FAIL", 1);
    });
    return;
  }
  master->ui->Message("MESSAGE_RESTORE_FAIL", 1);
}
