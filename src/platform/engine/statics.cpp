#include "platform/engine/statics.h"

#include <deque>

namespace {

// A deque, since a reset may be the first to reach another static, which then adds itself.
std::deque<std::function<void()>>& Resets() {
  static std::deque<std::function<void()>> resets;
  return resets;
}

}  // namespace

void OnStaticsReset(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void ResetStatics() {
  for (std::size_t i = 0, count = Resets().size(); i < count; ++i) Resets()[i]();
}
