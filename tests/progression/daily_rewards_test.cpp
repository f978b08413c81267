#include <gmock/gmock.h>

#include "progression/daily_rewards_system.h"
#include "support/habits.h"

namespace {

constexpr double kDay = 86400;

TestGame GameWithOpenCalendar(GameOptions options = {}) {
  TestGame game(std::move(options));
  game.Wait(3);
  Settings::DeleteKey(DailyRewardsSystem::kRewardStampKey);
  DailyRewardsSystem::Show();
  ReadWhatOpened(game);
  return game;
}

std::string LookOf(const TestGame& game, const std::string& day) {
  return game.Find(day).Require<Image>().sprite().name;
}

TEST(DailyRewards, TheStreakFollowsTheCalendarDays) {
  struct Case {
    const char* what;
    int streak;
    double secondsLater;
    int expected;
  };
  for (const char* locale : {"en-US", "de-DE"}) {
    TestGame game({.locale = locale, .now = "2026-03-04T23:00:00Z"});
    for (const Case& c : {Case{"later that day", 3, 1800, 3}, Case{"just past midnight", 3, 7200, 4},
                          Case{"a day missed", 3, kDay + 7200, 0}, Case{"the cycle's end", 15, kDay, 0},
                          Case{"the clock set back", 3, -3 * kDay, 3},
                          Case{"a damaged streak", std::numeric_limits<int>::max(), kDay, 0}}) {
      SCOPED_TRACE(std::string(locale) + ": " + c.what);
      DailyRewardsSystem::SetDayStreak(c.streak);
      game.Skip(c.secondsLater);
      DailyRewardsSystem::Show();
      DailyRewardsSystem::Show();
      EXPECT_EQ(DailyRewardsSystem::GetDayStreak(), c.expected);
      game.Skip(-c.secondsLater);
    }
  }
}

TEST(DailyRewards, EachDayPaysOnce) {
  TestGame game = GameWithOpenCalendar();
  const double cash = game.master().cash;
  game.Tap("acceptRewardBtn");
  EXPECT_FALSE(game.IsShown("dailyRewardsMenu"));
  game.Do("DailyRewardsSystem.GetReward");
  EXPECT_EQ(game.master().cash, cash + 25);

  game.Skip(kDay);
  DailyRewardsSystem::Show();
  EXPECT_EQ(LookOf(game, "day1"), "calendar/taken");
  EXPECT_EQ(LookOf(game, "day2"), "calendar/today");
  EXPECT_EQ(LookOf(game, "day3"), "calendar/ahead");
  ReadWhatOpened(game);
  game.Tap("acceptRewardBtn");
  EXPECT_EQ(game.master().cash, cash + 125);
  EXPECT_EQ(game.Events("analytics", "daily_reward").back().Get("daily_reward_id"), "day_2_cash_reward");
}

TEST(DailyRewards, AGemDayPaysCashWhileThereAreNoGems) {
  for (const bool gems : {true, false}) {
    SCOPED_TRACE(gems);
    TestGame game = GameWithOpenCalendar({.services = gems ? "{}" : R"({"remote": {"ab_hardcurrency": "0"}})",
                                          .settings = {{"DAY_STREAK", 3}}});
    const double cash = game.master().cash;
    EXPECT_EQ(game.TextOf("day4/bottomText"), gems ? "<sprite=2>3" : "$400");
    game.Tap("acceptRewardBtn");
    EXPECT_EQ(game.master().gems, gems ? 3 : 0);
    EXPECT_EQ(game.master().cash, cash + (gems ? 0 : 400));
  }
}

TEST(DailyRewards, DamagedSettingsKeepTheStreakAndPayNothingUnlisted) {
  TestGame game = GameWithOpenCalendar({.settings = {{"DAY_STREAK", 40}, {"DAY_STREAK_TIMESTAMP", "soon"}}});
  const double cash = game.master().cash;
  game.Tap("acceptRewardBtn");
  EXPECT_EQ(DailyRewardsSystem::GetDayStreak(), 40);
  EXPECT_EQ(game.master().cash, cash);
}

}  // namespace
