/*
 * Works out a banner's height in pixels from the screen's density, or as an eighth of its height
 * when the density is unknown.
 */
#include "platform/sdk/ads.h"

#include <cmath>

int BannerHeight(const DeviceFacts& device, bool tablet) {
  constexpr float kShareWithoutDpi = 0.125f;
  // A banner's height is given in points, of which an inch has 160.
  constexpr float kPointsPerInch = 160;
  constexpr float kPhonePoints = 50;
  constexpr float kTabletPoints = 90;

  const auto screen = static_cast<float>(device.screenHeight);
  if (device.dpi == 0) return static_cast<int>(std::nearbyint(screen * kShareWithoutDpi));
  // The banner grows by the share of the screen outside the safe area: at 320 dpi a phone's 100
  // pixels become 106.25, cut to 106, if 1920 of 2048 are safe.
  const float unsafeShare = (screen - static_cast<float>(device.safeAreaHeight)) / screen;
  const float pixels = device.dpi / kPointsPerInch * (tablet ? kTabletPoints : kPhonePoints);
  return static_cast<int>((unsafeShare + 1) * pixels);
}
