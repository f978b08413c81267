// Events that wait in memory, in the order in which they were raised, for a service that has yet to start or
// for the player's first answer on consent.
#pragma once

#include <cstddef>
#include <deque>
#include <utility>

// What one service holds at most, however long it takes to start or the player takes to answer: far more than
// a launch raises before every service is up. Later ones are lost.
inline constexpr std::size_t kMaxHeldEvents = 100;

template <class Event>
class HeldEvents {
 public:
  void Hold(Event event) {
    if (events_.size() < kMaxHeldEvents) events_.push_back(std::move(event));
  }

  // Hands each held event over once, in order. What the delivery holds again waits for the next release.
  template <class Deliver>
  void Release(Deliver&& deliver) {
    for (Event& event : std::exchange(events_, {})) deliver(std::move(event));
  }

  void Drop() { events_.clear(); }
  std::size_t size() const { return events_.size(); }

 private:
  std::deque<Event> events_;
};
