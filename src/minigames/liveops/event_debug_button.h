// Ten quick taps move an event's schedule to the present, for this launch and those that follow.
#pragma once

#include <limits>

#include "minigames/liveops/event.h"
#include "minigames/liveops/event_times.h"

namespace Liveops {

class EventDebugButton : public Component {
 public:
  // Puts the stored overrides, if there are any, in place of the event's schedule.
  explicit EventDebugButton(EventBase& event);

  void OnClick();
  void OverrideEventTime();
  void SyncEventTime();

  SerializableDateTime eventCountdownOverride() const;
  SerializableDateTime eventStartOverride() const;
  SerializableDateTime eventEndOverride() const;

  int clicksNeeded = 10;
  // Seconds.
  float maxTimeBetweenClicks = 0.5f;

 private:
  EventBase* event_;
  int clickIndex_ = 0;
  // Real time, in seconds.
  float timeLastClick_ = std::numeric_limits<float>::lowest();
};

}  // namespace Liveops
