/*
 * Checks how achievements are earned and shown, and how avatars are unlocked, chosen and
 * remembered. The tests drive a TestGame through taps and named calls, then read the screen, the
 * sent events or the singletons AchievementSystem and AvatarSystem. What a player does for an
 * achievement is written as a Deed, a function that takes the game to the edge of a goal and then
 * over it. One test runs a whole table of deeds on a single game, so cash, credits and levels
 * carry over from one deed to the next and the order of the table matters.
 */
#include <gmock/gmock.h>

#include <functional>

#include "progression/achievement_system.h"
#include "progression/avatar_system.h"
#include "services/game_services_handler.h"
#include "services/services_fixture.h"
#include "ui/tutorial/tutorial_controller.h"

namespace {

using testing::SizeIs;

// The short wait lets the menu settle, so callers can tap or read it straight away.
void Open(TestGame& game, const std::string& menu) {
  game.Do("UIHandler.OpenMenu", menu);
  game.Wait(0.2);
}

void TapAvatar(TestGame& game, const std::string& name) {
  game.Tap("avatarGrid/" + name);
  game.Wait(0.2);
}

// Gives a reference to the live field, not a copy, so a test that wanted to compare the choice
// before and after a tap would have to copy the first value.
const std::string& Selected() { return AvatarSystem::instance->selectedAvatar; }

using Deed = std::function<void(TestGame&)>;

// The returned function keeps the two pointers, not the text, so pass string literals or other
// strings that outlive the deed.
Deed Doing(const char* action, const char* argument = "") {
  return [=](TestGame& game) { game.Do(action, argument); };
}

// The last dollar up to that much in this life.
Deed Earning(double total) {
  return [=](TestGame& game) {
    // Overwrites the total with one dollar less than the goal and lets AddCash cross it, so the
    // game's own code notices: Earning(1e3) sets 999 and adds 1.
    game.master().lifetimeCash = total - 1;
    game.master().AddCash(1);
  };
}

Deed ReachingLevel(double level) { return Earning(Master::GetMoneyForLevel(level) + 0.5); }

Deed ClassNumber(double credits) {
  return [=](TestGame& game) {
    // Leaves the player one credit short, so a single class has to earn the achievement:
    // ClassNumber(100) starts from 99. The stats are raised and refilled first so that a lack of
    // them does not stand in the way of the class.
    game.master().GetMajor("Art")->credits = credits - 1;
    game.master().intelligence = game.master().charisma = 10;
    game.master().ReplenishAllStats();
    game.Do("Master.AttendClass", "Art");
    game.Wait(1.1);
  };
}

Deed Tapping(const char* menu, const char* input, const char* button) {
  return [=](TestGame& game) {
    Open(game, menu);
    // A null input stands for a menu where no amount is typed, as with the business.
    if (input != nullptr) game.Type(input, "10");
    game.Tap(button);
  };
}

void FinishAFlow(TestGame& game) {
  // Steps on until the flow reports its end, so the deed does not depend on how many steps the
  // flow has.
  game.Do("TutorialController.StartFlow", TutorialController::kPromotionFlow);
  while (TutorialController::InFlow) game.Do("TutorialController.MoveNext");
}

void MoveUpToCashier(TestGame& game) {
  game.Do("Master.ApplyForJob", "Dishwasher");
  // Sets exactly the experience the job asks for, so this also checks that the requirement
  // includes its own limit.
  game.master().totalExp = game.master().GetJob("Cashier")->data.expReq;
  game.Do("Master.ApplyForJob", "Cashier");
}

void PlayBlackjack(TestGame& game) {
  Tapping("Casino", "BJBetAmount", "DealBlackJackHand")(game);
  game.Wait(3);
  // A blackjack hand can be over as soon as it is dealt, and then there is nothing to stand on.
  // The wait after it lets the hand play out.
  if (game.CanTap("BJStandButton")) game.Tap("BJStandButton");
  game.Wait(10);
}

TEST(Achievements, RowsShowProgressUntilTheGameServicesReportThemComplete) {
  TestGame game = GameWithServices();
  // Chosen to lie past Trainee's goal and short of Novice's, so that the two bars can be compared
  // below.
  game.master().lifetimeCash = 500;
  GameServicesHandler::SubmitAchievement(AchievementNames::Rebirth);
  Open(game, "Achievements");

  EXPECT_EQ(game.TextOf("Novice/texts/achievementDesc"), "Reach level 5.");
  EXPECT_THAT(game.TextOf("achievementsScrollContent/Novice"), testing::EndsWith("3 / 5"));
  // The bar follows the money while the text counts levels: 500 of 999 dollars fills about 0.50,
  // though 3 / 5 would be 0.6.
  EXPECT_NEAR(AchievementSystem::instance->GetAchievement("Novice")->GetProgress(), 500.0 / 999, 1e-4);
  EXPECT_EQ(game.TextOf("Nerd/texts/looseProgText"), "Not yet");
  EXPECT_TRUE(game.IsShown("Nerd/avatarRewardObj"));
  EXPECT_EQ(game.TextOf("Rebirth/texts/looseProgText"), "Achieved!");
  EXPECT_FALSE(game.IsShown("Rebirth/avatarRewardObj"));

  // An achieved row and one not yet achieved tell themselves apart by more than their words, and so does a
  // bar past its goal from one short of it.
  EXPECT_TRUE(game.IsShown("Rebirth/achievedMark"));
  EXPECT_FALSE(game.IsShown("Nerd/achievedMark"));
  const auto textColor = [&game](const char* row) {
    return game.Find(std::string(row) + "/texts/looseProgText").Require<Text>().color();
  };
  EXPECT_NE(textColor("Rebirth"), textColor("Nerd"));
  const auto fillColor = [&game](const char* row) {
    return game.Find(std::string(row) + "/texts/achievementProgFillTrack/achievementProgFill")
        .Require<Image>()
        .color();
  };
  // Progress is capped, so a total well past the goal still gives exactly 1.
  EXPECT_EQ(AchievementSystem::instance->GetAchievement("Trainee")->GetProgress(), 1);
  EXPECT_NE(fillColor("Trainee"), fillColor("Novice"));
}

TEST(Achievements, EachIsEarnedByItsDeedAndTogetherTheyUnlockEveryAvatar) {
  // The order is part of the test, because each achievement must still be open when its turn
  // comes. Level 5 ends at 999.5 dollars, just short of Thousandaire's 1000, so Novice has to come
  // first. Rebirth stands last because it resets the life that the other deeds build on.
  const std::vector<std::pair<std::string, Deed>> deeds = {
      {"FirstSteps", FinishAFlow},
      {"EmployeeoftheMonth", MoveUpToCashier},
      {"Trainee", ReachingLevel(2)},
      {"Novice", ReachingLevel(5)},
      {"Thousandaire", Earning(1e3)},
      {"Intermediate", ReachingLevel(8)},
      {"Adept", ReachingLevel(12)},
      {"Expert", ReachingLevel(15)},
      {"Master", ReachingLevel(20)},
      {"GrandMaster", ReachingLevel(25)},
      {"Millionaire", Earning(1e6)},
      {"Lord", ReachingLevel(30)},
      {"HighLord", ReachingLevel(40)},
      {"Guru", ReachingLevel(50)},
      {"Billionaire", Earning(1e9)},
      {"Enlightened", ReachingLevel(75)},
      {"Divine", ReachingLevel(100)},
      {"Stonks", Tapping("Stocks", "stockInput", "BuyStock")},
      {"MoreStonks", Tapping("Stocks", "stockInput", "SellStock")},
      {"PassiveAggressive", Tapping("Business", nullptr, "BuyBusiness")},
      {"WarmWheels", Doing("Master.BuyItem", "Used Car")},
      {"GamblersFallacy", PlayBlackjack},
      {"Nerd", ClassNumber(100)},
      {"Egghead", ClassNumber(250)},
      {"Poindexter", ClassNumber(500)},
      {"Einstein", ClassNumber(800)},
      {"Rebirth", Doing("Master.ResetLife")},
  };
  // A new achievement without a deed in the table stops the test here.
  ASSERT_THAT(deeds, SizeIs(kAchievementNames.size()));

  TestGame game = GameWithServices();
  game.master().RemoveAds();
  // Pays for the stocks, the business, the car and the bet further down the table.
  game.master().cash = 1e5;
  // Closes a dialog the last deed may have left open, then refreshes the menu before the flag is
  // read.
  const auto isComplete = [&game](const std::string& name) {
    game.Do("ChooseBox.Close");
    AchievementSystem::instance->RefreshAchievementMenu();
    game.Wait(0.1);
    return AchievementSystem::instance->GetAchievement(name)->complete;
  };
  for (const auto& [name, deed] : deeds) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(isComplete(name));
    deed(game);
    EXPECT_TRUE(isComplete(name));
  }

