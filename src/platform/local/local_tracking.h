// The stand-ins of the three services that only listen. None records anything before its start or while it is
// switched off.
#pragma once

#include "platform/local/stand_in.h"
#include "platform/sdk/analytics_events.h"
#include "platform/sdk/app_analytics.h"
#include "platform/sdk/attribution.h"

// Recording needs started_ true and stopped_ false. It has no configured outcome, so apart from a
// fault its start succeeds.
class LocalAnalyticsEvents : public StandIn, public AnalyticsEvents {
 public:
  explicit LocalAnalyticsEvents(const StandInContext& context) : StandIn(context, "analytics") {}

  void Configure(LogLevel level, const std::string& clientVersion) override;
  void Start(const std::string& userId) override;
  bool HasStarted() const override { return started_; }
  std::string UserId() const override { return userId_; }
  void StopTracking() override;
  void RecordEvent(std::string name, Params params) override;
  void RecordTransaction(const Transaction& transaction) override;
  int ToMinorUnits(const std::string& currencyCode, double price) const override;

 private:
  // Configure replaces it. Just the Debug level has an effect here: it adds a log line when the
  // start is answered.
  LogLevel logLevel_ = LogLevel::Warning;
  std::string clientVersion_;
  std::string userId_;
  bool started_ = false;
  // Goes from false to true and stays so for the life of the object.
  bool stopped_ = false;
};

// Unlike the other two, its start can be answered and still fail, depending on the configured
// status. Collecting can be switched off and on again at will.
class LocalAppAnalytics : public StandIn, public AppAnalytics {
 public:
  explicit LocalAppAnalytics(const StandInContext& context);

  void CheckDependencies(std::function<void(const std::string& status)> done) override;
  void SetCollectionEnabled(bool enabled) override;
  void LogEvent(std::string name, Params texts) override;

 private:
  // Fixed at construction, so repeated checks give the same result.
  std::string status_;
  bool started_ = false;
  // On from the beginning, so the app need not enable it; started_ still has to be true as well.
  bool collecting_ = true;
};

// Becomes started whatever the configuration passed to Start holds, because that argument is
// ignored.
class LocalAttribution : public StandIn, public Attribution {
 public:
  explicit LocalAttribution(const StandInContext& context) : StandIn(context, "attribution") {}

  void Start(const AttributionConfig& config, std::function<void()> started) override;
  void SetTracking(bool enabled) override;
  void TrackEvent(std::string token, Params texts) override;

 private:
  bool started_ = false;
  // Independent of started_: switching it off before the start keeps the first events out too.
  bool tracking_ = true;
};
