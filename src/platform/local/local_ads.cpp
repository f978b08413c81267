#include "platform/local/local_ads.h"

#include <nlohmann/json.hpp>

#include "platform/local/house_ads.h"
#include "platform/local/system_look.h"

namespace {

constexpr float kLoadSeconds = 0.25f;
constexpr int kRewardSeconds = 3;
constexpr int kNoFillError = 1;
constexpr int kDisplayError = 2;

Ads::ConsentDialogState ReadConsent(const nlohmann::json& config) {
  const std::string state = ReadChoice(config, "consent", {"applies", "doesNotApply", "unknown"});
  if (state == "applies") return Ads::ConsentDialogState::Applies;
  return state == "unknown" ? Ads::ConsentDialogState::Unknown : Ads::ConsentDialogState::DoesNotApply;
}

std::map<std::string, std::string> ReadRemoteVariables(const nlohmann::json& config) {
  try {
    return config.value("remote", std::map<std::string, std::string>());
  } catch (const nlohmann::json::exception&) {
    throw std::runtime_error("services.json: \"remote\" must map names to texts.");
  }
}

std::string FormatName(AdFormat format) {
  if (format == AdFormat::Banner) return "banner";
  return format == AdFormat::Rewarded ? "rewarded" : "interstitial";
}

}  // namespace

LocalAds::LocalAds(const StandInContext& context)
    : StandIn(context, "ads"),
      consent_(ReadConsent(context.config)),
      behaviour_(ReadChoice(context.config, "ads", {"fill", "noFill", "failToDisplay"})),
      remote_(ReadRemoteVariables(context.config)) {}

void LocalAds::Initialize(std::function<void()> done) {
  Reach();
  NoteStart();
  Answer([this, done = std::move(done)] {
    initialized_ = true;
    done();
  });
}

std::string LocalAds::RemoteVariable(const std::string& name) const {
  const auto variable = remote_.find(name);
  return initialized_ && variable != remote_.end() ? variable->second : "";
}

void LocalAds::TrackEvent(std::string name, Params params) { Record(std::move(name), std::move(params)); }

void LocalAds::Load(AdFormat format, const std::string& adUnitId) {
  Slot& slot = slots_[format];
  if (slot.loading) return;
  slot.loading = true;
  StartSequence(FinishLoading(format, adUnitId));
}

Sequence LocalAds::FinishLoading(AdFormat format, std::string adUnitId) {
  co_await Seconds(kLoadSeconds);
  Slot& slot = slots_[format];
  slot.loading = false;
  slot.loaded = initialized_ && behaviour_ != "noFill";
  UpdateBanner();
  if (!slot.listener) co_return;
  if (slot.loaded) {
    slot.listener->OnLoaded(adUnitId);
  } else {
    slot.listener->OnLoadFailed(adUnitId, kNoFillError);
  }
}

bool LocalAds::IsLoaded(AdFormat format) const {
  const auto slot = slots_.find(format);
  return slot != slots_.end() && slot->second.loaded;
}

void LocalAds::Show(AdFormat format, const std::string& adUnitId) {
  if (format == AdFormat::Banner) {
    bannerWanted_ = true;
    UpdateBanner();
  } else if (IsLoaded(format) && !openAd_ && behaviour_ != "failToDisplay") {
    OpenAd(format, adUnitId);
  } else {
    Tell(format, [adUnitId](AdListener& listener) { listener.OnFailedToDisplay(adUnitId, kDisplayError); });
    return;
  }
  Record("show", {{"format", FormatName(format)}, {"adUnitId", adUnitId}});
}

void LocalAds::OpenAd(AdFormat format, const std::string& adUnitId) {
  slots_[format].loaded = false;
  const HouseAd ad = OpenHouseAd(node(), FormatName(format) + "Ad", adsShown_++);
  openAd_ = ad.node;
  ad.close.onClick.Subscribe([this, format, adUnitId] { CloseAd(format, adUnitId); });
  ad.picture.onClick.Subscribe([this, format, adUnitId] {
    Tell(format, [adUnitId](AdListener& listener) { listener.OnClicked(adUnitId); });
  });
  Tell(format, [adUnitId](AdListener& listener) { listener.OnDisplayed(adUnitId); });
  if (format == AdFormat::Rewarded) countdown_ = StartSequence(CountDown(ad.status, adUnitId));
}

Sequence LocalAds::CountDown(Handle<Text> status, std::string adUnitId) {
  using system_look::Words;
  // Each wait runs to the whole second, so that the lengths of the frames do not add up.
  const double end = Time::Game() + kRewardSeconds;
  for (int left = kRewardSeconds; left > 0; --left) {
    status->SetText(Words("Reward in ", "Belohnung in ") + std::to_string(left) + " s");
    co_await Seconds(static_cast<float>(end - (left - 1) - Time::Game()));
  }
  status->SetText(Words("Reward earned. Enjoy!", "Belohnung erhalten. Viel Spaß!"));
  if (const auto& listener = slots_[AdFormat::Rewarded].listener) {
    listener->OnReceivedReward(adUnitId, {"reward", 1});
  }
}

void LocalAds::CloseAd(AdFormat format, const std::string& adUnitId) {
  StopSequence(std::exchange(countdown_, SequenceId::None));
  openAd_->DestroyNow();
  Tell(format, [adUnitId](AdListener& listener) { listener.OnHidden(adUnitId); });
}

void LocalAds::CreateBanner(const std::string& /*adUnitId*/, Color background) {
  if (banner_) return;
  const auto height = static_cast<float>(BannerHeight(Application::Device(), IsTablet()));
  banner_ = AddHouseBanner(node(), height, background);
  // Under an open ad.
  banner_->SetSiblingIndex(0);
  UpdateBanner();
}

void LocalAds::HideBanner() {
  if (std::exchange(bannerWanted_, false)) Record("hide", {{"format", FormatName(AdFormat::Banner)}});
  UpdateBanner();
}

// Without an ad the banner is only its background.
void LocalAds::UpdateBanner() {
  if (!banner_) return;
  banner_->SetActive(bannerWanted_);
  banner_->Child(0).SetActive(IsLoaded(AdFormat::Banner));
}

void LocalAds::Tell(AdFormat format, std::function<void(AdListener&)> news) {
  Answer([listener = slots_[format].listener, news = std::move(news)] {
    if (listener) news(*listener);
  });
}
