// How long the game takes to launch, to idle and to draw.
#include <benchmark/benchmark.h>

#include "platform/desktop/offscreen.h"
#include "support/test_game.h"

namespace {

constexpr double kHourSeconds = 3600;

void LaunchToFirstDrawnFrame(benchmark::State& state) {
  for ([[maybe_unused]] auto round : state) {
    TestGame game;
    Offscreen(game.host()).Draw(game.runtime());
  }
}
BENCHMARK(LaunchToFirstDrawnFrame)->Unit(benchmark::kMillisecond);

void IdleForAnHour(benchmark::State& state) {
  TestGame game;
  for ([[maybe_unused]] auto round : state) game.Wait(kHourSeconds);
}
BENCHMARK(IdleForAnHour)->Unit(benchmark::kMillisecond);

void Redraw(benchmark::State& state) {
  TestGame game;
  Offscreen screen(game.host());
  for ([[maybe_unused]] auto round : state) screen.Draw(game.runtime());
}
BENCHMARK(Redraw)->Unit(benchmark::kMillisecond);

}  // namespace
