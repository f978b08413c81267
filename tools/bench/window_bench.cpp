// What the real window costs: at rest, through back-to-back shifts and through a service in the kitchen. Each
// moving scene is measured twice, drawing only what changes and drawing every frame whole. It needs a
// display.
#include <benchmark/benchmark.h>

#include <ctime>

#include "bench/disk_game.h"
#include "core/master.h"
#include "minigames/cooking/cooking_game_manager.h"
#include "minigames/cooking/cooking_tutorial.h"
#include "minigames/cooking/dishes.h"
#include "minigames/cooking/meal_layout.h"
#include "platform/desktop/desktop_host.h"
#include "platform/desktop/window.h"
#include "ui/choose_box.h"
#include "ui/ui_handler.h"

namespace {

constexpr float kSettlingSeconds = 6;
constexpr float kMeasuredSeconds = 10;
// How long a cook's hand takes from one tap to the next.
constexpr float kTapSeconds = 0.25f;

enum class Scene { AtRest, Working, Cooking };

// Its calendar runs from the moment at which the sample life was saved, a Saturday noon, when the kitchen
// is open.
class BenchHost : public DesktopHost {
 public:
  using DesktopHost::DesktopHost;

  DateTime UtcNow() const override {
    static const DateTime kLaunch = *DateTime::FromIso(kDefaultLaunchTime);
    return {(kLaunch + TimeSpan::FromSeconds(RealSeconds())).ticks, DateTime::Kind::Utc};
  }
};

void Click(const std::string& path) {
  Node* node = Application::SceneRoot().Find(path);
  if (auto* button = dynamic_cast<Button*>(ControlFor(node))) button->Click();
}

// Sets the scene, plays it, counts the frames that are drawn, and ends the game when it has measured.
class Meter : public Component {
 public:
  Meter(benchmark::State& state, const Window& window, Scene scene)
      : state_(state), window_(window), scene_(scene) {}

 private:
  void OnStart() override { StartSequence(Measure()); }

  void OnFrame() override {
    if (scene_ != Scene::Working || !Master::instance || Master::instance->ui->IsInvoking("ProgressWork"))
      return;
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
    if (scene_ == Scene::Cooking) {
      Settings::SetInt(CookingTutorial::FIRST_TIME_KEY, 0);
      ActionTable::Run(Action("CookingGameManager.Open"));
      StartSequence(Cook());
    } else {
      ActionTable::Run(Action("UIHandler.OpenMenu", "Work"));
    }
    co_await Seconds(kSettlingSeconds);

    const std::uint64_t redrawsBefore = window_.redraws();
    const std::clock_t start = std::clock();
    co_await Seconds(kMeasuredSeconds);
    const double cpuSeconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
    state_.counters["percentOfCore"] = 100 * cpuSeconds / kMeasuredSeconds;
    state_.counters["redrawsPerSecond"] =
        static_cast<double>(window_.redraws() - redrawsBefore) / kMeasuredSeconds;
    Application::Quit();
  }

  // Makes each dish that the customer waits for, as a player would, and serves it.
  static Sequence Cook() {
    for (;;) {
      CookingGameManager& kitchen = *CookingGameManager::instance;
      const DishData* dish = nullptr;
      for (const Handle<TargetDish>& slot : kitchen.currentTargetDishes) {
        if (!slot->isComplete) dish = slot->dishData;
      }
      if (dish == nullptr || !kitchen.currentLayout) {
        co_await Seconds(kTapSeconds);
        continue;
      }
      for (const auto& group : dish->ingredients) {
        for (const IngredientData* ingredient : group.ingredients) {
          const Location* cooker = kitchen.GetAvailableLocation(ingredient->locations.front(), ingredient);
          Click(kitchen.currentLayout->FindIngredientButton(ingredient).node().Path());
          co_await Seconds(kTapSeconds);
          if (ingredient->locations.size() == 1 || cooker == nullptr) continue;
          co_await Seconds(ingredient->locations.front()->prepareTime);
          Click(cooker->node().name() + "Food");
          co_await Seconds(kTapSeconds);
        }
      }
      Click("plate1Food");
      co_await Seconds(kTapSeconds);
    }
  }

  benchmark::State& state_;
  const Window& window_;
  Scene scene_;
};

void InWindow(benchmark::State& state, Scene scene, bool drawsWhole) try {
  const LifeFolder folder(Life::MidGameAtRest);
  DiskFolder data(folder.path());
  BenchHost host(data, ContentFolder(), "en-US", false);
  Window window(host);
  window.SetDrawsWhole(drawsWhole);
  DesktopShell shell(host.Device().productName);
  App app(host, {});
  Application::PersistentRoot().AddChild("meter").Add<Meter>(state, window, scene);
  for ([[maybe_unused]] auto round : state) window.Run(app.runtime(), shell);
} catch (const std::exception& exception) {
  state.SkipWithError(exception.what());
}
BENCHMARK_CAPTURE(InWindow, AtRest, Scene::AtRest, false)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(InWindow, Working, Scene::Working, false)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(InWindow, WorkingFull, Scene::Working, true)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(InWindow, Cooking, Scene::Cooking, false)->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(InWindow, CookingFull, Scene::Cooking, true)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
