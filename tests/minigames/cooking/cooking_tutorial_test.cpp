/*
 * Plays the cooking tutorial on a whole test game and follows it by the title of the current
 * dialogue, where an empty title means that no flow runs. The usual path enters the kitchen, waits
 * half a second, reads and closes the opening dialogue, and then touches the spot that the hand
 * marks. All state sits in the shared TutorialController, so the helpers ask it anew as the steps
 * change.
 */
#include <gtest/gtest.h>

#include "minigames/cooking/cook.h"
#include "minigames/cooking/dishes.h"
#include "platform/desktop/content_folder.h"
#include "support/habits.h"
#include "ui/tutorial/tutorial_controller.h"

namespace {

std::string Step() {
  TutorialFlow* flow = TutorialController::instance->currentFlow();
  return flow == nullptr ? "" : flow->GetCurrentDialogue()->title;
}

// Touches the spot that the hand points at.
void FollowHand(TestGame& game) {
  game.player().Touch(
      TutorialController::instance->currentFlow()->GetCurrentDialogue()->tappingHandTarget->WorldPosition());
}

// Taps the hand's spot as fast as frames allow, through every step from the first dispenser to serving.
void CookFirstOrder(TestGame& game) {
  for (const char* title : {"TapIngredient1", "TapIngredient2", "TapCooked", "TapSide", "TapServe"}) {
    ASSERT_EQ(Step(), title);
    const Vec2 spot =
        TutorialController::instance->currentFlow()->GetCurrentDialogue()->tappingHandTarget->WorldPosition();
    // Taps during WaitCook still belong to the ingredient step before it. The cap of 600 ends the
    // loop when a step is stuck, and the next check of the title then fails.
    for (int taps = 0; taps < 600 && (Step() == title || Step() == "WaitCook"); ++taps)
      game.player().Touch(spot);
  }
}

TEST(CookingTutorial, WalksAnImpatientPlayerThroughTheFirstOrderOnce) {
  TestGame game;
  EnterKitchen(game);
  EXPECT_FALSE(game.CanTap("Lunch/fries"));
  game.Wait(0.5);
  EXPECT_NE(game.TextOf("chooseBox").find("Garden Burger"), std::string::npos);
  ReadWhatOpened(game);
  game.Tap("centerButton");

  ASSERT_NO_FATAL_FAILURE(CookFirstOrder(game));
  EXPECT_EQ(Cooking().currentCurrency(), 5);

  // The taps come about 0.3 and then 0.1 seconds apart. The step is still Trash before the third,
  // so the slower pair bins nothing, while the quicker pair leads on to Rewards.
  for (const double pause : {0.3, 0.1, 1.0}) {
    ASSERT_EQ(Step(), "Trash");
    FollowHand(game);
    game.Wait(pause);
  }
  ASSERT_EQ(Step(), "Rewards");
  game.Tap("centerButton");
  EXPECT_EQ(Step(), "");
  ServeCustomer(game);
  // Of eight customers the tutorial served one and this call the next.
  EXPECT_EQ(game.TextOf("customersLeft"), "6");

  game.Restart();
  EnterKitchen(game);
  game.Wait(1);
  EXPECT_EQ(Step(), "");
}

// The order that is taught stays the subject once it is served, whatever the next customer wants.
TEST(CookingTutorial, BinsTheTaughtDishWhenTheNextCustomerOrdersAnother) {
  std::string menu = ContentFolder().Read("cooking.json").value();
  const std::string secondOrder = R"({"dishes": ["Cheeseburger"]})";
  // If the menu lacks this text, find gives npos and replace throws, so the test cannot pass on an
  // unchanged menu.
  menu.replace(menu.find(secondOrder), secondOrder.size(), R"({"dishes": ["CheesyFries"]})");
  TestGame game({.content = {{"cooking.json", menu}}});
  EnterKitchen(game);
  game.Wait(0.5);
  ReadWhatOpened(game);
  game.Tap("centerButton");
  ASSERT_NO_FATAL_FAILURE(CookFirstOrder(game));
  game.Wait(0.5);

  ASSERT_EQ(Step(), "Trash");
  const DishInProgress& plate = TutorialController::instance->currentFlow()
                                    ->GetCurrentDialogue()
                                    ->tappingHandTarget->Require<DishInProgress>();
  EXPECT_EQ(plate.dishInProgressData, Cooking().currentMeal().firstCustomers.at(0).dishes.at(0));
  for (int tap = 0; tap < 2; ++tap) FollowHand(game);
  game.Wait(1);
  EXPECT_EQ(Step(), "Rewards");
}

TEST(CookingTutorial, WaitsForThePieceToLandOnAMachineThatStalls) {
  TestGame game;
  EnterKitchen(game);
  game.Wait(0.5);
  ReadWhatOpened(game);
  game.Tap("centerButton");
  FollowHand(game);
  game.Wait(0.5);
  FollowHand(game);
  for (int frame = 0; frame < 2; ++frame) game.runtime().Frame(0.25);
  EXPECT_EQ(Step(), "WaitCook");
}

TEST(CookingTutorial, EndsWithTheEvent) {
  // The event ends with the opening dialogue unread at -1, just after it is closed at 0, and after
  // one or two touches of the hand's spot.
  for (const int taps : {-1, 0, 1, 2}) {
    SCOPED_TRACE(taps);
    TestGame game;
    EnterKitchen(game);
    if (taps >= 0) {
      game.Wait(0.5);
      ReadWhatOpened(game);
      game.Tap("centerButton");
    }
    for (int i = 0; i < taps; ++i) {
      game.Wait(1);
      FollowHand(game);
    }
    game.Skip(kSecondsToEventEnd);
    game.Wait(5);
    EXPECT_EQ(Step(), "");
    EXPECT_TRUE(game.CanTap("OpenWork"));
  }
}

TEST(CookingTutorial, TheEventStaysAwayDuringTheMainTutorial) {
  TutorialFlow flow;
  flow.flowName = TutorialController::kMainFlow;
  flow.dialogues.emplace_back().noDialogue = true;
  TestGame game;
  TutorialController::instance->StartFlow(&flow);
  game.Wait(0.1);
  EXPECT_EQ(Cooking().liveops.currentEventState, SpecialEventState::Unknown);
  TutorialController::instance->EndFlow();
  game.Wait(0.1);
  EXPECT_EQ(Cooking().liveops.currentEventState, SpecialEventState::Active);
}

}  // namespace
