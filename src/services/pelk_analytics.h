// The publisher kit's analytics front: stamps each event with the time in the app and hands it to every sink.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/sdk/event_params.h"

// The parameters are a map: no two have the same key.
struct PelkGameEvent {
  std::string eventName;
  Params eventParams = {};
};

class PelkAnalytics {
 public:
  using Sinks = Signal<const PelkGameEvent&>;

  inline static PerLaunch<Sinks> OnLogEvent;
  // For user-acquisition events, of which the game has none.
  inline static PerLaunch<Sinks> OnLogEventUA;

  // Registers the kit's own sinks and starts counting the time in the app. Once for a launch.
  static void Start();
  // A sink of every event that joins after the first ones is handed those first, as far as they are held.
  static void JoinLate(Sinks::Call sink);
  // No further sink will join late.
  static void StopHoldingForLateSinks();

  // Of parameters with the same key, the last one's value counts.
  static void LogEvent(std::string name, Params params = {});
  // Up to three named values; a pair without a name is left out.
  static void LogEvent(std::string name, const char* paramName, ParamValue value,
                       const char* paramName2 = nullptr, ParamValue value2 = {},
                       const char* paramName3 = nullptr, ParamValue value3 = {});
  static void LogEvent(PelkGameEvent event);

  static void LevelStart(int level);
  static void LevelComplete(int level);
  static void FunnelEvent(int funnelStep, const std::optional<std::string>& funnelLabel = {},
                          std::optional<int> funnelValue = {}, std::optional<int> levelNum = {});

  static void BannerDisplayed();
  static void BannerHidden();
  // A level that is left out travels as a parameter without a value.
  static void InterstitialShow(const std::string& placement, const ParamValue& level = {});
  static void InterstitialStart(const std::string& placement, const ParamValue& level = {});
  static void InterstitialEnd(const std::string& placement, const ParamValue& level = {});
  static void InterstitialClicked(const std::string& placement, const ParamValue& level = {});
  static void InterstitialFailed(const std::string& placement, const ParamValue& level = {});
  static void RewardVideoShow(const std::string& placement, const ParamValue& level = {});
  static void RewardVideoFailed(const std::string& placement, const ParamValue& level = {});
  static void RewardVideoStart(const std::string& placement, const ParamValue& level = {});
  static void RewardVideoEnd(const std::string& placement, const ParamValue& level = {});
  static void RewardVideoClicked(const std::string& placement, const ParamValue& level = {});
  static void RewardVideoCollect(const std::string& placement, const ParamValue& level = {});

 private:
  inline static PerLaunch<bool> holdingForLateSinks_{true};
  inline static PerLaunch<std::vector<PelkGameEvent>> heldForLateSinks_;
};

// For the services that take only texts: each value as text, without the parameters that have none.
Params AsTexts(const Params& params);
