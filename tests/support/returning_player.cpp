#include "support/returning_player.h"

#include "progression/daily_rewards_system.h"
#include "progression/random_events_handler.h"
#include "support/test_game.h"

Settings::Values ReturningPlayerSettings(DateTime /*now*/) { return {}; }

void ClearTheWay(TestGame& /*game*/) {
  DailyRewardsSystem::SetRewardTime();
  DailyRewardsSystem::instance->dailyRewardsMenu->Hide();

  // No draw is that low, so no life event comes by itself.
  RandomEventsHandler::instance->percentChancePerMinuteCommon = -1;
  RandomEventsHandler::instance->percentChancePerMinuteRare = -1;
}
