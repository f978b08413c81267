// What the three wrappers of the ads front share: loading, showing, and routing the SDK's callbacks to the
// request of the ad on screen.
#pragma once

#include <functional>
#include <string>

#include "monetization/show_ad_request.h"
#include "platform/engine/engine.h"
#include "platform/sdk/ads.h"

struct LoadAdRequest {
  std::function<void(const std::string& adUnitId)> OnLoaded;
  std::function<void(const std::string& adUnitId, int errorCode)> OnLoadFailed;
};

class BaseAdType : public AdListener {
 public:
  // The error code of an ad that the kit itself will not show.
  static constexpr int kNotReady = -1;
  // As the level of a Show: the request keeps its own.
  static constexpr int kKeepLevel = -1;

 protected:
  // `eventPrefix` begins the names of the kit's events; a wrapper without one sends none.
  BaseAdType(AdFormat format, std::string adUnitId, std::string eventPrefix);

  // The wrapper of that type, made on first use and kept for the launch.
  template <class Wrapper>
  static Wrapper& Obtain(Handle<Wrapper>& instance, std::string nodeName) {
    if (!instance) {
      instance = Application::PersistentRoot().AddChild(std::move(nodeName)).template Add<Wrapper>();
      instance->Connect();
    }
    return *instance;
  }

  void Load(LoadAdRequest request);
  void ShowAd(ShowAdRequest request);
  virtual bool IsReady(const ShowAdRequest& request) const;
  // Runs just before the SDK is asked to show the ad.
  virtual void BeforeShow() {}
  // Sends the kit's event of that step, if the request on screen asks for analytics.
  void Report(const std::string& step, Params more = {}) const;
  // Logs an error when there is none.
  bool HasAdUnitId() const;

  void OnLoaded(const std::string& adUnitId) override;
  void OnLoadFailed(const std::string& adUnitId, int errorCode) override;
  void OnDisplayed(const std::string& adUnitId) override;
  void OnClicked(const std::string& adUnitId) override;
  void OnHidden(const std::string& adUnitId) override;
  void OnFailedToDisplay(const std::string& adUnitId, int errorCode) override;
  void OnReceivedReward(const std::string& adUnitId, const AdReward& reward) override;

  const std::string adUnitId_;
  ShowAdRequest showRequest_;
  // Game time of the last display, close or reward.
  double timeLastShown_ = 0;

 private:
  void Connect();
  void RequestAd();
  void Report(const ShowAdRequest& request, const std::string& name, Params more = {}) const;
  // Adds one to a total that the kit keeps across launches, and gives it.
  int Count(const std::string& total) const;

  const AdFormat format_;
  const std::string eventPrefix_;
  LoadAdRequest loadRequest_;
};
