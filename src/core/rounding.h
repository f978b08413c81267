// The game's rounding: to the nearest, halves to even.
#pragma once

#include <cmath>

inline double RoundToWhole(double value) { return std::nearbyint(value); }

// From here on a double has no fraction, and a hundred times it might overflow.
inline constexpr double kWholeNumbersFrom = 1e16;

inline double RoundToCents(double amount) {
  return std::abs(amount) < kWholeNumbersFrom ? RoundToWhole(amount * 100) / 100 : amount;
}

inline double FloorToCents(double amount) {
  return std::abs(amount) < kWholeNumbersFrom ? RoundToCents(std::floor(amount * 100) / 100) : amount;
}
