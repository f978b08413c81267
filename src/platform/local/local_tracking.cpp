/*
 * Records what the app reports to three listening services. A start takes effect when its answer
 * runs, and events before that are dropped without an error. The switches work at once.
 * RecordTransaction flattens its transaction into parameters and goes through RecordEvent, so the
 * same conditions hold for it.
 */
#include "platform/local/local_tracking.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engine/log.h"

void LocalAnalyticsEvents::Configure(LogLevel level, const std::string& clientVersion) {
  Reach();
  logLevel_ = level;
  clientVersion_ = clientVersion;
}

void LocalAnalyticsEvents::Start(const std::string& userId) {
  Reach();
  NoteStart();
  // Set at once, so UserId() gives it before HasStarted() turns true.
  userId_ = userId;
  Answer([this] {
    started_ = true;
    // Uses the level and version held when the answer runs, so a Configure made right after Start
    // still counts.
    if (logLevel_ == LogLevel::Debug) Log::Info("analytics: ready for client " + clientVersion_);
  });
}

void LocalAnalyticsEvents::StopTracking() {
  Reach();
  stopped_ = true;
}

void LocalAnalyticsEvents::RecordEvent(std::string name, Params params) {
  Reach();
  // Nothing sets stopped_ back, so a further Start does not bring the recording back.
  if (started_ && !stopped_) Record(std::move(name), std::move(params));
}

void LocalAnalyticsEvents::RecordTransaction(const Transaction& transaction) {
  Params params = {{"transactionName", transaction.name},
                   {"transactionType", transaction.type},
                   {"productID", transaction.productId},
                   {"transactionServer", transaction.server},
                   {"transactionReceipt", transaction.receipt},
                   {"transactionReceiptSignature", transaction.receiptSignature},
                   {"realCurrencyType", transaction.spentCurrencyCode},
                   {"realCurrencyAmount", transaction.spentAmount}};
  // One received item adds itemName, itemType and itemAmount. A second adds the same three keys
  // again, so the parameters can repeat a key and their order matters.
  const auto addReceived = [&params](const std::string& kind, const auto& list) {
    for (const auto& received : list) {
      params.push_back({kind + "Name", received.name});
      params.push_back({kind + "Type", received.type});
      params.push_back({kind + "Amount", received.amount});
    }
  };
  addReceived("virtualCurrency", transaction.currenciesReceived);
  addReceived("item", transaction.itemsReceived);
  params.insert(params.end(), transaction.params.begin(), transaction.params.end());
  RecordEvent("transaction", std::move(params));
}

// Yen and won have no smaller unit here: 480 JPY stays 480, and 19.99 USD becomes 1999. Rounding
// matters because 19.99 * 100 falls just below 1999 as a double, and a plain cast would give 1998.
int LocalAnalyticsEvents::ToMinorUnits(const std::string& currencyCode, double price) const {
  const bool hasCents = currencyCode != "JPY" && currencyCode != "KRW";
  const double units = std::round(hasCents ? price * 100 : price);
  // Zero, negative and NaN prices give 0. A price too large is capped at the greatest int, since
  // casting a double beyond that range is undefined.
  return units > 0 ? static_cast<int>(std::min<double>(units, std::numeric_limits<int>::max())) : 0;
}

LocalAppAnalytics::LocalAppAnalytics(const StandInContext& context)
    : StandIn(context, "appAnalytics"),
      status_(ReadChoice(context.config, "appAnalytics", {kAvailable, "unavailable"})) {}

void LocalAppAnalytics::CheckDependencies(std::function<void(const std::string& status)> done) {
  Reach();
  NoteStart();
  Answer([this, done = std::move(done)] {
    // The caller gets the status either way; with "unavailable" the service stays unstarted and
    // later events are dropped.
    started_ = status_ == kAvailable;
    done(status_);
  });
}

void LocalAppAnalytics::SetCollectionEnabled(bool enabled) {
  Reach();
  collecting_ = enabled;
}

void LocalAppAnalytics::LogEvent(std::string name, Params texts) {
  Reach();
  if (started_ && collecting_) Record(std::move(name), std::move(texts));
}

void LocalAttribution::Start(const AttributionConfig& /*config*/, std::function<void()> started) {
  Reach();
  NoteStart();
  Answer([this, started = std::move(started)] {
    started_ = true;
    // The callback is optional, and calling an empty std::function would throw.
    if (started) started();
  });
}

void LocalAttribution::SetTracking(bool enabled) {
  Reach();
  tracking_ = enabled;
}

void LocalAttribution::TrackEvent(std::string token, Params texts) {
  Reach();
  if (started_ && tracking_) Record(std::move(token), std::move(texts));
}
