// A live event: a scheduled, perhaps recurring period in which the player earns a score, and the rewards
// that the score pays once the period is over.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/engine.h"

enum class SpecialEventState { Unknown, Active, Inactive, Countdown };

namespace Liveops {

class EventReward {
 public:
  static constexpr const char* LOCALIZATION_KEY_PREFIX = "LIVEOPS_REWARDS_";

  virtual ~EventReward() = default;

  virtual void Apply() const = 0;
  virtual std::string GetDescription() const = 0;

  int minScore = 0;
  Sprite icon;
};

// All of an event that does not depend on its content.
class EventBase {
 public:
  static constexpr const char* CURRENT_SCORE_KEY = "Liveops_CurrentScore";

  virtual ~EventBase() = default;

  // --- The schedule, in the device's local time ---
  static DateTime Now() { return DateTime::Now(); }
  DateTime countdownTime() const { return startTime - countdownDuration; }
  // Also finds the times of the present or next occurrence.
  SpecialEventState GetEventState();
  void UpdateEventState();
  // While the event runs or counts down.
  bool IsAnnounced() const;

  DateTime startTime;
  DateTime endTime;
  TimeSpan countdownDuration;
  bool recurring = false;
  // Positive for a recurring event.
  TimeSpan recurringDuration;

  std::int64_t recurCount = 0;
  DateTime nextStartTime;
  DateTime nextEndTime;
  DateTime nextCountdownTime;
  SpecialEventState currentEventState = SpecialEventState::Unknown;
  Signal<> OnEventStateChanged;

  // --- The progress, which lives in the settings store ---
  const std::string& GetFinalKey(std::string_view baseKey) const;
  int GetInt(std::string_view variableKey) const;
  void SetInt(std::string_view variableKey, int value) const;
  int currentScore() const { return GetInt(CURRENT_SCORE_KEY); }
  void SetCurrentScore(int score) const { SetInt(CURRENT_SCORE_KEY, score); }
  // Applies, in their authored order, the rewards that the score has reached.
  void ClaimRewards() const;
  void Reset();

  std::vector<std::unique_ptr<EventReward>> rewards;
  // Set before the first key is asked for.
  std::string serializationKey;

 protected:
  virtual bool IsEnabled() const { return true; }
  virtual void OnReset() {}

 private:
  // By base key. The progress is read in every frame, which must not allocate.
  mutable std::map<std::string, std::string, std::less<>> finalKeys_;
};

template <class T>
class Event : public EventBase {
 public:
  T data;
};

}  // namespace Liveops
