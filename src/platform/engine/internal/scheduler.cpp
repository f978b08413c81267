/*
 * Keeps the game clock and runs the tasks that depend on it, each held by pointer in a list of its
 * kind. BeginFrame has to come first in a frame: it sets the length that RunTimers adds to the
 * clock, and the frame number that keeps sequences and tweens from moving on in the frame in which
 * they began to wait or started. RunSequences compares due times with the clock, so it reaches the
 * frame's end only after RunTimers.
 */
#include "platform/engine/internal/scheduler.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/log.h"

namespace {

// Sixty frames of 1/60 s add up to a hair less than a second, and must still reach it.
constexpr double kTolerance = 1e-6;
// Lets a frame end although a timer repeats, or starts itself again, with no delay.
constexpr double kShortestInterval = 1e-4;

// To the microsecond, so that the error of a float such as 0.008f does not add up over a repeat.
double Duration(float seconds) { return seconds > 0 ? std::round(seconds * 1e6) / 1e6 : 0; }

// Visits the live tasks that are there now, whatever the visits add.
template <class Task, class Visit>
void ForEachLive(const std::vector<std::unique_ptr<Task>>& tasks, Visit visit) {
  // A visit may add tasks and make the vector reallocate, so the loop goes by index; the task
  // itself stays put behind its pointer. A task ended by an earlier visit is skipped.
  for (std::size_t i = 0, count = tasks.size(); i < count; ++i) {
    if (tasks[i]->IsLive()) visit(*tasks[i]);
  }
}

// The ended tasks go only once the list is whole again, because what they hold may start others as it goes.
template <class Task>
void DropEndedOf(std::vector<std::unique_ptr<Task>>& tasks) {
  std::vector<std::unique_ptr<Task>> dropped;
  for (std::unique_ptr<Task>& task : tasks) {
    if (!task->IsLive()) dropped.push_back(std::move(task));
  }
  // The moves left null pointers behind. The tasks themselves are freed when dropped goes out of
  // scope, after this.
  if (!dropped.empty()) std::erase(tasks, nullptr);
}

}  // namespace

void Scheduler::BeginFrame(double seconds) {
  // A NaN, infinite or negative length counts as 0, so the clock never runs backwards.
  frameSeconds_ = std::isfinite(seconds) && seconds > 0 ? seconds : 0;
  ++frame_;
}

void Scheduler::DropEnded() {
  DropEndedOf(timers_);
  DropEndedOf(routines_);
  DropEndedOf(motions_);
}

double Scheduler::SecondsUntilDue() const {
  double due = kNever;
  ForEachLive(timers_, [&](const Timer& timer) { due = std::min(due, timer.due); });
  ForEachLive(routines_, [&](const Routine& routine) { due = std::min(due, routine.due); });
  ForEachLive(motions_, [&](const Motion&) { due = now_; });
  return std::max(due - now_, 0.0);
}

// --- Timed calls ---

void Scheduler::AddTimer(const Object& owner, std::string_view name, float delay, std::optional<float> period,
                         std::function<void()> call) {
  const double due = now_ + std::max(Duration(delay), runningTimers_ ? kShortestInterval : 0);
  auto timer = std::make_unique<Timer>();
  timer->owner = owner;
  timer->name = name;
  timer->due = due;
  timer->call = std::move(call);
  if (period) timer->period = std::max(Duration(*period), kShortestInterval);
  timers_.push_back(std::move(timer));
  earliestTimer_ = std::min(earliestTimer_, due);
}

void Scheduler::CancelTimers(const Object& owner, std::string_view name) {
  for (const auto& timer : timers_) {
    // This can leave earliestTimer_ too early, which costs one search: FindNextTimer sets it
    // afresh.
    if (timer->BelongsTo(owner) && timer->name == name) timer->ended = true;
  }
}

bool Scheduler::HasTimer(const Object& owner, std::string_view name) const {
  return std::any_of(timers_.begin(), timers_.end(),
                     [&](const auto& timer) { return timer->BelongsTo(owner) && timer->name == name; });
}

