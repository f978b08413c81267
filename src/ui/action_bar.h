// The bar of a timed action. Fifty steps of 0.02 stay just short of 1 in single precision, so the 51st tick
// fills the bar and the 52nd completes the action.
#pragma once

#include "platform/engine/graphics.h"

inline constexpr float kActionBarStep = 0.02f;
inline constexpr float kActionTickSeconds = 0.02f;

// One tick. True, with the bar emptied, when the action is complete.
inline bool TickActionBar(Image& bar) {
  const bool full = bar.fill() >= 1;
  bar.SetFill(full ? 0 : bar.fill() + kActionBarStep);
  return full;
}
