/*
 * Offers the game static calls for rewarded ads, interstitials and the banner, and decides when
 * each may be shown. A call to show goes through Instance, which makes and connects the wrapper on
 * first use, and then through BaseAdType::ShowAd, which comes back to the wrapper's IsReady and
 * BeforeShow. Interstitials also look at when a rewarded ad was last shown, so the two kinds keep
 * their distance. The banner's state is static and shared with the game's code, and the banner
 * steps aside while the consent prompt is open.
 */
#include "monetization/ads_front.h"

#include <utility>

#include "monetization/ad_mediation.h"
#include "monetization/pelk_settings.h"
#include "platform/sdk/sdk.h"
#include "services/pelk_gdpr.h"

namespace {

// Gives the single flag a Members function, which AdMediation::LoadRemoteData needs to fill it.
struct BannerConfig {
  bool disabled = false;

  friend void Members(auto& visit, BannerConfig& config) { visit("_bannersDisabled", config.disabled); }
};

// A wrapper that is made before the SDK is ready keeps the authored values. That is the rule for the banner,
// which the game asks for in its first frame.
template <class Config>
Config WithRemoteData(Config config) {
  if (AdMediation::IsInitialized()) AdMediation::LoadRemoteData(&config);
  return config;
}

}  // namespace

// --- Rewarded ads ---

RewardedAd::RewardedAd() : BaseAdType(AdFormat::Rewarded, PelkSettings::RewardedAdUnitId(), "rv") {}

RewardedAd& RewardedAd::Instance() { return Obtain(instance_, "RewardedAd"); }

void RewardedAd::Preload(LoadAdRequest request) { Instance().Load(std::move(request)); }

void RewardedAd::Show(ShowAdRequest request, int level) {
  request.SetLevel(level);
  Instance().ShowAd(std::move(request));
}

// Asks without making the wrapper, because making one would already start a load.
bool RewardedAd::IsAdReady() { return instance_ && instance_->IsReady({}); }

double RewardedAd::TimeLastShown() { return instance_ ? instance_->timeLastShown_ : 0; }

// --- Interstitials ---

Interstitial::Interstitial()
    : BaseAdType(AdFormat::Interstitial, PelkSettings::InterstitialAdUnitId(), "interstitial"),
      pacing_(WithRemoteData(*PelkSettings::InterstitialPacing)) {}

Interstitial& Interstitial::Instance() { return Obtain(instance_, "Interstitial"); }

void Interstitial::Preload(LoadAdRequest request) { Instance().Load(std::move(request)); }

void Interstitial::Show(ShowAdRequest request, int level) {
  request.SetLevel(level);
  Instance().ShowAd(std::move(request));
}

// Every condition must hold. Gaps run on game time, the wait after installation on universal time.
// With an interval of 60 and a last ad closed at second 100, the next may come at 160. Both last
// times start at 0, so the gaps also hold back the first ad of a launch. A request without a level
// skips the level test.
bool Interstitial::IsReady(const ShowAdRequest& request) const {
  const double now = Time::Game();
  return BaseAdType::IsReady(request) && now - timeLastShown_ >= pacing_.MinInterstitialInterval &&
         now - RewardedAd::TimeLastShown() >= pacing_.RewardVideoInterstitialTimer &&
         (DateTime::UtcNow() - AdMediation::InstallTime()).TotalSeconds() >= pacing_.InterstitialStartTimer &&
         (!request.LevelSet() || request.GetLevel() >= pacing_.InterstitialStartLevel);
}

// The start is reported once more when the ad is displayed.
void Interstitial::BeforeShow() { Report("start"); }

// --- The banner ---

Banner::Banner() : BaseAdType(AdFormat::Banner, PelkSettings::BannerAdUnitId(), "") {
  // Making the wrapper overwrites the static flag, so anything that relies on the configured value
  // must call Instance first, as Show does.
  BannersDisabled = WithRemoteData(BannerConfig{PelkSettings::BannersDisabled}).disabled;
}

Banner& Banner::Instance() { return Obtain(instance_, "Banner"); }

void Banner::OnCreate() {
  PelkGDPR::OnOpen->Subscribe(*this, [this] {
    // The prompt may open again, on another panel, while it is open.
    hiddenByPrompt_ = hiddenByPrompt_ || IsShowing;
    Hide();
  });
  PelkGDPR::OnClosed->Subscribe(*this, [this] {
    // The flag is cleared as it is read, so one closing brings the banner back once. Show repeats
    // its own tests, and a banner disabled in the meantime stays hidden.
    if (std::exchange(hiddenByPrompt_, false)) Show(showRequest_);
  });
}

void Banner::Create() {
  // Tested before Instance, since making the wrapper already asks the SDK for an ad.
  if (PelkGDPR::Active()) {
    Log::Warning("PelkAdManager :: Failed to create banner :: Waiting for user to accept GDPR settings");
    return;
  }
  Log::Info("Create Banner");
  const Banner& banner = Instance();
  if (banner.HasAdUnitId()) Sdk<Ads>().CreateBanner(banner.adUnitId_, PelkSettings::BannerBackground);
}

void Banner::Show(ShowAdRequest request) {
  Banner& banner = Instance();
  if (BannersDisabled || PelkGDPR::Active()) return;
  banner.ShowAd(std::move(request));
  IsShowing = true;
}

// Leaves `showRequest_` in place, from which the banner is shown again when the prompt closes.
void Banner::Hide() {
  if (instance_) Sdk<Ads>().HideBanner();
  IsShowing = false;
}

void Banner::BeforeShow() {
  if (showRequest_.OnDisplayed) showRequest_.OnDisplayed(adUnitId_);
}

void Banner::OnLoaded(const std::string& adUnitId) {
  BaseAdType::OnLoaded(adUnitId);
  Created = true;
}
