// The publisher kit's wrapper of the ads SDK: its start, its remote variables and its event stream.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/engine/engine.h"
#include "platform/sdk/ads.h"

class AdMediation {
 public:
  // Starts the SDK. Once it is ready, `onReady` runs and then every waiting action. The first ads load when
  // PelkKit::OnConsentSettled is raised.
  static void Initialize(std::function<void()> onReady);
  static bool IsInitialized() { return Initialized; }
  // Runs the action now if the SDK is ready, else as soon as it is.
  static void WhenInitialized(std::function<void()> action);
  // For after the initialisation.
  static Ads::ConsentDialogState ConsentState();
  // When the game was first launched, in universal time.
  static DateTime InstallTime();

  // Fills each member that `Members(visit, *target)` lists from the remote variable of its name. A member
  // keeps its value when the variable is not set or cannot be read as the member's type.
  template <class Target>
  static void LoadRemoteData(Target* target) {
    if (!CanLoadRemoteData(target)) return;
    const auto read = [](const std::string& name, auto& member) {
      const std::string text = RemoteVariable(name);
      if (!text.empty()) Parse(text, member);
    };
    Members(read, *target);
  }

  // An event of the kit's own stream, which reaches the SDK's tracking once the SDK is ready.
  static void TrackEvent(std::string name, Params params);

 private:
  static bool CanLoadRemoteData(const void* target);
  static std::string RemoteVariable(const std::string& name);
  static void Parse(const std::string& text, bool& value);
  static void Parse(const std::string& text, int& value);
  static void Parse(const std::string& text, std::int64_t& value);
  static void Parse(const std::string& text, float& value);
  static void Parse(const std::string& text, double& value);
  static void Parse(const std::string& text, std::string& value) { value = text; }

  inline static PerLaunch<bool> Initialized{false};
  inline static PerLaunch<Signal<>> OnInitialized;
};
