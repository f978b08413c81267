/*
 * Completes each logged event and raises it to the subscribed sinks. The named methods all end in
 * the LogEvent that takes a PelkGameEvent, which adds the time in the app and the timestamp. Until
 * StopHoldingForLateSinks is called, it also keeps a copy, up to a limit, which JoinLate replays
 * to a new sink. Start must come before the first event, because the kit's own sinks it subscribes
 * get no replay.
 */
#include "services/pelk_analytics.h"

#include <algorithm>

#include "services/adjust_handler.h"
#include "services/held_events.h"
#include "services/pelk_analytics_application.h"
#include "services/pelk_kit.h"

namespace {

// The visitor behind AsTexts. Each type has its exact overload, so a bool is not taken for a
// number, nor an int for a float.
struct TextOf {
  std::string operator()(std::monostate /*none*/) const { return {}; }
  std::string operator()(bool value) const { return value ? "True" : "False"; }
  std::string operator()(int value) const { return std::to_string(value); }
  std::string operator()(std::int64_t value) const { return std::to_string(value); }
  // Fractions are written in the current culture's format, unlike the whole numbers above.
  std::string operator()(float value) const { return Culture::Current().General(value); }
  std::string operator()(double value) const { return Culture::Current().General(value); }
  std::string operator()(const std::string& text) const { return text; }
};

Params::iterator Find(Params& params, std::string_view key) {
  return std::ranges::find(params, key, &Param::key);
}

// Makes the keys unique: each key keeps its first position but takes its last value. From a=1,
// b=2, a=3, the second a finds the first, moves 3 into it and is erased, which leaves a=3, b=2.
Params AsMap(Params params) {
  for (auto param = params.begin(); param != params.end();) {
    const auto first = Find(params, param->key);
    if (first == param) {
      ++param;
    } else {
      first->value = std::move(param->value);
      // erase returns the element after the removed one, so this branch must not advance as well.
      param = params.erase(param);
    }
  }
  return params;
}

// Once the service has started, its tracking switch decides whether this is recorded.
void ForwardToAttribution(const PelkGameEvent& event) {
  Params texts = AsTexts(event.eventParams);
  texts.push_back({"evName", event.eventName});
  AdjustHandler::Track("custom_event", std::move(texts));
}

void ForwardToListedSdks(const PelkGameEvent& event) {
  for (const PelkSdkEntry& sdk : *PelkKit::Sdks) {
    // The attribution service is the one entry acted on here, and only when it is both installed
    // and supported.
    if (sdk.id == PelkSdkEntry::kAttribution && sdk.installed && sdk.supported) ForwardToAttribution(event);
  }
}

// Any event on either signal restarts the wait, so a heartbeat is logged only after a quiet spell.
void TrackActivity(const PelkGameEvent& /*event*/) { PelkAnalyticsApplication::ResetHeartbeat(); }

void LogAdEvent(const char* name, const std::string& placement, const ParamValue& level) {
  PelkAnalytics::LogEvent(name, {{"placement", placement}, {"level_num", level}});
}

}  // namespace

Params AsTexts(const Params& params) {
  Params texts;
  // The extra place is for the event name that ForwardToAttribution appends.
  texts.reserve(params.size() + 1);
  for (const Param& param : params) {
    if (std::holds_alternative<std::monostate>(param.value)) continue;
    texts.push_back({param.key, std::visit(TextOf(), param.value)});
  }
  return texts;
}

// Ordinary events reach attribution only through the list of SDKs, while user-acquisition events
// go there directly. A second call would subscribe every sink twice and add a second time counter.
void PelkAnalytics::Start() {
  OnLogEvent->Subscribe(ForwardToListedSdks);
  OnLogEvent->Subscribe(TrackActivity);
  OnLogEventUA->Subscribe(ForwardToAttribution);
  OnLogEventUA->Subscribe(TrackActivity);
  Application::PersistentRoot().AddChild("PelkAnalyticsApplication").Add<PelkAnalyticsApplication>();
}

void PelkAnalytics::JoinLate(Sinks::Call sink) {
  // Replaying before subscribing keeps the old events ahead of new ones. The store is not emptied,
  // so several late sinks can each receive the same events.
  for (const PelkGameEvent& event : *heldForLateSinks_) Guarded([&] { sink(event); });
  OnLogEvent->Subscribe(std::move(sink));
}

void PelkAnalytics::StopHoldingForLateSinks() {
  // From here on nothing more is stored, and a sink that still joins gets new events only.
  holdingForLateSinks_ = false;
  heldForLateSinks_->clear();
}

