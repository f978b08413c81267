// The offline ads service. Its ads are house cards, and services.json gives its answers: "ads", "consent" and
// "remote".
#pragma once

#include <map>

#include "platform/local/stand_in.h"
#include "platform/sdk/ads.h"

class LocalAds : public StandIn, public Ads {
 public:
  explicit LocalAds(const StandInContext& context);

  void Initialize(std::function<void()> done) override;
  bool IsTablet() const override { return false; }
  ConsentDialogState ConsentState() const override { return consent_; }
  std::string RemoteVariable(const std::string& name) const override;
  void TrackEvent(std::string name, Params params) override;

  void SetListener(AdFormat format, AdListener& listener) override { slots_[format].listener = listener; }
  void Load(AdFormat format, const std::string& adUnitId) override;
  bool IsLoaded(AdFormat format) const override;
  void Show(AdFormat format, const std::string& adUnitId) override;
  void CreateBanner(const std::string& adUnitId, Color background) override;
  void HideBanner() override;

 private:
  struct Slot {
    Handle<AdListener> listener;
    bool loading = false;
    bool loaded = false;
  };

  Sequence FinishLoading(AdFormat format, std::string adUnitId);
  Sequence CountDown(Handle<Text> status, std::string adUnitId);
  void OpenAd(AdFormat format, const std::string& adUnitId);
  void CloseAd(AdFormat format, const std::string& adUnitId);
  void UpdateBanner();
  // Tells the listener of that format on the next frame.
  void Tell(AdFormat format, std::function<void(AdListener&)> news);

  ConsentDialogState consent_;
  std::string behaviour_;
  std::map<std::string, std::string> remote_;
  bool initialized_ = false;
  std::map<AdFormat, Slot> slots_;

  bool bannerWanted_ = false;
  Handle<Node> banner_;
  Handle<Node> openAd_;
  SequenceId countdown_ = SequenceId::None;
  int adsShown_ = 0;
};
