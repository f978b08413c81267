// The game scene, built step by step.
#include <algorithm>
#include <memory>
#include <optional>

#include "scene/scenes.h"
#include "scene/screens.h"
#include "scene/stage.h"

namespace {

// Also the order in which the controllers start, and in which panels lie over one another.
constexpr std::array kSteps{
    BuildFrame,         BuildOverlays,       BuildNewLife,      BuildServices,     BuildTutorial,
    BuildWorkScreens,   BuildSchoolScreen,   BuildStoreScreen,  BuildHomeScreen,   BuildBankScreen,
    BuildTownScreen,    BuildBusinessScreen, BuildStocksScreen, BuildCasinoScreen, BuildPrestigeScreen,
    BuildProfileScreen, BuildAchievements,   BuildAvatars,      BuildRandomEvents, BuildAds,
    BuildShopScreen,    BuildMissions,       BuildCooking,      BuildOptions,      BuildDailyRewards,
};

// So that the loading bar moves in a few strides, and not for a frame with every small step.
constexpr std::size_t kStepsPerFrame = 5;

auto FindMenu(UIHandler& ui, const std::string& name) {
  return std::find_if(ui.menuObjects.begin(), ui.menuObjects.end(),
                      [&](const Handle<Menu>& menu) { return menu->name() == name; });
}

void Finish(Stage& stage) {
  UIHandler& ui = stage.ui;
  ui.defaultMenu = *FindMenu(ui, "Home");
  std::swap(*FindMenu(ui, "Bookshelf"), ui.menuObjects.at(UIHandler::kBookshelfMenuIndex));
  stage.content.Finish();
}

}  // namespace

void RegisterGameScene() {
  const auto stage = std::make_shared<std::optional<Stage>>();
  std::vector<SceneStep> steps{[stage](Node& root) { stage->emplace(root); }};
  for (std::size_t first = 0; first < kSteps.size(); first += kStepsPerFrame) {
    steps.emplace_back([stage, first](Node&) {
      const std::size_t end = std::min(first + kStepsPerFrame, kSteps.size());
      for (std::size_t i = first; i < end; ++i) kSteps.at(i)(stage->value());
    });
  }
  steps.emplace_back([stage](Node&) {
    Finish(stage->value());
    stage->reset();
  });
  Scenes::Register(kGameScene, std::move(steps));
}
