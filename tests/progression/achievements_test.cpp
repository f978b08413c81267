#include <gmock/gmock.h>

#include "progression/achievement_system.h"
#include "progression/avatar_system.h"
#include "services/game_services_handler.h"
#include "services/services_fixture.h"

namespace {

using testing::SizeIs;

void Open(TestGame& game, const std::string& menu) {
  game.Do("UIHandler.OpenMenu", menu);
  game.Wait(0.2);
}

void TapAvatar(TestGame& game, const std::string& name) {
  game.Tap("avatarGrid/" + name);
  game.Wait(0.2);
}

const std::string& Selected() { return AvatarSystem::instance->selectedAvatar; }

TEST(Achievements, RowsShowProgressUntilTheGameServicesReportThemComplete) {
  TestGame game = GameWithServices();
  game.master().lifetimeCash = 500;
  GameServicesHandler::SubmitAchievement(AchievementNames::Rebirth);
  Open(game, "Achievements");

  EXPECT_EQ(game.TextOf("Novice/texts/achievementDesc"), "Reach level 5.");
  EXPECT_THAT(game.TextOf("achievementsScrollContent/Novice"), testing::EndsWith("3 / 5"));
  EXPECT_NEAR(AchievementSystem::instance->GetAchievement("Novice")->GetProgress(), 500.0 / 999, 1e-4);
  EXPECT_EQ(game.TextOf("Nerd/texts/looseProgText"), "Not yet");
  EXPECT_TRUE(game.IsShown("Nerd/avatarRewardObj"));
  EXPECT_EQ(game.TextOf("Rebirth/texts/looseProgText"), "Achieved!");
  EXPECT_FALSE(game.IsShown("Rebirth/avatarRewardObj"));
}

TEST(Achievements, AllOfThemCanBeCompletedAndUnlockEveryAvatar) {
  TestGame game = GameWithServices();
  for (std::size_t i = 0; i < kAchievementNames.size(); ++i) {
    GameServicesHandler::SubmitAchievement(static_cast<AchievementNames>(i));
  }
  Open(game, "Achievements");
  for (const Orvia::OrviaAchievement& achievement : AchievementSystem::instance->achievements) {
    EXPECT_TRUE(achievement.complete) << achievement.achievementName;
  }

  Open(game, "Avatars");
  for (const Orvia::OrviaAvatar& avatar : AvatarSystem::instance->avatars) {
    TapAvatar(game, avatar.avatarName);
    EXPECT_EQ(Selected(), avatar.avatarName);
    if (const auto* achievement = AchievementSystem::instance->GetAchievement(avatar.unlockAchievementName)) {
      EXPECT_EQ(achievement->rewardName, avatar.avatarName);
    }
  }
}

TEST(Avatars, ALockedOneExplainsItselfAndChangesNothing) {
  TestGame game = GameWithServices();
  Open(game, "Avatars");
  TapAvatar(game, "woman_2");
  TapAvatar(game, "tycoon");
  EXPECT_EQ(game.TextOf("achievementEntry/texts/achievementTitle"), "Millionaire");
  EXPECT_EQ(Selected(), "woman_2");
  EXPECT_TRUE(game.IsShown("woman_2/selector"));
}

TEST(Avatars, OnlyAChangeIsReported) {
  TestGame game = GameWithServices();
  Open(game, "Avatars");
  game.ClearEvents();
  TapAvatar(game, "man_2");
  TapAvatar(game, "man_2");
  EXPECT_THAT(game.Events("analytics", "avatars"), SizeIs(1));
}

TEST(Avatars, ARewardedOneStaysUnlockedAndChosenWithoutTheGameServices) {
  TestGame game({.services = R"({"gameServices": "signedOut"})"});
  const Orvia::OrviaReward reward{.type = Orvia::OrviaReward::Type::Avatar, .rewardName = "chef"};
  reward.ObtainReward("", "", false);
  game.Kill();
  game.Launch();

  Open(game, "Avatars");
  TapAvatar(game, "chef");
  TapAvatar(game, "monk");
  game.Restart();
  EXPECT_EQ(Selected(), "chef");
  EXPECT_EQ(game.ui().profileJobIcon->sprite(), Sprite("avatars/chef"));
}

TEST(Avatars, ASaveWithoutAKnownChoiceFallsBackToTheGendersDefault) {
  TestGame game = GameWithServices();
  game.master().characterGender = Master::Gender::Woman;
  std::vector<Orvia::OrviaAvatar> saved(2);
  saved[0].avatarName = "man_1";
  saved[1].avatarName = "retired";
  saved[1].selected = true;
  AvatarSystem::instance->LoadAvatars(saved);
  EXPECT_EQ(Selected(), "woman_1");
}

}  // namespace
