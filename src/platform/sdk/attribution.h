// The attribution service: events by token, whose callback parameters are texts.
#pragma once

#include <functional>
#include <string>

#include "platform/sdk/event_params.h"

enum class AttributionEnvironment { Sandbox, Production };

struct AttributionConfig {
  enum class LogLevel { Debug, Info, Warning, Error };

  std::string appToken;
  AttributionEnvironment environment = AttributionEnvironment::Sandbox;
  LogLevel logLevel = LogLevel::Info;
  bool sendInBackground = false;
  bool launchDeferredDeeplink = false;
  std::function<void(const std::string& url)> onDeferredDeeplink;
};

class Attribution {
 public:
  virtual ~Attribution() = default;

  // `started` runs once the service records events; what is tracked before is lost.
  virtual void Start(const AttributionConfig& config, std::function<void()> started) = 0;
  virtual void SetTracking(bool enabled) = 0;
  virtual void TrackEvent(std::string token, Params texts) = 0;
};
