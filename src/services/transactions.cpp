// Reports a completed purchase to the analytics-events service.
#include "core/master.h"
#include "platform/sdk/analytics_events.h"
#include "platform/sdk/sdk.h"
#include "platform/sdk/store.h"
#include "services/delta_dna_handler.h"

namespace {

void AddReceived(Transaction& transaction, const Master::ProductItem& item) {
  if (item.isCurrency) {
    transaction.currenciesReceived.push_back(
        {item.itemName, item.itemType, DeltaDNAHandler::ConvertToLong(item.itemAmount)});
  } else {
    transaction.itemsReceived.push_back(
        {item.itemName, item.itemType, DeltaDNAHandler::ConvertToInt(item.itemAmount)});
  }
}

}  // namespace

// Only the service's own switch keeps a transaction back from a player who has opted out. One made before the
// service has started, or while the player has yet to answer on consent, waits with the events; a refusal
// drops it.
void DeltaDNAHandler::RecordTransaction(const StoreProduct& product) {
  auto& service = Sdk<AnalyticsEvents>();
  const Master::GooglePurchaseData purchase(product.receipt);
  Transaction transaction = {
      .name = product.id,
      .type = "PURCHASE",
      .spentCurrencyCode = product.isoCurrencyCode,
      .spentAmount = service.ToMinorUnits(product.isoCurrencyCode, product.localizedPrice),
      .productId = product.id,
      .server = "GOOGLE",
      .receipt = purchase.inAppPurchaseData,
      .receiptSignature = purchase.inAppDataSignature,
      .params = {{"player_level", Master::PlayerLevel()}}};
  if (Master::instance) {
    if (const auto item = Master::instance->GetProductItemInfo(product)) AddReceived(transaction, *item);
  }
  LogTransaction(std::move(transaction));
}