void PelkAnalytics::LogEvent(std::string name, Params params) {
  // The keys are made unique here. The overload that takes a finished event relies on its caller
  // for that.
  LogEvent(PelkGameEvent{std::move(name), AsMap(std::move(params))});
}

void PelkAnalytics::LogEvent(std::string name, const char* paramName, ParamValue value,
                             const char* paramName2, ParamValue value2, const char* paramName3,
                             ParamValue value3) {
  Params params;
  // The elements of an initializer list are const, so the pairs hold pointers, through which the
  // values can still be moved out.
  for (auto& [key, given] : {std::pair{paramName, &value}, {paramName2, &value2}, {paramName3, &value3}}) {
    if (key != nullptr) params.push_back({key, std::move(*given)});
  }
  LogEvent(std::move(name), std::move(params));
}

void PelkAnalytics::LogEvent(PelkGameEvent event) {
  Params& params = event.eventParams;
  // A value that the caller has set is kept, here and for the timestamp.
  if (Find(params, "timeinapp") == params.end()) {
    params.push_back({"timeinapp", std::to_string(PelkAnalyticsApplication::GetTotalTimeInApp())});
  }
  if (Find(params, "timestamp") == params.end()) {
    params.push_back({"timestamp", Culture::Current().Format(DateTime::UtcNow())});
  }
  // Stored after stamping, so a replayed event carries the time at which it was raised, not that
  // of the replay. Once the store is full, later events still go to the present sinks but are not
  // replayed.
  if (holdingForLateSinks_ && heldForLateSinks_->size() < kMaxHeldEvents) heldForLateSinks_->push_back(event);
  OnLogEvent->Raise(event);
}

void PelkAnalytics::LevelStart(int level) {
  // The level goes out as text here and in LevelComplete, but as a number in FunnelEvent.
  LogEvent("level_started", {{"level_num", std::to_string(level)}});
}

void PelkAnalytics::LevelComplete(int level) {
  LogEvent("level_complete", {{"level_num", std::to_string(level)}});
}

// A value that is not given leaves its key out altogether: step 3 with the value 5 and no label
// sends just funnel_step and funnel_value.
void PelkAnalytics::FunnelEvent(int funnelStep, const std::optional<std::string>& funnelLabel,
                                std::optional<int> funnelValue, std::optional<int> levelNum) {
  Params params = {{"funnel_step", funnelStep}};
  if (funnelLabel) params.push_back({"funnel_label", *funnelLabel});
  if (funnelValue) params.push_back({"funnel_value", *funnelValue});
  if (levelNum) params.push_back({"level_num", *levelNum});
  LogEvent("funnel_event", std::move(params));
}

void PelkAnalytics::BannerDisplayed() { LogEvent("banner_display"); }

void PelkAnalytics::BannerHidden() { LogEvent("banner_hidden"); }

// This and the other ad methods differ only in the event name. A level that is not given stays in
// the event without a value, and AsTexts drops it for sinks that take texts.
void PelkAnalytics::InterstitialShow(const std::string& placement, const ParamValue& level) {
  LogAdEvent("interstitial_show_request", placement, level);
}

void PelkAnalytics::InterstitialStart(const std::string& placement, const ParamValue& level) {
  LogAdEvent("interstitial_start", placement, level);
}

void PelkAnalytics::InterstitialEnd(const std::string& placement, const ParamValue& level) {
  LogAdEvent("interstitial_end", placement, level);
}

void PelkAnalytics::InterstitialClicked(const std::string& placement, const ParamValue& level) {
  LogAdEvent("interstitial_click", placement, level);
}

void PelkAnalytics::InterstitialFailed(const std::string& placement, const ParamValue& level) {
  LogAdEvent("interstitial_failed_to_display", placement, level);
}

// The rewarded videos repeat the interstitial events under the rv_ prefix, with one more for the
// reward.
void PelkAnalytics::RewardVideoShow(const std::string& placement, const ParamValue& level) {
  LogAdEvent("rv_show_request", placement, level);
}

void PelkAnalytics::RewardVideoFailed(const std::string& placement, const ParamValue& level) {
  LogAdEvent("rv_failed_to_display", placement, level);
}

void PelkAnalytics::RewardVideoStart(const std::string& placement, const ParamValue& level) {
  LogAdEvent("rv_start", placement, level);
}

void PelkAnalytics::RewardVideoEnd(const std::string& placement, const ParamValue& level) {
  LogAdEvent("rv_end", placement, level);
}

void PelkAnalytics::RewardVideoClicked(const std::string& placement, const ParamValue& level) {
  LogAdEvent("rv_click", placement, level);
}

void PelkAnalytics::RewardVideoCollect(const std::string& placement, const ParamValue& level) {
  LogAdEvent("rv_reward_received", placement, level);
}
