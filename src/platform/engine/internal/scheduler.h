// Game time, and what runs on it: timed calls, sequences and tweens.
//
// Ending a task only marks it. It is dropped later, while none runs, so a task may end or start any other.
#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/object.h"
#include "platform/engine/sequence.h"
#include "platform/engine/tween.h"

class Scheduler {
 public:
  double now() const { return now_; }
  double frameSeconds() const { return frameSeconds_; }

  void BeginFrame(double seconds);
  // Moves the clock through the frame, stopping at each timed call that is due.
  void RunTimers();
  void RunSequences();
  void RunTweens();
  void RunEndOfFrame();
  void DropEnded();
  // 0 while a task needs every frame; infinite when there is no task.
  double SecondsUntilDue() const;

  void AddTimer(const Object& owner, std::string_view name, float delay, std::optional<float> period,
                std::function<void()> call);
  void CancelTimers(const Object& owner, std::string_view name);
  bool HasTimer(const Object& owner, std::string_view name) const;

  SequenceId AddSequence(const Object& owner, Sequence sequence);
  void StopSequence(SequenceId id);

  void AddTween(const Object& owner, float seconds, std::function<void(float)> apply,
                std::function<void()> onComplete);
  void StopTweens(const Object& owner);

 private:
  static constexpr double kNever = std::numeric_limits<double>::infinity();

  struct Task {
    Handle<const Object> owner;
    bool ended = false;

    bool IsLive() const { return !ended && owner; }
    bool BelongsTo(const Object& object) const { return !ended && owner.Get() == &object; }
  };
  struct Timer : Task {
    std::string name;
    double due;
    std::optional<double> period;
    std::function<void()> call;
  };
  struct Routine : Task {
    SequenceId id;
    Sequence sequence;
    double due = 0;
    std::uint64_t waitingSinceFrame = 0;

    bool WaitsForEndOfFrame() const { return sequence.wait().until == Wait::Until::EndOfFrame; }
  };
  struct Motion : Task {
    double seconds;
    std::function<void(float)> apply;
    std::function<void()> onComplete;
    std::uint64_t startFrame;
    double elapsed = 0;
  };

  Timer* FindNextTimer();
  void Step(Routine& routine) const;
  void Advance(Motion& motion) const;

  double now_ = 0;
  double frameSeconds_ = 0;
  std::uint64_t frame_ = 0;
  // No timer is due before this.
  double earliestTimer_ = kNever;
  bool runningTimers_ = false;
  std::uint64_t sequencesStarted_ = 0;
  std::vector<std::unique_ptr<Timer>> timers_;
  std::vector<std::unique_ptr<Routine>> routines_;
  std::vector<std::unique_ptr<Motion>> motions_;
};
