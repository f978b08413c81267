/*
 * Turns a tier or a named offer into a product id and passes it to BuyProductID, which only logs
 * that there is no store to buy from. HandlePurchase is the other way in: it takes a finished
 * store product and has Master grant it.
 */
#include "monetization/pelk_purchaser.h"

#include "core/master.h"
#include "monetization/products.h"
#include "monetization/purchaser.h"

void PelkPurchaser::BuyProductID(const std::string& /*productId*/) {
  Log::Info("BuyProductID FAIL. Not initialized.");
}

void PelkPurchaser::BuyCashTier(int tier) {
  if (const Product* product = Product::Find(Product::Kind::CashTier, tier)) BuyProductID(product->id);
}

void PelkPurchaser::BuyMultTier(int tier) {
  if (const Product* product = Product::Find(Product::Kind::Multiplier, tier)) BuyProductID(product->id);
}

void PelkPurchaser::BuyBusinessOffer() { BuyProductID(Purchaser::kProductIDConsumableCashBusinessOffer); }

void PelkPurchaser::BuyNoAdsGatesCashPack() {
  BuyProductID(Purchaser::kProductIDNonConsumableRemoveAdsAndGates);
}

// The grant is saved before the purchase is reported and answered as complete.
PurchaseProcessingResult PelkPurchaser::HandlePurchase(const StoreProduct& product) const {
  master->HandleIAP(product);
  master->Save();
  Purchaser::ReportPurchase(product);
  return PurchaseProcessingResult::Complete;
}
