// The publisher kit's authored settings for its ads.
#pragma once

#include <string>

#include "monetization/ads_front.h"
#include "platform/engine/engine.h"

struct PelkSettings {
  struct AdUnitIds {
    std::string rewarded;
    std::string interstitial;
    std::string banner;
  };

  // Each is empty while ads are not enabled.
  static std::string RewardedAdUnitId() { return AdsEnabled ? AdUnits->rewarded : ""; }
  static std::string InterstitialAdUnitId() { return AdsEnabled ? AdUnits->interstitial : ""; }
  static std::string BannerAdUnitId() { return AdsEnabled ? AdUnits->banner : ""; }

  inline static PerLaunch<bool> AdsEnabled{false};
  inline static PerLaunch<AdUnitIds> AdUnits;
  inline static PerLaunch<Color> BannerBackground;
  // These two hold unless a remote variable says otherwise.
  inline static PerLaunch<Interstitial::Pacing> InterstitialPacing;
  inline static PerLaunch<bool> BannersDisabled{false};
};
