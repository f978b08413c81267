// The amounts through which the buttons for buying and for eating cycle.
#pragma once

inline constexpr int kMaxAmount = -1;

// 1, 10, as many as possible, and 1 again.
constexpr int NextAmount(int amount) {
  if (amount == 1) return 10;
  return amount == 10 ? kMaxAmount : 1;
}
