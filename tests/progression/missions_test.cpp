/*
 * Checks the missions, which are worked through one at a time: reported actions raise a count, a
 * full count can be claimed, and the claim pays and brings up the next mission. Most tests replace
 * missions.json with a table of two short missions, so that the end of the list is quickly
 * reached, and the last one plays through the list the game ships with. Actions are reported
 * straight to MissionSystem, while claims go mostly through the buttons.
 */
#include <gmock/gmock.h>

#include <set>

#include "progression/mission_system.h"
#include "services/adjust_handler.h"
#include "support/habits.h"
#include "support/test_game.h"

namespace {

using testing::ElementsAre;
using testing::SizeIs;

// Three shifts for $10, then a meal for $20 and 2 gems.
TestGame GameWithTwoMissions(bool retroactive) {
  // The flag is spliced into the JSON, so both kinds of progress run on the same two missions.
  const std::string table =
      std::string(R"({"retroactiveProgress": )") + (retroactive ? "true" : "false") + R"(,
    "missions": [
      {"label": "shifts", "description": "MISSION_WORK_15", "action": "work", "countGoal": 3,
       "rewards": [{"type": "Cash", "amount": 10}]},
      {"label": "meal", "description": "MISSION_EAT_3", "action": "eat", "countGoal": 1,
       "rewards": [{"type": "Cash", "amount": 20}, {"type": "Gems", "amount": 2}]}]})";
  TestGame game({.content = {{"missions.json", table}}});
  game.Wait(3);
  return game;
}

void Report(const std::string& action, int times = 1) {
  for (int i = 0; i < times; ++i) MissionSystem::LogAction(action);
}

TEST(Missions, CountToTheGoalAndPayOnce) {
  TestGame game = GameWithTwoMissions(true);
  const double cash = game.master().cash;
  game.Tap("missionMainButton");
  Report("work", 2);
  // Two of three shifts, rounded to a whole percent.
  EXPECT_EQ(game.TextOf("mainButtonText"), "67%");
  EXPECT_FALSE(game.CanTap("ClaimMissionReward"));
  // Goes past the disabled button, so the claim itself has to refuse an unfinished mission.
  game.Do("MissionSystem.ClaimMissionReward");
  EXPECT_EQ(game.master().cash, cash);

  // This makes four shifts for a goal of three, and the count must stop at 3/3.
  Report("work", 2);
  EXPECT_EQ(game.TextOf("missionProgressText"), "3/3");
  EXPECT_EQ(game.TextOf("mainButtonText"), "Claim");
  game.Tap("ClaimMissionReward");
  EXPECT_EQ(game.master().cash, cash + 10);
  EXPECT_EQ(game.Toast(), "Reward claimed: $10");
  // The counter already belongs to the meal, which has no progress yet and so cannot be claimed.
  EXPECT_EQ(game.TextOf("missionProgressText"), "0/1");
  EXPECT_FALSE(game.CanTap("ClaimMissionReward"));

  const auto reports = game.Events("analytics", "missions_completed");
  ASSERT_THAT(reports, SizeIs(1));
  EXPECT_EQ(reports[0].Get("mission_name"), "shifts");
  EXPECT_EQ(reports[0].Get<int>("mission_level"), 0);
}

TEST(Missions, EarlyDeedsCountOnlyWithRetroactiveProgress) {
  for (const bool retroactive : {true, false}) {
    SCOPED_TRACE(retroactive);
    TestGame game = GameWithTwoMissions(retroactive);
    // One meal comes before the shifts are done and one after, but both before the claim. The
    // shifts remain the current mission until they are claimed, so neither meal counts unless
    // progress is retroactive.
    Report("eat");
    Report("work", 3);
    Report("eat");
    game.Tap("missionMainButton");
    EXPECT_EQ(game.TextOf("missionProgressText"), "3/3");
    game.Tap("ClaimMissionReward");
    EXPECT_EQ(game.CanTap("ClaimMissionReward"), retroactive);
  }
}

