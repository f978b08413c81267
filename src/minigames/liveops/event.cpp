#include "minigames/liveops/event.h"

namespace Liveops {

SpecialEventState EventBase::GetEventState() {
  if (!IsEnabled()) return SpecialEventState::Unknown;

  const DateTime now = Now();
  nextStartTime = startTime;
  nextEndTime = endTime;
  nextCountdownTime = countdownTime();
  // The occurrence that counts is the first whose end lies after now. The count of periods is kept from the
  // last shift until the next one.
  if (recurring && now > endTime) {
    recurCount = (now - endTime).ticks / recurringDuration.ticks + 1;
    const TimeSpan shift{recurCount * recurringDuration.ticks};
    nextStartTime = nextStartTime + shift;
    nextEndTime = nextEndTime + shift;
    nextCountdownTime = nextCountdownTime + shift;
  }

  if (now >= nextStartTime)
    return now >= nextEndTime ? SpecialEventState::Inactive : SpecialEventState::Active;
  return now >= nextCountdownTime ? SpecialEventState::Countdown : SpecialEventState::Inactive;
}

void EventBase::UpdateEventState() {
  const SpecialEventState state = GetEventState();
  if (state == currentEventState) return;
  currentEventState = state;
  OnEventStateChanged.Raise();
}

bool EventBase::IsAnnounced() const {
  return currentEventState == SpecialEventState::Active || currentEventState == SpecialEventState::Countdown;
}

const std::string& EventBase::GetFinalKey(std::string_view baseKey) const {
  const auto known = finalKeys_.find(baseKey);
  if (known != finalKeys_.end()) return known->second;
  return finalKeys_.emplace(baseKey, std::string(baseKey) + "_" + serializationKey).first->second;
}

int EventBase::GetInt(std::string_view variableKey) const {
  return Settings::GetInt(GetFinalKey(variableKey));
}

void EventBase::SetInt(std::string_view variableKey, int value) const {
  Settings::SetInt(GetFinalKey(variableKey), value);
}

void EventBase::ClaimRewards() const {
  const int score = currentScore();
  for (const auto& reward : rewards) {
    // A grant that fails must not leave the claim standing, or those before it would be paid again.
    if (reward->minScore <= score) Guarded([&] { reward->Apply(); });
  }
}

void EventBase::Reset() {
  SetCurrentScore(0);
  OnReset();
}

}  // namespace Liveops