// Of timers that are due together, the one that was started first.
Scheduler::Timer* Scheduler::FindNextTimer() {
  DropEndedOf(timers_);
  Timer* next = nullptr;
  ForEachLive(timers_, [&](Timer& timer) {
    // With dues of 1.0000005 and then 1.0 in the list, the first stays chosen, as 1.0 is not below
    // 0.9999995.
    if (next == nullptr || timer.due < next->due - kTolerance) next = &timer;
  });
  earliestTimer_ = next != nullptr ? next->due : kNever;
  return next;
}

void Scheduler::RunTimers() {
  const double frameEnd = now_ + frameSeconds_;
  runningTimers_ = true;
  while (earliestTimer_ <= frameEnd + kTolerance) {
    Timer* timer = FindNextTimer();
    // The timer behind the old value may have been cancelled. With none left the value is
    // infinite, so this also keeps a null timer from being used.
    if (earliestTimer_ > frameEnd + kTolerance) break;
    // The tolerance can pick a timer slightly before the clock or past the frame's end.
    now_ = std::clamp(timer->due, now_, frameEnd);
    // Set before the call, so that the call can cancel its own repeat, or start a timer of the
    // same name and find only that one.
    timer->ended = !timer->period;
    // Counted from the due time, not the clock: due at 1.0 with a period of 0.25, a frame from 0.9
    // to 1.6 calls at 1.0, 1.25 and 1.5.
    timer->due += timer->period.value_or(0);
    Guarded(timer->call);
  }
  runningTimers_ = false;
  now_ = frameEnd;
}

// --- Sequences ---

SequenceId Scheduler::AddSequence(const Object& owner, Sequence sequence) {
  if (!owner.IsAlive()) return SequenceId::None;
  const SequenceId id{++sequencesStarted_};
  routines_.push_back(std::make_unique<Routine>(Routine{{owner}, id, std::move(sequence)}));
  // The first step runs before the caller has the id.
  Step(*routines_.back());
  return id;
}

void Scheduler::StopSequence(SequenceId id) {
  for (const auto& routine : routines_) {
    if (routine->id == id) routine->ended = true;
  }
}

void Scheduler::Step(Routine& routine) const {
  bool waits = false;
  // If the step throws, waits is still false, and the sequence ends once Guarded returns.
  Guarded([&] { waits = routine.sequence.Step(); });
  if (!waits) {
    routine.ended = true;
    return;
  }
  routine.due = now_ + Duration(routine.sequence.wait().seconds);
  routine.waitingSinceFrame = frame_;
}

void Scheduler::RunSequences() {
  ForEachLive(routines_, [this](Routine& routine) {
    // A wait of 0 seconds is due at once, but the frame check holds it until the next frame.
    if (routine.WaitsForEndOfFrame() || routine.waitingSinceFrame == frame_) return;
    if (routine.due <= now_ + kTolerance) Step(routine);
  });
}

void Scheduler::RunEndOfFrame() {
  ForEachLive(routines_, [this](Routine& routine) {
    if (routine.WaitsForEndOfFrame()) Step(routine);
  });
}

// --- Tweens ---

void Scheduler::AddTween(const Object& owner, float seconds, std::function<void(float)> apply,
                         std::function<void()> onComplete) {
  motions_.push_back(std::make_unique<Motion>(
      Motion{{owner}, Duration(seconds), std::move(apply), std::move(onComplete), frame_}));
}

void Scheduler::StopTweens(const Object& owner) {
  for (const auto& motion : motions_) {
    if (motion->BelongsTo(owner)) motion->ended = true;
  }
}

void Scheduler::RunTweens() {
  ForEachLive(motions_, [this](Motion& motion) {
    if (motion.startFrame != frame_) Advance(motion);
  });
}

void Scheduler::Advance(Motion& motion) const {
  motion.elapsed += frameSeconds_;
  const bool complete = motion.elapsed + kTolerance >= motion.seconds;
  // A tween of 0 seconds is complete on its first advance, so it gets 1 and the division is not
  // reached.
  Guarded([&] { motion.apply(complete ? 1 : static_cast<float>(motion.elapsed / motion.seconds)); });
  // The apply call may have stopped the tween or ended its owner; onComplete is then left out.
  if (!complete || !motion.IsLive()) return;
  motion.ended = true;
  if (motion.onComplete) Guarded(motion.onComplete);
}
