/*
 * Carries one kind of ad through its cycle of loading, showing and closing, and turns the SDK's
 * callbacks into those of the request and into the kit's events. Connect registers the listener
 * and asks for the first ad; closing an ad asks for the next, and a failed load is tried again
 * after a pause. ShowAd stores its request, and the later display callbacks all read that stored
 * one, so a new request takes over the callbacks of the one before.
 */
#include "monetization/base_ad_type.h"

#include <algorithm>
#include <limits>

#include "monetization/ad_mediation.h"
#include "monetization/pelk_settings.h"
#include "platform/sdk/sdk.h"
#include "services/pelk_gdpr.h"
#include "services/pelk_kit.h"

namespace {

constexpr float kRetrySeconds = 5;

// By value: a callback may replace the request that holds it.
template <class Callback, class... Args>
void Run(Callback callback, const Args&... args) {
  if (callback) Guarded([&] { callback(args...); });
}

}  // namespace

BaseAdType::BaseAdType(AdFormat format, std::string adUnitId, std::string eventPrefix)
    : adUnitId_(std::move(adUnitId)), format_(format), eventPrefix_(std::move(eventPrefix)) {}

void BaseAdType::Connect() {
  // The listener comes first, so that the answer to the load has somewhere to go.
  Sdk<Ads>().SetListener(format_, *this);
  RequestAd();
}

void BaseAdType::Load(LoadAdRequest request) {
  if (!PelkSettings::AdsEnabled) return;
  if (PelkGDPR::Active()) {
    Log::Warning("PelkAdManager :: Failed to load ad :: Waiting for user to accept GDPR settings");
    return;
  }
  // Stored only after the tests, so a refused call leaves the earlier callbacks in force.
  loadRequest_ = std::move(request);
  RequestAd();
}

void BaseAdType::RequestAd() {
  // Drops a retry that is still waiting, so that an earlier load is not followed by a second one.
  // The name must match the one given to Invoke in OnLoadFailed.
  CancelInvoke("RequestAd");
  if (HasAdUnitId()) Sdk<Ads>().Load(format_, adUnitId_);
}

bool BaseAdType::HasAdUnitId() const {
  if (adUnitId_.empty()) Log::Error("PelkAdManager :: The ad unit id is missing for " + node().name());
  return !adUnitId_.empty();
}

void BaseAdType::ShowAd(ShowAdRequest request) {
  // Reports the argument itself, because `showRequest_` still holds the previous request here.
  Report(request, eventPrefix_ + "_show_request");
  if (PelkGDPR::Active()) {
    Log::Warning("PelkAdManager :: Failed to show Ad :: Waiting for user to accept GDPR settings");
    return;
  }
  // Must precede the readiness test: a refusal is delivered through the stored request, and has to
  // reach this caller.
  showRequest_ = std::move(request);
  if (!IsReady(showRequest_)) {
    OnFailedToDisplay(adUnitId_, kNotReady);
    Log::Warning("PelkAdManager :: Failed to show Ad :: Ad not ready");
    return;
  }
  if (!HasAdUnitId()) return;
  BeforeShow();
  Sdk<Ads>().Show(format_, adUnitId_);
}

bool BaseAdType::IsReady(const ShowAdRequest& /*request*/) const { return Sdk<Ads>().IsLoaded(format_); }

void BaseAdType::OnLoaded(const std::string& adUnitId) { Run(loadRequest_.OnLoaded, adUnitId); }

void BaseAdType::OnLoadFailed(const std::string& adUnitId, int errorCode) {
  Run(loadRequest_.OnLoadFailed, adUnitId, errorCode);
  Invoke("RequestAd", kRetrySeconds, [this] { RequestAd(); });
}

void BaseAdType::OnDisplayed(const std::string& adUnitId) {
  Run(showRequest_.OnDisplayed, adUnitId);
  Report("start");
  timeLastShown_ = Time::Game();
}

void BaseAdType::OnClicked(const std::string& adUnitId) {
  Run(showRequest_.OnClicked, adUnitId);
  Report("click");
  if (showRequest_.sendAnalyticsEvents) Count("clicked");
}

void BaseAdType::OnHidden(const std::string& adUnitId) {
  Run(showRequest_.OnHidden, adUnitId);
  Report("end");
  // Replaces the time set at display, so gaps count from the closing. Shown at 100 and closed at
  // 130, an interval of 60 ends at 190.
  timeLastShown_ = Time::Game();
  RequestAd();
}

void BaseAdType::OnFailedToDisplay(const std::string& adUnitId, int errorCode) {
  Run(showRequest_.OnFailedToDisplay, adUnitId, errorCode);
  Report("failed_to_display", {{"errorCode", errorCode}});
}

void BaseAdType::OnReceivedReward(const std::string& adUnitId, const AdReward& reward) {
  // Without a reward callback nothing is reported or counted, and the last time stays as it was.
  if (!showRequest_.OnReceivedReward) {
    Log::Warning("Rewarded ad failed: No reward specified for OnReceivedReward: " + adUnitId);
    return;
  }
  Run(showRequest_.OnReceivedReward, adUnitId, reward);
  Report("reward_received");
  // The total becomes part of the name, so the third reward sends "watch_rewarded_3". This
  // overload takes the full name and adds no prefix.
  if (showRequest_.sendAnalyticsEvents)
    Report(showRequest_, "watch_rewarded_" + std::to_string(Count("watched")));
  timeLastShown_ = Time::Game();
}

// Joins prefix and step: "rv" and "start" give "rv_start".
void BaseAdType::Report(const std::string& step, Params more) const {
  Report(showRequest_, eventPrefix_ + "_" + step, std::move(more));
}

void BaseAdType::Report(const ShowAdRequest& request, const std::string& name, Params more) const {
  if (eventPrefix_.empty() || !request.sendAnalyticsEvents) return;
  more.insert(more.begin(), request.EventParams.begin(), request.EventParams.end());
  AdMediation::TrackEvent(name, std::move(more));
}

int BaseAdType::Count(const std::string& total) const {
  // The node's name is part of the key, so renaming the node in Obtain would start the totals
  // afresh.
  const std::string key = PelkKit::Key(node().name() + "." + total);
  // Capped before the addition, so a total at the largest int stays there instead of overflowing.
  const int count = std::min(Settings::GetInt(key), std::numeric_limits<int>::max() - 1) + 1;
  Settings::SetInt(key, count);
  return count;
}