  Open(game, "Avatars");
  for (const Orvia::OrviaAvatar& avatar : AvatarSystem::instance->avatars) {
    TapAvatar(game, avatar.avatarName);
    EXPECT_EQ(Selected(), avatar.avatarName);
    // Some avatars may have no achievement, and the lookup then gives null. Where there is one,
    // the link must hold both ways: the avatar names the achievement and the achievement names the
    // avatar.
    if (const auto* achievement = AchievementSystem::instance->GetAchievement(avatar.unlockAchievementName)) {
      EXPECT_EQ(achievement->rewardName, avatar.avatarName);
    }
  }
}

TEST(Avatars, ALockedOneExplainsItselfAndChangesNothing) {
  TestGame game = GameWithServices();
  Open(game, "Avatars");
  // Chooses an avatar other than the default first, so that a fall back to the default would show.
  TapAvatar(game, "woman_2");
  TapAvatar(game, "tycoon");
  EXPECT_EQ(game.TextOf("achievementEntry/texts/achievementTitle"), "Millionaire");
  EXPECT_EQ(Selected(), "woman_2");
  EXPECT_TRUE(game.IsShown("woman_2/selector"));
}

TEST(Avatars, OnlyAChangeIsReported) {
  TestGame game = GameWithServices();
  Open(game, "Avatars");
  // Drops what opening the menu sent, so only the two taps are counted. The second tap picks the
  // avatar that is already chosen.
  game.ClearEvents();
  TapAvatar(game, "man_2");
  TapAvatar(game, "man_2");
  EXPECT_THAT(game.Events("analytics", "avatars"), SizeIs(1));
}

