/*
 * Ends the event at a chosen score and checks what the claim pays. The score goes into the
 * settings before launch, time is skipped to the event's end, and the popup offers a claim if
 * there is a score. A claim may wait through a restart, but it pays once and leaves a fresh
 * kitchen for the next event.
 */
#include <gmock/gmock.h>

#include "minigames/cooking/cook.h"
#include "minigames/liveops/event_medals.h"
#include "progression/avatar_system.h"
#include "support/habits.h"

namespace {

using testing::ElementsAre;

GameOptions WithScore(int score) {
  return {.settings = {{CookingKey(OrviaLiveops::CURRENT_SCORE_KEY), score}}};
}

void EndEvent(TestGame& game) {
  game.Skip(kSecondsToEventEnd);
  game.Wait(0.1);
  ReadWhatOpened(game);
}

std::vector<std::string> OwnedMedals() {
  std::vector<std::string> keys;
  for (const EventMedal* medal : EventMedalsManager::instance->GetOwnedMedals())
    keys.push_back(medal->medalKey);
  return keys;
}

TEST(EventRewards, TheEndOfTheEventClosesTheKitchenAndPaysEveryKindOnce) {
  TestGame game = GameInKitchen(WithScore(1600));
  Master& master = game.master();
  game.Tap("ShowRewardsPopup");
  EXPECT_FALSE(game.IsShown("ClaimRewards"));
  EXPECT_EQ(game.TextOf("reward2/card/descriptionTxt"), "+0");
  game.Tap("rewardsPopup/card/close");

  master.currentJob = master.jobs.at(0).label;
  // Without a job the card read +0. Now it follows the hourly rate: 40 times 8.31 is 332.4.
  master.jobs.at(0).hourlyRate = 8.31;
  const double cash = master.cash;
  const double gems = master.gems;
  const double stamina = master.stamina;
  EndEvent(game);
  EXPECT_FALSE(game.IsShown("Cooking"));
  EXPECT_FALSE(game.IsShown("rewardsPopup/card/close"));
  EXPECT_EQ(game.TextOf("reward2/card/descriptionTxt"), "+332.4");
  game.Tap("ClaimRewards");

  // The claim must be saved before the process is killed. The second claim below then has nothing
  // left to pay.
  game.Kill();
  game.Launch();
  EXPECT_FALSE(game.IsShown("rewardsPopup"));
  game.Do("CookingGameManager.ClaimRewards");
  EXPECT_DOUBLE_EQ(game.master().cash, cash + 332.4 + 500);
  EXPECT_EQ(game.master().gems, gems + 60 + 10);
  EXPECT_EQ(game.master().stamina, stamina + 5);
  EXPECT_EQ(game.master().multiplier, 0.25);
  EXPECT_EQ(game.master().AmountOwned("Pizza", "Food"), 3);
  EXPECT_TRUE(AvatarSystem::instance->GetAvatar("chef")->manuallyUnlocked);
  // The score also passes the marks of Bronze and Silver, yet only the highest medal is given.
  EXPECT_THAT(OwnedMedals(), ElementsAre("Gold"));
}

TEST(EventRewards, AClaimWaitsThroughARestartAndPaysUpToTheScore) {
  for (const auto& [score, medals] :
       {std::pair{199, std::vector<std::string>{}}, {200, {"Bronze"}}, {700, {"Silver"}}}) {
    SCOPED_TRACE(score);
    TestGame game(WithScore(score));
    EndEvent(game);
    game.Restart();
    ReadWhatOpened(game);
    game.Tap("ClaimRewards");
    EXPECT_EQ(OwnedMedals(), medals);

    game.Do("UIHandler.OpenMenu", "Stats");
    EXPECT_EQ(game.Find("medalStrip/medals").ChildCount(), std::ssize(medals));
  }
}

TEST(EventRewards, WithoutAScoreThereIsNothingToClaim) {
  TestGame game = GameInKitchen();
  EndEvent(game);
  EXPECT_FALSE(game.IsShown("Cooking"));
  EXPECT_FALSE(game.IsShown("rewardsPopup"));
}

TEST(EventRewards, AfterAClaimTheFirstKitchenIsBuiltAfresh) {
  GameOptions options = WithScore(30);
  options.settings[CookingKey(OrviaLiveops::MEAL_INDEX_KEY)] = 1;
  TestGame game = GameInKitchen(options);
  // This pasta is still in the kitchen when the event ends. ServeCustomer needs an empty kitchen,
  // so it works further down only if the food has been cleared along with the score and the meal.
  Move(game, "Dinner/pasta");
  EndEvent(game);
  game.Tap("ClaimRewards");

  game.Skip(24 * 3600);
  EnterKitchen(game);
  EXPECT_FALSE(game.IsShown("Dinner"));
  EXPECT_EQ(game.TextOf("score"), "0");
  ServeCustomer(game);
  EXPECT_EQ(game.TextOf("customersLeft"), "7");
}

}  // namespace
