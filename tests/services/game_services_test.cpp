/*
 * Checks how achievements and scores travel from the game to the platform's game services, and
 * what is kept on the device. Submissions go through GameServicesHandler, either directly or by
 * raising the player's level, and the tests compare the records of "gameServices", "analytics" and
 * "attribution" with the kept state. Answers don't come at once, so most checks follow a short
 * wait. Restarts, a failing write, a signed-out player and damaged progress are covered as well.
 */
#include <gmock/gmock.h>

#include "core/localization.h"
#include "progression/achievement_system.h"
#include "services/adjust_handler.h"
#include "services/game_services_handler.h"
#include "services/services_fixture.h"
#include "simulation/business.h"
#include "support/habits.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

constexpr double kHour = 3600;

std::vector<std::string> Earned(const TestGame& game) {
  std::vector<std::string> names;
  for (const SentEvent& event : game.Events("gameServices", "achievement"))
    names.push_back(event.Get("name"));
  return names;
}

// The attribution service's own milestones, without what the analytics front forwards.
std::vector<std::string> Milestones(const TestGame& game) {
  std::vector<std::string> tokens = NamesOf(game.Events("attribution"));
  std::erase(tokens, "custom_event");
  return tokens;
}

// AddCash takes an amount, not a target, so only the difference is added: with 40 earned so far, a
// target of 100 adds 60. The target has to lie above what was already earned.
void EarnUpTo(Master& master, double lifetimeCash) { master.AddCash(lifetimeCash - master.lifetimeCash); }

TEST(GameServices, AchievementsSubmittedTogetherAreEachReportedOnce) {
  TestGame game = GameWithServices();
  // Within a round, both are submitted before either has had time to finish. The second round
  // repeats them once they are earned, and must add no report.
  for (int i = 0; i < 2; ++i) {
    GameServicesHandler::SubmitAchievement(AchievementNames::Stonks);
    GameServicesHandler::SubmitAchievement(AchievementNames::GrandMaster);
    game.Wait(0.1);
  }
  const auto reports = game.Events("analytics", "achievement_unlocked");
  ASSERT_THAT(reports, SizeIs(2));
  EXPECT_EQ(reports[0].Get("achievement_id"), "Stonks");
  EXPECT_EQ(reports[1].Get("achievement_id"), "GrandMaster");
  EXPECT_EQ(Settings::GetInt("ACHIEVEMENT_GRANDMASTER"), 1);
}

TEST(GameServices, WhatIsKeptSurvivesALaunchAndCostsNoSecondWrite) {
  TestGame game = GameWithServices();
  GameServicesHandler::SubmitAchievement(AchievementNames::Nerd);
  GameServicesHandler::SubmitScore(7, LeaderboardNames::HighestLevel);
  game.Restart();
  game.Wait(kServicesSettleSeconds);
  game.ClearEvents();

  // Counts storage operations, so an unchanged number proves that the repeats wrote nothing.
  const int operations = game.folder().operations();
  GameServicesHandler::SubmitAchievement(AchievementNames::Nerd);
  GameServicesHandler::SubmitScore(7, LeaderboardNames::HighestLevel);
  // A score below the best one is dropped too; the board still shows 7 further down.
  GameServicesHandler::SubmitScore(3, LeaderboardNames::HighestLevel);
  EXPECT_EQ(game.folder().operations(), operations);
  EXPECT_THAT(game.Events("gameServices"), IsEmpty());

  game.Do("GameServicesHandler.ShowLeaderboards");
  EXPECT_EQ(game.TextOf("HighestLevel/status"), "7");
  game.Tap("platformLeaderboards/sheet/page/body/close");
  game.Do("GameServicesHandler.ShowAchievements");
  EXPECT_EQ(game.TextOf("content/Nerd/status"), "Earned");
  EXPECT_EQ(game.TextOf("content/Egghead/status"), "Not yet");
  EXPECT_THAT(game.Events("analytics", "leaderboard"), SizeIs(1));
  EXPECT_THAT(game.Events("analytics", "achievement_board"), SizeIs(1));
}

TEST(GameServices, AnAchievementThatCannotBeKeptIsEarnedTheNextTime) {
  TestGame game = GameWithServices();
  // Makes the next storage operation fail, which is the one that would keep the achievement.
  game.folder().FailOperation(1);
  GameServicesHandler::SubmitAchievement(AchievementNames::Nerd);
  game.Wait(0.1);
  EXPECT_THAT(game.Log(LogType::Error), Contains("Achievement failed to submit: Storage"));
  // It has to stay locked after the failure, or the second submission would be taken for a repeat
  // and dropped.
  EXPECT_FALSE(GameServicesHandler::CheckAchievementUnlocked(AchievementNames::Nerd));

  GameServicesHandler::SubmitAchievement(AchievementNames::Nerd);
  game.Wait(0.1);
  EXPECT_TRUE(GameServicesHandler::CheckAchievementUnlocked(AchievementNames::Nerd));
}

