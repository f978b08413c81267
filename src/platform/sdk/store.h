// The in-app purchase store. It answers on a later frame, never from within a request.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/component.h"

enum class ProductType { Consumable, NonConsumable };

struct ProductDefinition {
  std::string id;
  ProductType type = ProductType::Consumable;
};

struct StoreProduct {
  bool HasReceipt() const { return !receipt.empty(); }

  std::string id;
  std::string storeSpecificId;
  ProductType type = ProductType::Consumable;
  bool availableToPurchase = false;
  std::string localizedTitle;
  double localizedPrice = 0;
  std::string isoCurrencyCode;
  // Set for a non-consumable that is owned, and for a purchase that has not been reported complete.
  std::string transactionID;
  std::string receipt;
};

// The store delivers a pending purchase again at the next launch.
enum class PurchaseProcessingResult { Complete, Pending };

class StoreListener : public Component {
 public:
  virtual void OnInitializeFailed(const std::string& reason) = 0;
  virtual PurchaseProcessingResult ProcessPurchase(const StoreProduct& product) = 0;
  virtual void OnPurchaseFailed(const StoreProduct& product, const std::string& reason) = 0;
  virtual void OnInitialized() = 0;
};

class Store {
 public:
  virtual ~Store() = default;

  virtual void SetListener(StoreListener& listener) = 0;
  virtual void Initialize(std::vector<ProductDefinition> products) = 0;
  // In the order of their definitions; empty until the store has initialised.
  virtual const std::vector<StoreProduct>& Products() const = 0;
  // Ends in exactly one of ProcessPurchase and OnPurchaseFailed.
  virtual void InitiatePurchase(const std::string& productId) = 0;
  // Reports a purchase complete that ProcessPurchase left pending.
  virtual void ConfirmPendingPurchase(const std::string& productId) = 0;
  // What is restored arrives through ProcessPurchase.
  virtual void RestoreTransactions(std::function<void(bool success)> done) = 0;
};
