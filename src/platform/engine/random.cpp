/*
 * Takes its draws from one seeded 64-bit generator, except that Value() first uses up any scripted
 * numbers; both Range() functions pass these by.
 */
#include "platform/engine/random.h"

#include <random>

#include "platform/engine/geometry.h"
#include "platform/engine/statics.h"

namespace {

// The standard fixes this generator's output, but not that of its distributions, so none is used.
PerLaunch<std::mt19937_64> generator;
PerLaunch<std::deque<float>> scripted;

float DrawShare() {
  constexpr unsigned kBits = 24;
  // 24 bits fit a float exactly, and dividing by the largest such number makes 1 reachable.
  return static_cast<float>((*generator)() >> (64 - kBits)) / ((1U << kBits) - 1);
}

}  // namespace

void Random::Seed(std::uint64_t seed) { generator->seed(seed); }

float Random::Value() {
  if (scripted->empty()) return DrawShare();
  const float value = scripted->front();
  scripted->pop_front();
  return value;
}

float Random::Range(float min, float max) { return Lerp(min, max, DrawShare()); }

int Random::Range(int min, int end) {
  if (end <= min) return min;
  // Widened first, since the span of two ints can exceed an int. From 3 to 7 the count is 4, and a
  // draw of 10 gives 5.
  const auto count = static_cast<std::uint64_t>(std::int64_t{end} - min);
  return static_cast<int>(min + static_cast<std::int64_t>((*generator)() % count));
}

void Random::Script(std::deque<float> values) { scripted = std::move(values); }