TEST(Avatars, ARewardedOneStaysUnlockedAndChosenWithoutTheGameServices) {
  TestGame game({.services = R"({"gameServices": "signedOut"})"});
  const Orvia::OrviaReward reward{.type = Orvia::OrviaReward::Type::Avatar, .rewardName = "chef"};
  reward.ObtainReward("", "", false);
  // Killed straight after the reward, so the unlock must already be saved by then.
  game.Kill();
  game.Launch();

  Open(game, "Avatars");
  TapAvatar(game, "chef");
  // The monk is still locked, so this tap must leave the chef chosen, also after the restart.
  TapAvatar(game, "monk");
  game.Restart();
  EXPECT_EQ(Selected(), "chef");
  EXPECT_EQ(game.ui().profileJobIcon->sprite(), Sprite("avatars/chef"));
}

TEST(Avatars, ASaveWithoutAKnownChoiceFallsBackToTheGendersDefault) {
  TestGame game = GameWithServices();
  game.master().characterGender = Master::Gender::Woman;
  // The one known avatar is not marked as selected, and the selected one is not known. Neither may
  // win, so the choice comes from the gender.
  std::vector<Orvia::OrviaAvatar> saved(2);
  saved[0].avatarName = "man_1";
  saved[1].avatarName = "retired";
  saved[1].selected = true;
  AvatarSystem::instance->LoadAvatars(saved);
  EXPECT_EQ(Selected(), "woman_1");
}

}  // namespace
