// The analytics-events service: named events with typed parameters, and purchase transactions.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/sdk/event_params.h"

struct Transaction {
  struct VirtualCurrency {
    std::string name;
    std::string type;
    // Wider than the amount of goods, which is an int, so that a sum above 2,147,483,647 still
    // fits.
    std::int64_t amount = 0;
  };
  struct Goods {
    std::string name;
    std::string type;
    int amount = 0;
  };

  std::string name;
  std::string type;
  std::vector<VirtualCurrency> currenciesReceived = {};
  std::vector<Goods> itemsReceived = {};
  // Needed to read the amount below, since the size of a minor unit depends on the currency.
  std::string spentCurrencyCode;
  // In the currency's minor units.
  int spentAmount = 0;
  std::string productId;
  std::string server;
  std::string receipt;
  std::string receiptSignature;
  Params params;
};

class AnalyticsEvents {
 public:
  enum class LogLevel { Debug, Info, Warning, Error };

  virtual ~AnalyticsEvents() = default;

  virtual void Configure(LogLevel level, const std::string& clientVersion) = 0;
  virtual void Start(const std::string& userId) = 0;
  virtual bool HasStarted() const = 0;
  virtual std::string UserId() const = 0;
  // For the rest of the launch.
  virtual void StopTracking() = 0;
  // Name and parameters are taken by value, so a caller can move its own in without a copy.
  virtual void RecordEvent(std::string name, Params params) = 0;
  virtual void RecordTransaction(const Transaction& transaction) = 0;
  // Gives the whole number that a transaction's spentAmount takes. The code matters because
  // currencies differ in their minor units: 1.99 USD is 199, while 200 JPY stays 200.
  virtual int ToMinorUnits(const std::string& currencyCode, double price) const = 0;
};
