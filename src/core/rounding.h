// The game's rounding: to the nearest, halves to even. And the ceiling of its money.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

inline double RoundToWhole(double value) { return std::nearbyint(value); }

// From here on a double has no fraction, and a hundred times it might overflow.
inline constexpr double kWholeNumbersFrom = 1e16;

inline double RoundToCents(double amount) {
  return std::abs(amount) < kWholeNumbersFrom ? RoundToWhole(amount * 100) / 100 : amount;
}

inline double FloorToCents(double amount) {
  return std::abs(amount) < kWholeNumbersFrom ? RoundToCents(std::floor(amount * 100) / 100) : amount;
}

// Money stops at the largest number: an infinite amount soon makes one that is no number at all.
inline double Saturated(double amount) { return std::min(amount, std::numeric_limits<double>::max()); }

inline void AddMoney(double& total, double amount) { total = Saturated(total + amount); }
