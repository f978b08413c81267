#include "monetization/purchaser.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/master.h"
#include "monetization/products.h"
#include "platform/sdk/sdk.h"
#include "services/delta_dna_handler.h"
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

// Not through ForceSave, which keeps a failure to itself.
bool WriteToDisk() {
  try {
    Master::instance->Save();
    Settings::Flush();
    return true;
  } catch (const std::exception& exception) {
    Log::Exception(exception);
    return false;
  }
}

void ReportTransaction(const StoreProduct& product) {
  try {
    DeltaDNAHandler::RecordTransaction(product);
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
  // A life that failed to load is about to be replaced, and the grant would go with it.
  if (Master::Loading) return PurchaseProcessingResult::Pending;

  const bool restored = WasOwnedAtStart(product.id);
  {
    const SavesHeld held;
    Guarded([&] { master->HandleIAP(product, restored); });
  }
  if (!restored) ReportTransaction(product);
  // A crash between the write and the store's own note has the purchase delivered, and granted, once more:
  // twice is better than never.
  if (WriteToDisk()) return PurchaseProcessingResult::Complete;
  ConfirmOnceStored(product.id);
  return PurchaseProcessingResult::Pending;
}

void Purchaser::ConfirmOnceStored(const std::string& productId) {
  InvokeRepeating(productId, kStoreRetrySeconds, kStoreRetrySeconds, [this, productId] {
    if (!WriteToDisk()) return;
    Sdk<Store>().ConfirmPendingPurchase(productId);
    CancelInvoke(productId);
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
