/*
 * Lets a quick series of clicks move an event to the present. The new times go to the settings
 * store and from there into the event, both right after the clicks and whenever a button is
 * constructed, so they hold after a restart. Without stored times the event keeps its own.
 */
#include "minigames/liveops/event_debug_button.h"

namespace Liveops {
namespace {

constexpr const char* kCountdownKey = "EventCountdownOverride";
constexpr const char* kStartKey = "EventStartOverride";
constexpr const char* kEndKey = "EventEndOverride";
constexpr double kSecondsToStart = 10;
constexpr double kSecondsToEnd = 15 * 60;

void StoreOverride(const char* key, SerializableDateTime time) {
  PlayerPrefsDateTime::SetDateTime(key, time);
}

}  // namespace

EventDebugButton::EventDebugButton(EventBase& event) : event_(&event) { SyncEventTime(); }

void EventDebugButton::OnClick() {
  const auto now = static_cast<float>(Time::Real());
  // Too long a pause starts the count afresh, with this click as the first.
  if (now > timeLastClick_ + maxTimeBetweenClicks) clickIndex_ = 0;
  timeLastClick_ = now;
  // Tested for equality, so more clicks in the same series do not move the times again.
  if (++clickIndex_ == clicksNeeded) OverrideEventTime();
}

void EventDebugButton::OverrideEventTime() {
  const DateTime now = EventBase::Now();
  // The countdown begins at once, the event starts after 10 seconds and ends 900 seconds from now,
  // so it runs for 890.
  StoreOverride(kCountdownKey, now);
  StoreOverride(kStartKey, now + TimeSpan::FromSeconds(kSecondsToStart));
  StoreOverride(kEndKey, now + TimeSpan::FromSeconds(kSecondsToEnd));
  SyncEventTime();
}

void EventDebugButton::SyncEventTime() {
  const DateTime start = eventStartOverride();
  // Must precede the write to startTime, because the fallback for the countdown is computed from
  // the event's old start and duration.
  event_->countdownDuration = start - DateTime(eventCountdownOverride());
  event_->startTime = start;
  event_->endTime = eventEndOverride();
}

SerializableDateTime EventDebugButton::eventCountdownOverride() const {
  return PlayerPrefsDateTime::GetDateTime(kCountdownKey, event_->countdownTime());
}

SerializableDateTime EventDebugButton::eventStartOverride() const {
  return PlayerPrefsDateTime::GetDateTime(kStartKey, event_->startTime);
}

SerializableDateTime EventDebugButton::eventEndOverride() const {
  return PlayerPrefsDateTime::GetDateTime(kEndKey, event_->endTime);
}

}  // namespace Liveops
