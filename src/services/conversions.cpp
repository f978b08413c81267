// DeltaDNAHandler: narrowing a double without overflow.
#include <algorithm>
#include <cmath>
#include <limits>

#include "services/delta_dna_handler.h"

int DeltaDNAHandler::ConvertToInt(double value) {
  using Limits = std::numeric_limits<int>;
  if (std::isnan(value)) return 0;
  return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

std::int64_t DeltaDNAHandler::ConvertToLong(double value) {
  using Limits = std::numeric_limits<std::int64_t>;
  // The largest integer is no double, so clamping to it would round up and overflow.
  constexpr double kTwoToThe63 = 0x1p63;
  if (std::isnan(value)) return 0;
  if (value >= kTwoToThe63) return Limits::max();
  if (value <= -kTwoToThe63) return Limits::min();
  return static_cast<std::int64_t>(value);
}

float DeltaDNAHandler::ConvertToFloat(double value) {
  using Limits = std::numeric_limits<float>;
  if (std::isnan(value)) return 0;
  return static_cast<float>(std::clamp<double>(value, Limits::lowest(), Limits::max()));
}
