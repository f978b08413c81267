// The offline store: the catalogue of store_catalogue.json, a purchase sheet that charges nothing, and a file
// of the purchases that it must remember.
#pragma once

#include <cstdint>
#include <map>

#include "platform/local/stand_in.h"
#include "platform/sdk/store.h"

class LocalStore : public StandIn, public Store {
 public:
  explicit LocalStore(const StandInContext& context);

  void SetListener(StoreListener& listener) override { listener_ = listener; }
  void Initialize(std::vector<ProductDefinition> products) override;
  const std::vector<StoreProduct>& Products() const override { return products_; }
  void InitiatePurchase(const std::string& productId) override;
  void ConfirmPendingPurchase(const std::string& productId) override;
  void RestoreTransactions(std::function<void(bool success)> done) override;

 private:
  // Both maps lead from a product's id to its transaction's.
  struct Ledger {
    std::uint64_t transactions = 0;
    std::map<std::string, std::string> owned;
    // Paid for, and not yet reported complete.
    std::map<std::string, std::string> pending;
  };

  void ReadCatalogue();
  void ReadLedger();
  // Changes nothing, and tells so, when the ledger cannot be written.
  bool Keep(Ledger ledger);
  StoreProduct Describe(const ProductDefinition& definition) const;
  StoreProduct Find(const std::string& productId) const;

  void OpenSheet(const StoreProduct& product);
  void Pay(const StoreProduct& product);
  void Deliver(const std::string& productId);
  void Fail(const StoreProduct& product, const std::string& reason);

  bool available_;
  bool restores_;
  std::map<std::string, StoreProduct> catalogue_;
  Ledger ledger_;
  std::vector<StoreProduct> products_;
  Handle<StoreListener> listener_;
  Handle<Node> sheet_;
};
