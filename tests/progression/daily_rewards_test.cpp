/*
 * Checks the daily reward calendar: when it opens, how the day streak moves and what each day
 * pays. The tests move the game's clock with Skip, call Show or bring the game back from a pause,
 * and then read the streak, the money and the look of the days. The streak lives in
 * DailyRewardsSystem and can be preset through the DAY_STREAK setting, where a streak of 3 makes
 * day 4 the day to be paid. After the calendar opens, ReadWhatOpened comes before the first tap.
 */
#include <gmock/gmock.h>

#include "core/save/saves.h"
#include "progression/daily_rewards_system.h"
#include "progression/random_events_handler.h"
#include "support/habits.h"

namespace {

constexpr double kHour = 3600;
constexpr double kDay = 24 * kHour;

TestGame GameWithOpenCalendar(GameOptions options = {}) {
  TestGame game(std::move(options));
  game.Wait(3);
  // Must come before Show, so that the calendar opens with today's reward still to be taken.
  Settings::DeleteKey(DailyRewardsSystem::kRewardStampKey);
  DailyRewardsSystem::Show();
  ReadWhatOpened(game);
  return game;
}

// The sprite's name tells whether a day is taken, due today or still ahead.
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
    // Starting an hour before midnight separates calendar days from spans of 24 hours: 1800
    // seconds later it is 23:30 on the same day, 7200 seconds later 01:00 on the next.
    TestGame game({.locale = locale, .now = "2026-03-04T23:00:00Z"});
    // A day missed adds 26 hours, which lands two dates later and breaks the streak. The largest
    // int cannot be raised by one without overflow, so it has to end at 0 as well.
    for (const Case& c : {Case{"later that day", 3, 1800, 3}, Case{"just past midnight", 3, 7200, 4},
                          Case{"a day missed", 3, kDay + 7200, 0}, Case{"the cycle's end", 15, kDay, 0},
                          Case{"the clock set back", 3, -3 * kDay, 3},
                          Case{"a damaged streak", std::numeric_limits<int>::max(), kDay, 0}}) {
      SCOPED_TRACE(std::string(locale) + ": " + c.what);
      DailyRewardsSystem::SetDayStreak(c.streak);
      game.Skip(c.secondsLater);
      DailyRewardsSystem::Show();
      // The second call on the same day must not raise the streak again.
      DailyRewardsSystem::Show();
      EXPECT_EQ(DailyRewardsSystem::GetDayStreak(), c.expected);
      // Turns the clock back to 23:00 so that each case starts from the same moment.
      game.Skip(-c.secondsLater);
    }
  }
}

// A player who keeps the game in the background and brings it back each day keeps her streak.
TEST(DailyRewards, ComingBackOnALaterDayOpensTheCalendarOnce) {
  struct Step {
    const char* what;
    double secondsLater;
    bool opens;
    int streak;
  };
  // Launched at noon, when the calendar opened, and today's reward taken.
  TestGame game = GameOn({{kSave, SampleSave()}}, {{"DAY_STREAK", 3}});
  game.Wait(3);
  // Her midnight comes ten hours after the universal one, which turns the calendar's days.
  game.host().utcOffset = TimeSpan::FromSeconds(-10 * kHour);
  // The clock is not turned back between steps, so the universal time runs from noon to 22:00,
  // 01:00, 02:00 and 02:00 a day later. At 01:00 it is only 15:00 for the player, yet the calendar
  // opens, because the universal date has changed.
  for (const Step& step :
       {Step{"later that day", 10 * kHour, false, 3}, Step{"just past midnight", 3 * kHour, true, 4},
        Step{"again that day", kHour, false, 4}, Step{"the next day", kDay, true, 5}}) {
    SCOPED_TRACE(step.what);
    game.Pause();
    game.Skip(step.secondsLater);
    game.Resume();
    EXPECT_EQ(game.IsShown("dailyRewardsMenu"), step.opens);
    EXPECT_EQ(DailyRewardsSystem::GetDayStreak(), step.streak);
    // The calendar is closed without taking the reward, and it must still stay shut when the game
    // comes back later that day.
    if (step.opens) {
      ReadWhatOpened(game);
      game.Tap("dailyRewardsMenu/card/close");
    }
  }

  // The day turns while the game runs, and that day's reward is taken before the game goes away.
  game.Skip(kDay);
  DailyRewardsSystem::Show();
  ReadWhatOpened(game);
  game.Tap("acceptRewardBtn");
  game.Pause();
  game.Resume();
  EXPECT_FALSE(game.IsShown("dailyRewardsMenu"));
}

