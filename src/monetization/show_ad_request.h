// What a caller hands to the ads front to have one ad shown.
#pragma once

#include <functional>
#include <string>

#include "platform/sdk/ads.h"
#include "platform/sdk/event_params.h"

// Any callback may be left unset.
struct ShowAdRequest {
  using Callback = std::function<void(const std::string& adUnitId)>;

  // An empty placement and a negative level change nothing.
  void SetPlacement(const std::string& placement);
  void SetLevel(int level);
  bool LevelSet() const;
  // 0 when none is set.
  int GetLevel() const;

  // The kit sends its own ad events for this request.
  bool sendAnalyticsEvents = true;
  Params EventParams;
  Callback OnDisplayed;
  Callback OnClicked;
  Callback OnHidden;
  std::function<void(const std::string& adUnitId, int errorCode)> OnFailedToDisplay;
  std::function<void(const std::string& adUnitId, const AdReward& reward)> OnReceivedReward;
};
