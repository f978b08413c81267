// The publisher kit's start. It starts the ads SDK with the game scene; when that SDK is ready it raises
// OnInitialized and then settles the player's consent.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/engine.h"

// An entry of the kit's authored list of outside SDKs.
struct PelkSdkEntry {
  static constexpr int kAttribution = 1;

  int id = 0;
  bool supported = false;
  bool installed = false;
};

class PelkKit : public Component {
 public:
  inline static PerLaunch<bool> Initialized{false};
  inline static PerLaunch<Signal<>> OnInitialized;
  // Raised once, after OnInitialized, as soon as no consent prompt is open: ads may load from then on.
  inline static PerLaunch<Signal<>> OnConsentSettled;

  inline static PerLaunch<std::vector<PelkSdkEntry>> Sdks;
  // The publisher's reverse-domain prefix, with which the kit's settings keys begin.
  inline static PerLaunch<std::string> Domain;

  // The settings key of one of the kit's stored values.
  static std::string Key(std::string_view name);

 protected:
  void OnStart() override;

 private:
  void FinishStart();
  void SettleConsent();

  bool consentSettled_ = false;
};
