// Master: what the transaction report says of a purchase.
#include "core/master.h"
#include "monetization/products.h"
#include "platform/sdk/json_reader.h"
#include "platform/sdk/store.h"

namespace {

// Never with the receipt, which holds the purchase token and the signature.
void LogUnreadableReceipt() { Log::Info("Could not parse receipt: "); }

}  // namespace

// Translates a store product into the item that the report names, with a currency, a category and
// an amount. An id missing from the product table gives no item.
std::optional<Master::ProductItem> Master::GetProductItemInfo(const StoreProduct& product) const {
  using enum Product::Kind;
  // The daily payments are reported as three times the first.
  constexpr double kDailyCashWorth = 4;

  const Product* bought = Product::Find(product.id);
  if (bought == nullptr) return std::nullopt;
  switch (bought->kind) {
    case CashTier:
    case BusinessCash:
    case StarterPack:
      return ProductItem{"cash", "GRIND", bought->Cash(*this), true};
    case DailyCash:
      // A first payment of 1,000 is reported as 4,000: itself and three times as much for the days
      // that follow.
      return ProductItem{"cash", "GRIND", kDailyCashWorth * bought->Cash(*this), false};
    case PiggyBank:
      // Cash would read the current balance, which collecting has set to zero. The payout kept by
      // CollectPiggyBank still has the amount.
      return ProductItem{"cash", "GRIND", lastPiggyBankPayout, false};
    case ThirtyPack:
    case HundredPack:
      // These amounts are fixed, so the table's value is also what was paid.
      return ProductItem{"cash", "GRIND", bought->amount, false};
    case Multiplier:
      return ProductItem{"multiplier", "GRIND", bought->amount, false};
    case HappyPill:
      return ProductItem{"happy_pill", "PREMIUM", 1, false};
    case NoAds:
      return ProductItem{"remove_ads_and_gates", "PREMIUM", 1, false};
    case Gems:
      return ProductItem{"gems", "PREMIUM", bought->amount, true};
  }
  // The switch has a case for each kind, so this is reached only by a value outside the
  // enumeration.
  return std::nullopt;
}

// The receipt is nested: its payload is itself JSON text, which holds the purchase data and the
// signature. Both fields are set together or not at all, so one is not left without the other.
Master::GooglePurchaseData::GooglePurchaseData(const std::string& receipt) {
  const std::string payload = ReadJsonText(receipt, "Payload").value_or("");
  const std::optional<std::string> data = ReadJsonText(payload, "json");
  const std::optional<std::string> signature = ReadJsonText(payload, "signature");
  if (!data || !signature) {
    LogUnreadableReceipt();
    return;
  }
  inAppPurchaseData = *data;
  inAppDataSignature = *signature;
}

// Here both values sit at the top level of the receipt, and the payload is kept as it is without
// being parsed further. If either is missing, neither field is set.
Master::ApplePurchaseData::ApplePurchaseData(const std::string& receipt) {
  const std::optional<std::string> payload = ReadJsonText(receipt, "Payload");
  const std::optional<std::string> transaction = ReadJsonText(receipt, "TransactionID");
  if (!payload || !transaction) {
    LogUnreadableReceipt();
    return;
  }
  encodedReceipt = *payload;
  transactionID = *transaction;
}
