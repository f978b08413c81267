#include "ui/widgets/bar_sweep.h"

namespace {

// The share of its level that the bar has lost at mid-sweep.
constexpr float kDip = 0.5f;

}  // namespace

Sequence SweepBar(Handle<Image> bar, float level, float seconds) {
  if (seconds == 0) co_return;
  float elapsed = 0;
  for (float progress = 0; bar && progress < 1;) {
    bar->SetFill(level * (1 - PingPong(progress, kDip)));
    elapsed += Time::Delta();
    progress = Clamp01(elapsed / seconds);
    co_await EndOfFrame();
  }
}
