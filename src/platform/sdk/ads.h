// The ads mediation service: banner, interstitial and rewarded ads, the remote variables, and whether the
// player has to be asked for consent. It answers on a later frame, never from within a request.
#pragma once

#include <functional>
#include <string>

#include "platform/engine/device.h"
#include "platform/engine/graphics.h"
#include "platform/sdk/event_params.h"

enum class AdFormat { Banner, Interstitial, Rewarded };

struct AdReward {
  std::string label;
  int amount = 0;
};

// Hears of the ads of one format. For a banner, displayed and hidden mean expanded and collapsed.
class AdListener : public Component {
 public:
  virtual void OnLoaded(const std::string& adUnitId) = 0;
  virtual void OnLoadFailed(const std::string& adUnitId, int errorCode) = 0;
  virtual void OnDisplayed(const std::string& adUnitId) = 0;
  virtual void OnClicked(const std::string& adUnitId) = 0;
  virtual void OnHidden(const std::string& adUnitId) = 0;
  virtual void OnFailedToDisplay(const std::string& adUnitId, int errorCode) = 0;
  virtual void OnReceivedReward(const std::string& adUnitId, const AdReward& reward) = 0;
};

class Ads {
 public:
  enum class ConsentDialogState { Unknown, Applies, DoesNotApply };

  virtual ~Ads() = default;

  virtual void Initialize(std::function<void()> done) = 0;
  virtual bool IsTablet() const = 0;
  // These three are for after the initialisation.
  virtual ConsentDialogState ConsentState() const = 0;
  // Empty for a variable that is not set.
  virtual std::string RemoteVariable(const std::string& name) const = 0;
  virtual void TrackEvent(std::string name, Params params) = 0;

  // One listener for each format.
  virtual void SetListener(AdFormat format, AdListener& listener) = 0;
  virtual void Load(AdFormat format, const std::string& adUnitId) = 0;
  virtual bool IsLoaded(AdFormat format) const = 0;
  // A banner stays until it is hidden; the player closes the other two.
  virtual void Show(AdFormat format, const std::string& adUnitId) = 0;
  // At the bottom centre of the screen.
  virtual void CreateBanner(const std::string& adUnitId, Color background) = 0;
  virtual void HideBanner() = 0;
};

// The height of the banner on that device, in pixels.
int BannerHeight(const DeviceFacts& device, bool tablet);