TEST(GameServices, SignedOutEveryRequestOnlyTriesToSignIn) {
  TestGame game = GameWithServices(R"({"gameServices": "signedOut"})");
  GameServicesHandler::SubmitAchievement(AchievementNames::Nerd);
  // A signed-out player gets no answer at all, not even a false one, so the callback fails the
  // test if it runs.
  GameServicesHandler::instance->CheckAchievementUnlocked("ach_nerd",
                                                          [](bool, const auto&) { ADD_FAILURE(); });
  game.Do("GameServicesHandler.ShowLeaderboards");
  game.Wait(0.1);
  const auto events = game.Events("analytics");
  // Three requests give three sign-in attempts, and none of them reaches the game services.
  ASSERT_THAT(NamesOf(events), ElementsAre("social_login", "social_login", "social_login"));
  EXPECT_FALSE(events.front().Get<bool>("social_login_success"));
  EXPECT_THAT(game.Events("gameServices"), IsEmpty());
}

TEST(LevelAchievements, OneShiftAcrossManyLevelsEarnsEveryOneOnTheWay) {
  TestGame game = GameWithServices();
  Master& master = game.master();
  game.Do("Master.ApplyForJob", "Dishwasher");
  // Level 14 is the last one before Expert, which comes at 15, so the shift below starts right
  // before the next achievement.
  EarnUpTo(master, Master::GetMoneyForLevel(14) + 1);
  game.Wait(0.1);
  EXPECT_THAT(Earned(game), ElementsAre("Trainee", "Novice", "Intermediate", "Adept", "Thousandaire"));

  game.ClearEvents();
  // Sets the pay to the whole amount missing for level 37, so that a single shift jumps there from
  // level 14.
  master.GetJob("Dishwasher")->hourlyRate = Master::GetMoneyForLevel(37) + 1 - master.lifetimeCash;
  game.Tap("OpenWork");
  WorkAShift(game);
  ASSERT_EQ(Master::GetCurrentLevel(), 37);
  EXPECT_THAT(Earned(game), ElementsAre("Expert", "Master", "GrandMaster", "Lord", "Millionaire"));
  // The milestones of the levels passed over are not sent, and the level is reported once.
  EXPECT_THAT(Milestones(game), IsEmpty());
  EXPECT_THAT(game.Events("analytics", "level_complete"), SizeIs(1));
}

TEST(LevelAchievements, ALevelReachedByTheLoadIsEarnedOnceSignedIn) {
  TestGame game = GameWithServices();
  Master& master = game.master();
  // Buys the business that will earn while the game is closed.
  master.cash = Business::kOpeningPrice;
  master.bus->BuyBusiness();
  // Stops 1 short of level 15, so that the time away is sure to cross it.
  EarnUpTo(master, Master::GetMoneyForLevel(15) - 1);
  ASSERT_EQ(Master::GetCurrentLevel(), 14);
  game.Wait(0.1);
  // Drops the achievements earned on the way to 14, leaving only those that the next launch
  // brings.
  game.ClearEvents();

  game.Restart(3 * kHour);
  ASSERT_EQ(Master::GetCurrentLevel(), 15);
  EXPECT_EQ(game.Toast(), LocalizationUtils::GetWithGrouped("MESSAGE_LEVEL_UP", 15));
  // The level is already reached when loading ends, but the achievement can be submitted only
  // after sign-in, which needs this time.
  game.Wait(kServicesSettleSeconds);
  EXPECT_THAT(Earned(game), ElementsAre("Expert"));
  // Going up by one level sends its milestone, unlike the jump in the test above, which passes
  // over level 15 and sends none.
  EXPECT_THAT(Milestones(game), ElementsAre(std::string(AdjustHandler::level_complete_15)));
}

TEST(GameServices, ThePlatformKnowsEveryAchievementByTheIdThatTheGameHas) {
  TestGame game = GameWithServices();
  // The index is cast to the enum and also used to look up the name, so both lists must keep the
  // same order.
  for (std::size_t i = 0; i < kAchievementNames.size(); ++i) {
    GameServicesHandler::SubmitAchievement(static_cast<AchievementNames>(i));
    // Copies the platform's progress into the game's own list. An id that the two sides spell
    // differently would leave that achievement incomplete.
    GameServicesHandler::instance->RefreshAchievementListWithPulledAchievementProgress();
    game.Wait(0.05);
    EXPECT_TRUE(AchievementSystem::instance->GetAchievement(std::string(kAchievementNames.at(i)))->complete)
        << i;
  }

  // The answers arrive during the wait below, so this has to outlive it. "ach_nerd" was earned in
  // the loop, and an id that the platform doesn't list is answered with false instead of being
  // left open.
  std::vector<bool> answers;
  for (const char* id : {"ach_nerd", "unlisted"}) {
    GameServicesHandler::instance->CheckAchievementUnlocked(
        id, [&](bool unlocked, const auto&) { answers.push_back(unlocked); });
  }
  game.Wait(0.1);
  EXPECT_THAT(answers, ElementsAre(true, false));
}

TEST(GameServices, DamagedProgressDoesNotStopTheGame) {
  // The file is wrong in three ways: a number stands where a name belongs, 1e999 is beyond the
  // range of a double, and the closing brace is missing. The game must still start and be able to
  // earn.
  TestGame game({.files = {{"game_services.json", R"({"completed": [1], "bestScores": 1e999)"}}});
  game.Wait(0.1);
  GameServicesHandler::SubmitAchievement(AchievementNames::Nerd);
  EXPECT_THAT(game.Events("gameServices", "achievement"), SizeIs(1));
}

}  // namespace
