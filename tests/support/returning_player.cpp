/*
 * Prepares a game for a player who has been here before. The settings and the trimmed tutorial
 * must be in place before the launch, while ClearTheWay works on the live instances and so runs
 * after it.
 */
#include "support/returning_player.h"

#include <nlohmann/json.hpp>

#include "progression/daily_rewards_system.h"
#include "progression/random_events_handler.h"
#include "support/test_game.h"
#include "ui/tutorial/tutorial_controller.h"

Settings::Values ReturningPlayerSettings(DateTime /*now*/) {
  return {{"PIGGY_IAP_TUTORIAL", 1}, {"showed_promote_tut_Cashier", 1}};
}

void SkipIntroduction(HeadlessHost& host) {
  constexpr const char* kFile = "tutorial.json";
  // A test that brings its own tutorial file keeps it whole, introduction included.
  if (host.assets.contains(kFile)) return;
  nlohmann::json table = nlohmann::json::parse(host.ReadAsset(kFile).value());
  std::erase_if(
      table.at("tutorialFlows").get_ref<nlohmann::json::array_t&>(),
      [](const nlohmann::json& flow) { return flow.at("flowName") == TutorialController::kMainFlow; });
  host.assets.emplace(kFile, table.dump());
}

void ClearTheWay(TestGame& /*game*/) {
  DailyRewardsSystem::SetRewardTime();
  DailyRewardsSystem::instance->dailyRewardsMenu->Hide();

  // No draw is that low, so no life event comes by itself.
  RandomEventsHandler::instance->percentChancePerMinuteCommon = -1;
  RandomEventsHandler::instance->percentChancePerMinuteRare = -1;
}
