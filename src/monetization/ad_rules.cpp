// Master: when the game asks for an interstitial, and the banner's room.
#include "core/master.h"
#include "monetization/ads_front.h"
#include "monetization/pelk_settings.h"
#include "platform/sdk/sdk.h"
#include "services/delta_dna_handler.h"
#include "services/pelk_analytics.h"
#include "ui/ui_handler.h"

namespace {

// Compared with the sum of both kinds of experience: 20 and 6 are enough, 20 and 5 are not.
constexpr double kInterstitialExperience = 26;
constexpr double kLongPauseHoldSeconds = 180;

bool IsPastTheFirstSteps(const Master& master) {
  return Settings::GetInt("GOT_JOB_UPGRADE") != 0 && Settings::GetInt("SHOWED_REVIEW_PROMPT") != 0 &&
         Settings::GetInt("GOT_SECOND_JOB_UPGRADE") != 0 &&
         master.totalExp + master.crimeExp >= kInterstitialExperience;
}

// One event serves both outcomes, told apart by `is_ad_view_fail`. An action "sleep" would give
// the placement "interstitial_sleep".
void ReportInterstitial(const std::string& action, bool failed) {
  DeltaDNAHandler::LogEvent(EventInfo{"interstitial_video",
                                      {{"player_level", Master::PlayerLevel()},
                                       {"is_ad_view_fail", failed},
                                       {"rv_placement", "interstitial_" + action}}});
}

ShowAdRequest InterstitialRequest(const std::string& action, int level) {
  ShowAdRequest request;
  request.SetPlacement("interstitial");
  request.SetLevel(level);
  // The action is captured by value, because the callbacks run after this function and its
  // arguments are gone.
  request.OnDisplayed = [action](const std::string& adUnitId) {
    Log::Info("Displayed Interstitial :: Ad Unit ID = " + adUnitId);
    ReportInterstitial(action, false);
    PelkAnalytics::InterstitialStart(adUnitId);
  };
  request.OnClicked = [](const std::string& adUnitId) {
    Log::Info("Clicked Interstitial :: Ad Unit ID = " + adUnitId);
    PelkAnalytics::InterstitialClicked(adUnitId);
  };
  request.OnHidden = [](const std::string& adUnitId) {
    Log::Info("Closed Interstitial :: Ad Unit ID = " + adUnitId);
    PelkAnalytics::InterstitialEnd(adUnitId);
  };
  // Also runs when the kit itself refuses the ad, with BaseAdType::kNotReady as the code.
  // Interstitials held back by the pacing rules are therefore reported as failed views too.
  request.OnFailedToDisplay = [action](const std::string& adUnitId, int errorCode) {
    Log::Error("Failed To Display Interstitial :: Error = " + std::to_string(errorCode) +
               " :: Ad Unit ID = " + adUnitId);
    ReportInterstitial(action, true);
    PelkAnalytics::InterstitialFailed(adUnitId);
  };
  return request;
}

// Raises the bottom edge to that share of the screen and leaves the top anchor as it is. The
// offsets are zeroed so that the edges lie exactly on the anchors; a share of 0 gives the content
// the whole height again.
void LiftContent(Node& content, float shareOfScreen) {
  content.SetAnchors({0, shareOfScreen}, content.placement().anchorMax);
  content.SetOffsets({0, 0}, {0, 0});
}

}  // namespace

void Master::ShowInterstitial(const std::string& action) {
  if (AdsRemoved() || !IsPastTheFirstSteps(*this)) return;
  // After a long pause the player is left in peace: at 179 seconds the call still returns, at 180
  // it goes on. The flag is then cleared, so the clock is not consulted again until the flag is
  // next set.
  if (longUnpause && (DateTime::UtcNow() - lastUnpauseStamp).TotalSeconds() < kLongPauseHoldSeconds) return;
  longUnpause = false;
  Interstitial::Show(InterstitialRequest(action, AdLevel()));
  PelkAnalytics::InterstitialShow(PelkSettings::InterstitialAdUnitId());
}

void Master::ShowBanner() {
  if (Banner::BannersDisabled) return;
  // Before the test for a showing banner: the store tells of an owned no-ads product only after it is up.
  if (AdsRemoved()) return HideBanner();
  // Keeps a repeated call from asking for the banner and reporting it a second time.
  if (Banner::IsShowing) return;

  const DeviceFacts& device = Application::Device();
  const int height = BannerHeight(device, Sdk<Ads>().IsTablet());
  // Both numbers are cast first, since dividing the integers would give 0. A banner of 168 on a
  // screen of 2400 lifts the content by 0.07.
  LiftContent(*ui->safeAreaMain, static_cast<float>(height) / static_cast<float>(device.screenHeight));
  ShowAdRequest request;
  request.SetPlacement("main_banner");
  request.SetLevel(AdLevel());
  Banner::Show(std::move(request));
  PelkAnalytics::BannerDisplayed();
}

void Master::HideBanner() {
  LiftContent(*ui->safeAreaMain, 0);
  if (Banner::IsShowing) {
    Banner::Hide();
    PelkAnalytics::BannerHidden();
  }
  // ShowBanner tests this flag before anything else, so while it is set the content is not lifted
  // again.
  Banner::BannersDisabled = true;
}
