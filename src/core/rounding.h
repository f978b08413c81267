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

// An amount that is whole cents keeps them all: 0.29 is 28.999999999999996 cents in a double, and that
// shortfall, a few units of its last place, is no fraction of a cent.
inline double FloorToCents(double amount) {
  if (!(std::abs(amount) < kWholeNumbersFrom)) return amount;
  constexpr double kRoundingError = 4 * std::numeric_limits<double>::epsilon();
  const double cents = amount * 100;
  const double nearest = RoundToWhole(cents);
  const bool whole = std::abs(cents - nearest) <= kRoundingError * std::abs(cents);
  return RoundToCents((whole ? nearest : std::floor(cents)) / 100);
}

// Money stops at the largest number: an infinite amount soon makes one that is no number at all.
inline double Saturated(double amount) { return std::min(amount, std::numeric_limits<double>::max()); }

inline void AddMoney(double& total, double amount) { total = Saturated(total + amount); }
