// What the real window costs on the work screen, at rest and through shifts. It needs a display.
#include <benchmark/benchmark.h>

#include <ctime>

#include "bench/disk_game.h"
#include "core/master.h"
#include "platform/desktop/desktop_host.h"
#include "platform/desktop/window.h"
#include "ui/choose_box.h"
#include "ui/ui_handler.h"

namespace {

constexpr float kSettlingSeconds = 6;
constexpr float kMeasuredSeconds = 10;

// Sets the scene, counts the frames that are drawn, and ends the game when it has measured.
class Meter : public Component {
 public:
  Meter(benchmark::State& state, bool works) : state_(state), works_(works) {}

 private:
  void OnStart() override { StartSequence(Measure()); }
  void PaintSelf(Painter& /*painter*/, const PaintArea& /*area*/) const override { ++redraws_; }

  void OnFrame() override {
    if (!works_ || !Master::instance || Master::instance->ui->IsInvoking("ProgressWork")) return;
    Master& master = *Master::instance;
    for (Orvia::Stat* stat : {&master.hp, &master.energy, &master.hunger})
      stat->currentValue = stat->maxValue;
    master.ui->chooseBox->Close();
    master.Work();
  }

  Sequence Measure() {
    while (!Master::instance) co_await NextFrame();
    co_await Seconds(1);
    Master::RandomEventsUpdate = false;
    Master::instance->ui->chooseBox->Close();
    ActionTable::Run(Action("UIHandler.OpenMenu", "Work"));
    co_await Seconds(kSettlingSeconds);

    redraws_ = 0;
    const std::clock_t start = std::clock();
    co_await Seconds(kMeasuredSeconds);
    const double cpuSeconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    state_.counters["percentOfCore"] = 100 * cpuSeconds / kMeasuredSeconds;
    state_.counters["redrawsPerSecond"] = static_cast<float>(redraws_) / kMeasuredSeconds;
    Application::Quit();
  }

  benchmark::State& state_;
  bool works_;
  mutable int redraws_ = 0;
};

void InWindow(benchmark::State& state, bool works) try {
  const LifeFolder folder(Life::MidGameAtRest);
  DiskFolder data(folder.path());
  DesktopHost host(data, ContentFolder(), "en-US", false);
  Window window(host);
  DesktopShell shell(host.Device().productName);
  App app(host, {});
  Application::PersistentRoot().AddChild("meter").Add<Meter>(state, works);
  for ([[maybe_unused]] auto round : state) window.Run(app.runtime(), shell);
} catch (const std::exception& exception) {
  state.SkipWithError(exception.what());
}
BENCHMARK_CAPTURE(InWindow, AtRest, false)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(InWindow, Working, true)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
