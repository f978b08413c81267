/*
 * Checks when the event is closed, counting down or open, first on a bare event with times set by
 * hand, then on the game's own weekly event through the sign on its door. The debug taps that move
 * the schedule and the stored times follow. Waiting and skipping move the test's clock, and the
 * state is read afterwards.
 */
#include <gmock/gmock.h>

#include "minigames/cooking/cook.h"
#include "minigames/liveops/event_times.h"

namespace {

using enum SpecialEventState;

SpecialEventState State() { return Cooking().liveops.currentEventState; }

TEST(EventSchedule, FollowsTheClockToTheTick) {
  const TimeSpan tick{1};
  const auto hours = [](double count) { return TimeSpan::FromSeconds(count * 3600); };
  TestGame game;
  const DateTime now = DateTime::Now();
  // For a start nine hours ago, the next run begins in one hour, so the state is Countdown and the
  // count 1. A run includes its first tick but not its end: started exactly two hours ago, it is
  // Inactive. The count is still 0 there and turns 1 a tick later, while the exact end of the
  // second run, at twelve hours, already gives 2.
  struct Case {
    DateTime start;
    bool recurring;
    SpecialEventState state;
    std::int64_t recurCount;
  };
  // Two hours long, announced an hour before, every ten hours.
  for (const Case& c : {Case{now + hours(1) + tick, true, Inactive, 0},
                        {now + hours(1), true, Countdown, 0},
                        {now + tick, true, Countdown, 0},
                        {now, true, Active, 0},
                        {now - hours(2) + tick, true, Active, 0},
                        {now - hours(2), true, Inactive, 0},
                        {now - hours(2) - tick, true, Inactive, 1},
                        {now - hours(9), true, Countdown, 1},
                        {now - hours(11), true, Active, 1},
                        {now - hours(11), false, Inactive, 0},
                        {now - hours(12), true, Inactive, 2}}) {
    SCOPED_TRACE((now - c.start).ticks);
    Liveops::Event<int> event;
    event.startTime = c.start;
    event.endTime = c.start + hours(2);
    event.countdownDuration = hours(1);
    event.recurring = c.recurring;
    event.recurringDuration = hours(10);
    EXPECT_EQ(event.GetEventState(), c.state);
    EXPECT_EQ(event.recurCount, c.recurCount);
  }
}

TEST(EventSchedule, TheDoorOpensSixDaysOfSeven) {
  TestGame game;
  // The remote configuration would bring up the calendar if it arrived on another day.
  game.Wait(3);
  int changes = 0;
  Cooking().liveops.OnEventStateChanged.Subscribe([&changes] { ++changes; });
  game.Skip(kSecondsToEventEnd);
  game.Wait(1);
  EXPECT_FALSE(game.IsShown("OpenCooking"));

  game.Skip(23 * 3600);
  game.Wait(1);
  EXPECT_THAT(game.TextOf("cookingDoor/sign/timeText"), testing::StartsWith("Starts in\n<sprite=0> 59m"));
  game.Tap("OpenCooking");
  EXPECT_FALSE(Cooking().isOpen);

  game.Skip(3600);
  game.Wait(1);
  EXPECT_THAT(game.TextOf("cookingDoor/sign/timeText"),
              testing::StartsWith("Ends in\n<sprite=0> 5d 23h 59m"));
  game.Tap("OpenCooking");
  EXPECT_TRUE(game.IsShown("Cooking"));
  // The event went from Active to Inactive, to Countdown an hour before its start, and back to
  // Active.
  EXPECT_EQ(changes, 3);
}

TEST(EventSchedule, TenQuickDebugTapsMoveItToNowInDebugBuildsOnly) {
  Settings::Values overridden;
  {
    TestGame game({.debug = true});
    game.Do("UIHandler.OpenMenu", "Cheats");
    const auto tap = [&game](int times) {
      for (int i = 0; i < times; ++i) {
        game.Tap("Cheats/card/OnClick");
        game.Wait(0.4);
      }
    };
    // Taps 0.4 seconds apart count together, but the extra 0.2 makes a gap of 0.6 and starts the
    // count afresh. So nine more taps do nothing, though fourteen were made.
    tap(5);
    game.Wait(0.2);
    tap(9);
    EXPECT_EQ(State(), Active);
    tap(1);
    EXPECT_EQ(State(), Countdown);

    game.Restart(10);
    EXPECT_EQ(State(), Active);
    game.Restart(15 * 60);
    EXPECT_EQ(State(), Inactive);
    overridden = Settings::All();
  }
  // The settings carried over would make the event Inactive, so Active shows that a game without
  // debug keeps to the usual schedule.
  const TestGame game({.now = "2026-03-14T13:00:00Z", .settings = overridden});
  EXPECT_EQ(State(), Active);
}

TEST(EventSchedule, StoredTimesKeepTheirKindAndUnreadableOnesGiveTheDefault) {
  const TestGame game;
  const DateTime fallback = SerializableDateTime();
  PlayerPrefsDateTime::SetDateTime("time", DateTime::UtcNow());
  EXPECT_EQ(PlayerPrefsDateTime::GetDateTime("time", fallback), DateTime::UtcNow());
  EXPECT_EQ(PlayerPrefsDateTime::GetDateTime("time", fallback).kind, DateTime::Kind::Utc);
  // The third number is too large for 64 bits; the last one fits and is refused all the same.
  for (const char* text : {"", "12x", "99999999999999999999", "4611686018427387903"}) {
    Settings::SetString("time", text);
    EXPECT_EQ(PlayerPrefsDateTime::GetDateTime("time", fallback), fallback) << text;
  }
}

}  // namespace
