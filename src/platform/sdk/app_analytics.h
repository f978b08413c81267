// The app-analytics service: events whose parameters are texts, and a switch for collecting them.
#pragma once

#include <functional>
#include <string>

#include "platform/sdk/event_params.h"

class AppAnalytics {
 public:
  static constexpr const char* kAvailable = "available";

  virtual ~AppAnalytics() = default;

  // Answers on the main thread, with kAvailable or the name of what is wrong.
  virtual void CheckDependencies(std::function<void(const std::string& status)> done) = 0;
  virtual void SetCollectionEnabled(bool enabled) = 0;
  virtual void LogEvent(std::string name, Params texts) = 0;
};
