// The publisher's own purchaser. It has no store behind it, and only grants a purchase that is handed to it.
#pragma once

#include <string>

#include "platform/engine/engine.h"
#include "platform/sdk/store.h"

class Master;

class PelkPurchaser : public Component {
 public:
  Handle<Master> master;

  static void BuyProductID(const std::string& productId);
  // Each does nothing for a tier that has no product.
  static void BuyCashTier(int tier);
  static void BuyMultTier(int tier);
  static void BuyBusinessOffer();
  static void BuyNoAdsGatesCashPack();
  PurchaseProcessingResult HandlePurchase(const StoreProduct& product) const;
};
