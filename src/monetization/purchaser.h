// The game's side of the store: it registers the products, starts purchases and has each completed one
// granted.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/sdk/store.h"

class Master;

class Purchaser : public StoreListener {
 public:
  static constexpr const char* kProductIDConsumableCashTierOne = "ov2.cashtier1";
  static constexpr const char* kProductIDConsumableCashTierTwo = "ov2.cashtier2";
  static constexpr const char* kProductIDConsumableCashTierThree = "ov2.cashtier3";
  static constexpr const char* kProductIDConsumableCashTierFour = "ov2.cashtier4";
  static constexpr const char* kProductIDConsumableMultiplierOne = "ov2.mult1";
  static constexpr const char* kProductIDConsumableMultiplierTwo = "ov2.mult2";
  static constexpr const char* kProductIDConsumableMultiplierThree = "ov2.mult3";
  static constexpr const char* kProductIDConsumableMultiplierFour = "ov2.mult4";
  static constexpr const char* kProductIDConsumableCashBusinessOffer = "ov2.10k_offer";
  static constexpr const char* kProductIDConsumableCashEveryDay = "ov2.cash_every_day";
  static constexpr const char* kProductIDConsumablePiggyBank = "ov2.piggy_bank";
  static constexpr const char* kProductIDConsumableHappyPill = "ov2.happy_pill";
  static constexpr const char* kProductIDConsumableStarterPack = "ov2.starter_pack";
  static constexpr const char* kProductIDConsumableThirtyDollar = "ov2.30_dollar_pack";
  static constexpr const char* kProductIDConsumableHundredDollar = "ov2.100_dollar_pack";
  static constexpr const char* kProductIDNonConsumableRemoveAdsAndGates = "ov2.no_ads_cash_offer";
  static constexpr const char* kProductIDGemsOne = "ov2.gems_1";
  static constexpr const char* kProductIDGemsTwo = "ov2.gems_2";
  static constexpr const char* kProductIDGemsThree = "ov2.gems_3";
  static constexpr const char* kProductIDGemsFour = "ov2.gems_4";
  static constexpr const char* kProductIDGemsFive = "ov2.gems_5";

  Handle<Master> master;

  void InitializePurchasing();
  static bool IsInitialized() { return StoreReady; }
  // None when the store is not initialised or does not know the product.
  static const StoreProduct* GetProduct(const std::string& productId);
  // "1.99 USD", or "-" without a product.
  static std::string GetPriceStringForProduct(const std::string& productId);
  static bool PurchasedContainsNoAds();
  static std::string GetRandomCashOrMult();
  // The "purchase" event and the transaction; a failure of either is logged.
  static void ReportPurchase(const StoreProduct& product);

  void BuyProductID(const std::string& productId);
  // Each does nothing for a number that has no product.
  void BuyCashTier(int tier);
  void BuyMultTier(int tier);
  void BuyGems(int number);
  void BuyBusinessOffer() { BuyProductID(kProductIDConsumableCashBusinessOffer); }
  void BuyCashEveryDayOffer() { BuyProductID(kProductIDConsumableCashEveryDay); }
  void BuyPiggyBankOffer() { BuyProductID(kProductIDConsumablePiggyBank); }
  void BuyHappyPillOffer() { BuyProductID(kProductIDConsumableHappyPill); }
  void BuyStarterPackOffer() { BuyProductID(kProductIDConsumableStarterPack); }
  void BuyNoAdsGatesCashPack() { BuyProductID(kProductIDNonConsumableRemoveAdsAndGates); }
  void BuyThirtyDollarPack() { BuyProductID(kProductIDConsumableThirtyDollar); }
  void BuyHundredDollarPack() { BuyProductID(kProductIDConsumableHundredDollar); }
  void RestorePurchases();
  // Writes the grants that are still to reach the disk, and then the settings held back for them, and tells
  // the store they are complete. Tried again every few seconds, and after every save that the disk took.
  void StoreWhatAwaits();

  void OnInitializeFailed(const std::string& reason) override;
  PurchaseProcessingResult ProcessPurchase(const StoreProduct& product) override;
  void OnPurchaseFailed(const StoreProduct& product, const std::string& reason) override;
  void OnInitialized() override;

 protected:
  void OnStart() override;

 private:
  static bool WasOwnedAtStart(std::string_view productId);
  // A purchase that the life does not hold yet; reported once the life on the disk holds it, unless restored.
  void Grant(const StoreProduct& product);
  // Takes a purchase delivered while no life stands, once one does.
  void ProcessOnceLoaded(const StoreProduct& product);
  // Keeps trying to write a granted purchase to the disk, and only then reports it complete.
  void ConfirmOnceStored(const std::string& productId);

  inline static PerLaunch<bool> StoreReady{false};
  // Every product, of either type, that had a receipt when the store initialised.
  inline static PerLaunch<std::vector<std::string>> AlreadyOwnedNonConsumableIds;
};
