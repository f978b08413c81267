/*
 * Runs purchases against an authored catalogue and a ledger file. InitiatePurchase opens a sheet,
 * Pay writes the purchase as pending, and Deliver offers it to the listener until it is confirmed.
 * What stays pending is offered again after the next Initialize. Keep is the one way to change the
 * ledger after loading, and it also rebuilds products_, whose receipts derive from the ledger.
 * SetListener has to come before the first answer, because the answers call the listener.
 */
#include "platform/local/local_store.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/local/system_look.h"

namespace {

namespace look = system_look;

constexpr const char* kCatalogueAsset = "store_catalogue.json";
constexpr const char* kLedgerFile = "store.json";

// Three objects, each held as a text by the one around it.
std::string MakeReceipt(const std::string& productId, const std::string& transactionId) {
  // The transaction "local-3" gives the token "token-local-3" and the signature
  // "signature-local-3". Because of the nested dump() calls, a reader has to parse three times to
  // reach the product id.
  const nlohmann::json purchase = {
      {"orderId", transactionId}, {"productId", productId}, {"purchaseToken", "token-" + transactionId}};
  const nlohmann::json payload = {{"json", purchase.dump()}, {"signature", "signature-" + transactionId}};
  const nlohmann::json receipt = {{"TransactionID", transactionId}, {"Payload", payload.dump()}};
  return receipt.dump();
}

std::string SheetNote(const StoreProduct& product) {
  if (product.HasReceipt())
    return look::Words("You have already bought this.", "Das hast du bereits gekauft.");
  return look::Words("This is a test purchase. No money is charged.",
                     "Dies ist ein Testkauf. Es wird kein Geld abgebucht.");
}

}  // namespace

LocalStore::LocalStore(const StandInContext& context)
    : StandIn(context, "store"),
      available_(ReadChoice(context.config, "store", {"ok", "unavailable"}) == "ok"),
      restores_(ReadChoice(context.config, "storeRestore", {"ok", "fails"}) == "ok") {
  ReadCatalogue();
  ReadLedger();
}

void LocalStore::ReadCatalogue() {
  ReadRows(kCatalogueAsset, "products", [this](const nlohmann::json& row, const nlohmann::json& file) {
    // A repeated id fills the same entry again, so the later row's title and price win.
    StoreProduct& product = catalogue_[row.at("id")];
    product.availableToPurchase = true;
    row.at(look::Words("english", "german")).get_to(product.localizedTitle);
    row.at("price").get_to(product.localizedPrice);
    // The currency stands once for the whole file and is copied into each product.
    file.at("currency").get_to(product.isoCurrencyCode);
  });
}

void LocalStore::ReadLedger() {
  try {
    const std::optional<std::string> text = Application::Data().Read(kLedgerFile);
    if (!text) return;
    const auto kept = nlohmann::json::parse(*text);
    kept.at("owned").get_to(ledger_.owned);
    kept.at("pending").get_to(ledger_.pending);
    // A negative or fractional count would be converted silently, so it is passed over and the
    // count stays 0. Both maps have been read by then.
    if (kept.at("transactions").is_number_unsigned()) kept.at("transactions").get_to(ledger_.transactions);
  } catch (const std::exception& exception) {
    Log::Warning(std::string("store: the kept purchases are unreadable: ") + exception.what());
  }
}

bool LocalStore::Keep(Ledger ledger) {
  const nlohmann::json kept = {
      {"transactions", ledger.transactions}, {"owned", ledger.owned}, {"pending", ledger.pending}};
  try {
    Application::Data().Replace(kLedgerFile, kept.dump(2) + "\n");
  } catch (const std::exception& exception) {
    Log::Warning(std::string("store: the purchases cannot be kept: ") + exception.what());
    return false;
  }
  ledger_ = std::move(ledger);
  // A receipt follows from the ledger. Without this, Products() would lack the receipt of a new
  // purchase and still show that of a consumable already confirmed.
  for (StoreProduct& product : products_) product = Describe({product.id, product.type});
  return true;
}

// Joins the definition, the catalogue and the ledger. An id that the catalogue lacks still gives a
// product, with its id and type but no listing. A pending purchase is looked up last, so its
// transaction wins when both maps hold the product.
StoreProduct LocalStore::Describe(const ProductDefinition& definition) const {
  const auto listing = catalogue_.find(definition.id);
  StoreProduct product = listing == catalogue_.end() ? StoreProduct() : listing->second;
  product.id = product.storeSpecificId = definition.id;
  product.type = definition.type;
  for (const auto* purchases : {&ledger_.owned, &ledger_.pending}) {
    const auto purchase = purchases->find(product.id);
    if (purchase == purchases->end()) continue;
    product.transactionID = purchase->second;
    product.receipt = MakeReceipt(product.id, product.transactionID);
  }
  return product;
}

