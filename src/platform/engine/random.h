// The game's one random source. The same seed gives the same draws on every machine.
#pragma once

#include <cstdint>
#include <deque>
#include <iterator>

class Random {
 public:
  static void Seed(std::uint64_t seed);
  // In [0, 1], both ends included.
  static float Value();
  // From `min` to `max`, both included.
  static float Range(float min, float max);
  // From `min` to `end` - 1; `min` when that range is empty.
  static int Range(int min, int end);

  // Throws for an empty list.
  template <class List>
  static auto& Pick(List& list) {
    return list.at(Range(0, static_cast<int>(std::size(list))));
  }

  template <class List>
  static auto* PickOrNone(List& list) {
    return list.empty() ? nullptr : &Pick(list);
  }

  // The next draws of Value() give these, so that a test can reach a chosen outcome.
  static void Script(std::deque<float> values);
};