TEST(DailyRewards, TheNextDaysCalendarOpensUnderADialogThatWasOpen) {
  TestGame game = GameOn({{kSave, SampleSave()}});
  game.Wait(3);
  RandomEventsHandler::instance->GetCommonEvent()->Execute();
  const std::string title = game.DialogTitle();
  // Without a title here, the comparison after the pause would prove nothing.
  ASSERT_NE(title, "");
  game.Pause();
  game.Skip(kDay);
  game.Resume();
  EXPECT_EQ(game.DialogTitle(), title);
  EXPECT_TRUE(game.IsShown("dailyRewardsMenu"));
  ReadWhatOpened(game);
  // The dialog stays on top, and the calendar waits under it for its answer.
  std::vector<std::string> tappable;
  for (Node* node : game.runtime().ShownNodes()) {
    if (node->Get<Button>() != nullptr && game.player().CanTap(*node)) tappable.push_back(node->Path());
  }
  // The check for an empty list is needed because Each also passes when there is nothing to look
  // at.
  EXPECT_THAT(tappable, testing::AllOf(testing::Not(testing::IsEmpty()),
                                       testing::Each(testing::HasSubstr("chooseBox"))));
}

TEST(DailyRewards, EachDayPaysOnce) {
  TestGame game = GameWithOpenCalendar();
  const double cash = game.master().cash;
  game.Tap("acceptRewardBtn");
  EXPECT_FALSE(game.IsShown("dailyRewardsMenu"));
  // Calls the payment directly, as the button has gone with the calendar. It must pay nothing
  // more.
  game.Do("DailyRewardsSystem.GetReward");
  EXPECT_EQ(game.master().cash, cash + 25);

  game.Skip(kDay);
  DailyRewardsSystem::Show();
  EXPECT_EQ(LookOf(game, "day1"), "calendar/taken");
  EXPECT_EQ(LookOf(game, "day2"), "calendar/today");
  EXPECT_EQ(LookOf(game, "day3"), "calendar/ahead");
  ReadWhatOpened(game);
  game.Tap("acceptRewardBtn");
  // Both days together: 25 from the first and 100 from the second.
  EXPECT_EQ(game.master().cash, cash + 125);
  EXPECT_EQ(game.Events("analytics", "daily_reward").back().Get("daily_reward_id"), "day_2_cash_reward");
}

TEST(DailyRewards, AGemDayPaysCashWhileThereAreNoGems) {
  for (const bool gems : {true, false}) {
    SCOPED_TRACE(gems);
    // The remote value switches gems off, and the preset streak of 3 brings up day 4, whose 3 gems
    // then become $400.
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
  // A streak of 40 lies beyond the 15 at which the cycle ends, and the timestamp is not a number.
  // The calendar must still open and its button work, but no listed day matches, so the cash stays
  // the same.
  TestGame game = GameWithOpenCalendar({.settings = {{"DAY_STREAK", 40}, {"DAY_STREAK_TIMESTAMP", "soon"}}});
  const double cash = game.master().cash;
  game.Tap("acceptRewardBtn");
  EXPECT_EQ(DailyRewardsSystem::GetDayStreak(), 40);
  EXPECT_EQ(game.master().cash, cash);
}

}  // namespace