TEST(Missions, TheDoubleClaimPaysAtOnceAndAgainAfterTheAd) {
  TestGame game = GameWithTwoMissions(true);
  const double cash = game.master().cash;
  Report("work", 3);
  game.Tap("missionMainButton");
  game.Tap("ClaimDoubleMissionReward");
  // The first payment does not wait for the ad, so a player who never finishes it still has the
  // plain reward.
  EXPECT_EQ(game.master().cash, cash + 10);
  WatchAd(game);
  EXPECT_EQ(game.master().cash, cash + 20);
}

TEST(Missions, AClaimThatSavesOnItsWayCannotBeRepeatedAfterACrash) {
  TestGame game = GameWithTwoMissions(true);
  Report("work", 3);
  // Counts early thanks to retroactive progress, so both missions can be claimed one after the
  // other before the crash.
  Report("eat");
  game.Tap("missionMainButton");
  game.Tap("ClaimMissionReward");
  game.Tap("ClaimMissionReward");
  game.Kill();
  game.Launch();

  // Exactly the meal's 2 gems: the claim was neither lost nor paid twice, and the list is still at
  // its end.
  EXPECT_EQ(game.master().gems, 2);
  game.Tap("missionMainButton");
  EXPECT_EQ(game.TextOf("missionNameText"), game.Text("MISSIONS_NONE"));
  EXPECT_EQ(game.TextOf("mainButtonText"), "-");
}

TEST(Missions, AWaitingRewardPulsesTheButtonsTextUntilItIsClaimed) {
  TestGame game = GameWithTwoMissions(true);
  Report("work", 3);
  // After the restart the waiting reward is known only from the save, and the pulse must start
  // from that.
  game.Restart();
  game.Wait(0.3);
  const Text& label = *MissionSystem::instance->mainButtonText;
  EXPECT_NE(label.color(), kWhite);
  game.Do("MissionSystem.ClaimMissionReward");
  game.Wait(0.3);
  EXPECT_EQ(label.color(), kWhite);
}

TEST(Missions, LoadingMatchesRowsByLabel) {
  TestGame game = GameWithTwoMissions(true);
  std::vector<Orvia::Mission> saved(2);
  // The finished row stands first and matches no mission. Matching by position would mark the
  // shifts as complete, while matching by label gives them 1 of 3, or 33%.
  saved[0].label = "retired";
  saved[0].complete = true;
  saved[1].label = "shifts";
  saved[1].count = 1;
  MissionSystem::instance->LoadMissions(saved);
  EXPECT_EQ(game.TextOf("mainButtonText"), "33%");
}

TEST(Missions, TheShippedListUsesEveryActionAndCanBeClaimedToItsEnd) {
  TestGame game;
  game.Wait(3);
  game.Tap("missionMainButton");
  std::set<std::string> actions;
  std::vector<std::string> milestones;
  int claims = 0;
  while (const Orvia::Mission* mission = MissionSystem::GetCurMission()) {
    actions.insert(mission->action);
    // Reports only what is left, since actions for earlier missions may have counted for this one
    // already.
    Report(mission->action, static_cast<int>(mission->countGoal - mission->count));
    // Clears the log before the claim, so a milestone found below was sent by this claim, and its
    // number can be written down with it.
    game.ClearEvents();
    game.Tap("ClaimMissionReward");
    ++claims;
    for (const auto& [name, token] : AdjustHandler::Milestones()) {
      if (name.starts_with("mission") && !game.Events("attribution", **token).empty()) {
        milestones.push_back(name + " at " + std::to_string(claims));
      }
    }
  }
  EXPECT_THAT(actions, SizeIs(12));
  EXPECT_THAT(milestones,
              ElementsAre("mission_complete_5 at 5", "mission_complete_10 at 10", "mission_complete_15 at 15",
                          "mission_complete_20 at 20", "mission_complete_30 at 30"));
}

}  // namespace