// Gives a copy, which stays usable when Keep rewrites products_. Before Initialize has been
// answered there are no products, so any id throws.
StoreProduct LocalStore::Find(const std::string& productId) const {
  const auto product = std::ranges::find(products_, productId, &StoreProduct::id);
  if (product == products_.end()) throw std::invalid_argument("No such product was defined: " + productId);
  return *product;
}

void LocalStore::Initialize(std::vector<ProductDefinition> products) {
  Reach();
  NoteStart();
  Answer([this, products = std::move(products)] {
    if (!available_) return listener_->OnInitializeFailed("PurchasingUnavailable");
    products_.clear();
    for (const ProductDefinition& definition : products) products_.push_back(Describe(definition));
    // Comes before the deliveries, so the listener knows the store is ready when an unfinished
    // purchase from an earlier launch arrives. A pending purchase whose product is not defined
    // this time stays in the ledger.
    listener_->OnInitialized();
    for (const ProductDefinition& definition : products) {
      if (ledger_.pending.contains(definition.id)) Deliver(definition.id);
    }
  });
}

void LocalStore::InitiatePurchase(const std::string& productId) {
  Reach();
  // An undefined product throws to the caller at once; the failures below reach the listener
  // through Answer.
  const StoreProduct product = Find(productId);
  if (sheet_) return Fail(product, "ExistingPurchasePending");
  OpenSheet(product);
}

void LocalStore::OpenSheet(const StoreProduct& product) {
  const look::Sheet sheet = look::OpenSheet(node(), "storeSheet", look::Words("Test store", "Test-Store"),
                                            product.localizedTitle, 590);
  sheet_ = sheet.scrim;
  const std::string price =
      Culture::Current().Grouped(product.localizedPrice, 2) + " " + product.isoCurrencyCode;
  const Text& priceLabel =
      look::Label(sheet.body, "price", price, look::Title().Sized(48).Colored(look::kAccent), Top(64));
  look::Label(sheet.body, "note", SheetNote(product), look::Body(), Below(priceLabel.node(), 100, 8));

  const Placement buttons = Bottom(look::kButtonHeight);
  // Both handlers capture the product by value, since they run long after InitiatePurchase has
  // returned.
  look::QuietButton(sheet.body, "storeCancel", look::Words("Cancel", "Abbrechen"), buttons.Column(0, 2, 24),
                    [this, product] {
                      sheet_->DestroyNow();
                      Fail(product, product.HasReceipt() ? "DuplicateTransaction" : "UserCancelled");
                    });
  Button& confirm = look::MainButton(sheet.body, "storeConfirm", look::Words("Buy", "Kaufen"),
                                     buttons.Column(1, 2, 24), [this, product] {
                                       sheet_->DestroyNow();
                                       Pay(product);
                                     });
  // With a receipt present the product cannot be bought again. Cancel is then the button left to
  // press, and it reports DuplicateTransaction.
  confirm.SetInteractable(!product.HasReceipt());
}

void LocalStore::Pay(const StoreProduct& product) {
  Ledger next = ledger_;
  // The count is raised before use, so the first purchase is "local-1". It is kept in the file, so
  // the numbering goes on in the next launch.
  const std::string transaction = "local-" + std::to_string(++next.transactions);
  next.pending[product.id] = transaction;
  // A non-consumable is in both maps and stays owned after its confirmation. Other types are just
  // pending, so confirming removes their receipt and they can be bought again.
  if (product.type == ProductType::NonConsumable) next.owned[product.id] = transaction;
  if (!Keep(std::move(next))) return Fail(product, "Unknown");
  Record(
      "purchase",
      {{"productId", product.id}, {"price", product.localizedPrice}, {"currency", product.isoCurrencyCode}});
  // Follows Keep because the listener is given the product from products_, which has its receipt
  // by now.
  Deliver(product.id);
}

void LocalStore::Deliver(const std::string& productId) {
  Answer([this, productId] {
    // Any other result leaves the purchase pending, until the app calls ConfirmPendingPurchase
    // itself or the next Initialize delivers it again.
    if (listener_->ProcessPurchase(Find(productId)) == PurchaseProcessingResult::Complete) {
      ConfirmPendingPurchase(productId);
    }
  });
}

void LocalStore::ConfirmPendingPurchase(const std::string& productId) {
  Ledger next = ledger_;
  // With nothing pending under this id there is no write and no record. That is the case for a
  // restored product that was confirmed long ago.
  if (next.pending.erase(productId) > 0 && Keep(std::move(next)))
    Record("complete", {{"productId", productId}});
}

void LocalStore::Fail(const StoreProduct& product, const std::string& reason) {
  Answer([this, product, reason] { listener_->OnPurchaseFailed(product, reason); });
}

void LocalStore::RestoreTransactions(std::function<void(bool success)> done) {
  Reach();
  Record("restore");
  // Success is the configured outcome and does not say that something was restored: it is also
  // true when nothing is owned.
  Answer([success = restores_, done = std::move(done)] { done(success); });
  if (!restores_) return;
  for (const StoreProduct& product : products_) {
    if (ledger_.owned.contains(product.id)) Deliver(product.id);
  }
}
