/*
 * Starts the ads SDK and holds back what depends on it. Once the SDK reports that it is ready,
 * Initialize's callback sets Initialized, runs onReady and then the actions WhenInitialized has
 * queued. Remote values come as text and go through Parse, which leaves the caller's value as it
 * was when the text cannot be read.
 */
#include "monetization/ad_mediation.h"

#include <charconv>
#include <cmath>
#include <limits>

#include "monetization/ads_front.h"
#include "monetization/pelk_settings.h"
#include "platform/engine/utf8.h"
#include "platform/sdk/sdk.h"
#include "services/consent.h"
#include "services/pelk_kit.h"

namespace {

constexpr const char* kInstallTimeKey = "installTime";

template <class Integer>
void ParseInteger(std::string_view text, Integer& value) {
  text = utf8::Trim(text);
  // from_chars takes no leading plus, so it is removed here. The second test keeps "+-5" from
  // being read as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  const char* end = text.data() + text.size();
  Integer parsed = 0;
  const std::from_chars_result result = std::from_chars(text.data(), end, parsed);
  // Written only when the entire text is a number that fits the type, so "12px" or an overflow
  // keeps the old value.
  if (result.ec == std::errc() && result.ptr == end) value = parsed;
}

// A format without an ad unit id is left out.
void PreloadAds() {
  if (!PelkSettings::InterstitialAdUnitId().empty()) Interstitial::Preload();
  if (!PelkSettings::RewardedAdUnitId().empty()) RewardedAd::Preload();
  if (!PelkSettings::BannerAdUnitId().empty()) Banner::Create();
}

}  // namespace

void AdMediation::Initialize(std::function<void()> onReady) {
  // The first launch notes the time of the installation.
  InstallTime();
  // Subscribed before the SDK starts, so that consent settled during the start still reaches
  // PreloadAds.
  PelkKit::OnConsentSettled->Subscribe(PreloadAds);
  Sdk<Ads>().Initialize([onReady = std::move(onReady)] {
    // Set before any callback runs, so that a WhenInitialized call made from one of them acts at
    // once and does not join a queue that is about to be cleared.
    Initialized = true;
    if (onReady) Guarded(onReady);
    OnInitialized->Raise();
    OnInitialized->Clear();
  });
}

void AdMediation::WhenInitialized(std::function<void()> action) {
  if (!action) return;
  if (Initialized) {
    action();
  } else {
    OnInitialized->Subscribe(std::move(action));
  }
}

Ads::ConsentDialogState AdMediation::ConsentState() { return Sdk<Ads>().ConsentState(); }

DateTime AdMediation::InstallTime() {
  const std::string key = PelkKit::Key(kInstallTimeKey);
  // A setting that does not parse is overwritten with the present moment, which later calls then
  // return.
  if (const std::optional<DateTime> noted = DateTime::FromIso(Settings::GetString(key))) return *noted;
  const DateTime now = DateTime::UtcNow();
  Settings::SetString(key, now.ToIso());
  return now;
}

void AdMediation::TrackEvent(std::string name, Params params) {
  // Events that come too early, or that MaySendEvent refuses, are dropped and not queued.
  if (Initialized && MaySendEvent()) Sdk<Ads>().TrackEvent(std::move(name), std::move(params));
}

bool AdMediation::CanLoadRemoteData(const void* target) {
  if (target == nullptr) {
    Log::Error("Aborting - Attempting to load remote data for a null object.");
    return false;
  }
  if (!Initialized) {
    Log::Error("Remote parameters cannot be read before the ads SDK has initialised. Use WhenInitialized.");
    return false;
  }
  return true;
}

std::string AdMediation::RemoteVariable(const std::string& name) {
  std::string text = Sdk<Ads>().RemoteVariable(name);
  if (!text.empty()) Log::Info("Retrieved Remote Variable :: " + name + " = " + text);
  return text;
}

void AdMediation::Parse(const std::string& text, bool& value) {
  const std::string word = ToLower(utf8::Trim(text));
  // " TRUE " counts as true, while any other word, "1" and "yes" included, leaves the value alone.
  if (word == "true" || word == "false") value = word == "true";
}

void AdMediation::Parse(const std::string& text, int& value) { ParseInteger(text, value); }

void AdMediation::Parse(const std::string& text, std::int64_t& value) { ParseInteger(text, value); }

void AdMediation::Parse(const std::string& text, float& value) {
  const std::optional<double> number = Culture::Current().ParseNumber(text);
  // The range is checked while the number is still a double, since converting one such as 1e39 to
  // float would be undefined. A NaN fails the comparison too.
  if (number && std::abs(*number) <= std::numeric_limits<float>::max()) value = static_cast<float>(*number);
}

void AdMediation::Parse(const std::string& text, double& value) {
  value = Culture::Current().ParseNumber(text).value_or(value);
}
