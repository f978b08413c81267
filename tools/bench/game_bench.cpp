// How long the game takes to idle and to draw. The CPU column counts user and system time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <ctime>

#include "bench/screens.h"
#include "platform/desktop/offscreen.h"

namespace {

constexpr double kHourSeconds = 3600;
constexpr int kRedraws = 200;

// With its saves, its settings and its journal. The two folders differ by what the disk costs.
void IdleForAnHour(benchmark::State& state, const std::filesystem::path& parent) {
  const LifeFolder folder(Life::MidGame, parent);
  DiskGame game(folder.path());
  for ([[maybe_unused]] auto round : state) game.Wait(kHourSeconds);
}
BENCHMARK_CAPTURE(IdleForAnHour, OnDisk, ProgramFolder())->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(IdleForAnHour, InMemory, kFolderInMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

double MillisecondsToDraw(Offscreen& screen, DiskGame& game, int times) {
  const std::clock_t start = std::clock();
  for (int i = 0; i < times; ++i) screen.DrawWhole(game.runtime());
  return 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC / times;
}

// The time is the worst screen's, in CPU, and the counters give each screen's. The first drawing of a screen,
// which rasterises its pictures and texts, is no redraw: `worstFirstMs` is the longest of those.
void Redraw(benchmark::State& state) {
  const LifeFolder folder(Life::MidGame);
  for ([[maybe_unused]] auto round : state) {
    double worst = 0;
    double worstFirst = 0;
    for (const BusyScreen& busy : BusyScreens()) {
      DiskGame game(folder.path());
      Offscreen screen(game.host());
      screen.Draw(game.runtime());
      busy.Open(game);
      worstFirst = std::max(worstFirst, MillisecondsToDraw(screen, game, 1));
      const double redraw = state.counters[busy.name] = MillisecondsToDraw(screen, game, kRedraws);
      if (redraw > worst) state.SetLabel(busy.name);
      worst = std::max(worst, redraw);
    }
    state.counters["worstFirstMs"] = worstFirst;
    state.SetIterationTime(worst / 1000);
  }
}
BENCHMARK(Redraw)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
