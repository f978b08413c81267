// The publisher kit's ads front: one wrapper for each kind of ad. An ad that it will not show reaches the
// request as a failed display; while the consent prompt is open it shows nothing and calls nothing back.
#pragma once

#include "monetization/base_ad_type.h"
#include "monetization/show_ad_request.h"

class RewardedAd : public BaseAdType {
 public:
  RewardedAd();

  static void Preload(LoadAdRequest request = {});
  static void Show(ShowAdRequest request, int level = kKeepLevel);
  // False until something has made the wrapper.
  static bool IsAdReady();
  static double TimeLastShown();

 private:
  static RewardedAd& Instance();

  inline static Handle<RewardedAd> instance_;
};

class Interstitial : public BaseAdType {
 public:
  // Times are in seconds.
  struct Pacing {
    float MinInterstitialInterval = 0;
    float RewardVideoInterstitialTimer = 0;
    // Counted from the installation.
    float InterstitialStartTimer = 0;
    int InterstitialStartLevel = 0;

    friend void Members(auto& visit, Pacing& pacing) {
      visit("interstitialTimer", pacing.MinInterstitialInterval);
      visit("rvInterstitialTimer", pacing.RewardVideoInterstitialTimer);
      visit("interstitialStartTimer", pacing.InterstitialStartTimer);
      visit("interstitialStartLevel", pacing.InterstitialStartLevel);
    }
  };

  Interstitial();

  static void Preload(LoadAdRequest request = {});
  static void Show(ShowAdRequest request, int level = kKeepLevel);

 private:
  static Interstitial& Instance();
  bool IsReady(const ShowAdRequest& request) const override;
  void BeforeShow() override;

  inline static Handle<Interstitial> instance_;
  Pacing pacing_;
};

class Banner : public BaseAdType {
 public:
  inline static PerLaunch<bool> BannersDisabled{false};
  inline static PerLaunch<bool> IsShowing{false};
  inline static PerLaunch<bool> Created{false};

  Banner();

  static void Create();
  static void Show(ShowAdRequest request);
  static void Hide();

 private:
  static Banner& Instance();
  void OnCreate() override;
  bool IsReady(const ShowAdRequest& /*request*/) const override { return true; }
  void BeforeShow() override;
  void OnLoaded(const std::string& adUnitId) override;

  inline static Handle<Banner> instance_;
  bool hiddenByPrompt_ = false;
};
