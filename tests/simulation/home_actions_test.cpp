/*
 * Exercises what the player can do at home: sleeping, eating, reading, training and using the
 * computer. An action starts with a tap, runs for a while with the rest of the house locked, and
 * pays out at its end, so tests wait before reading the result. Progress and needs are set
 * directly on Master, and furniture levels through a helper that also redraws the house. The
 * remaining tests cover refusals, the speed-up from prestige and the way back from having nothing.
 */
#include <gtest/gtest.h>

#include "support/test_game.h"

namespace {

// A normal action is 52 ticks of 0.02 s, 1.04 s in all, and this is just longer.
constexpr double kActionSeconds = 1.1;

void Perform(TestGame& game, const char* button) {
  game.Tap(button);
  game.Wait(kActionSeconds);
}

void Furnish(TestGame& game, const char* piece, int level) {
  // Writing the level does not update the picture that the tests tap, hence the refresh after it.
  game.master().GetFurniture(piece)->level = level;
  game.ui().RefreshFurniture();
}

TEST(HomeActions, SleepTradesHungerForEnergyByTheBedsLevel) {
  TestGame game;
  Master& master = game.master();
  game.Tap("Sleep");
  EXPECT_EQ(game.Toast(), game.Text("MESSAGE_WIDE_AWAKE"));

  master.energy.currentValue = 2;
  // A bed at level 4 gives 4 + 1 = 5 energy, and each point costs 2 hunger: energy goes from 2 to
  // 7, hunger from 50 to 40.
  Furnish(game, "Bed", 4);
  game.Tap("Sleep");
  // The way to the store is shut while the sleep runs and open again once it has ended.
  EXPECT_FALSE(game.CanTap("OpenStore"));
  game.Wait(kActionSeconds);
  EXPECT_EQ(master.energy.currentValue, 7);
  EXPECT_EQ(master.hunger.currentValue, 40);
  EXPECT_TRUE(game.CanTap("OpenStore"));
}

TEST(HomeActions, AMealIsAsLargeAsIsUseful) {
  struct Case {
    int foodMult;
    double owned, hp, hunger, eaten, hpAfter;
  };
  TestGame game;
  Master& master = game.master();
  master.hunger.maxValue = 400;
  // A sandwich fills 25. The last case is a stomach that has shrunk since it was filled.
  for (const Case& c : {Case{1, 20, 10, 0, 1, 10},
                        {10, 20, 10, 340, 3, 10},
                        {10, 20, 10, 0, 10, 10},
                        {-1, 20, 10, 0, 16, 10},
                        {-1, 2, 1, 0, 2, 6},
                        {-1, 20, 1, 400, 1, 4},
                        {-1, 20, 1, 460, 1, 4}}) {
    SCOPED_TRACE(testing::Message() << c.foodMult << "x at hunger " << c.hunger);
    // Takes away what the last case left over, so that exactly the owned number is there.
    master.RemoveItem("Sandwich", 100);
    master.AddItem("Sandwich", c.owned);
    master.foodMult = c.foodMult;
    master.hp.currentValue = c.hp;
    master.hunger.currentValue = c.hunger;
    Perform(game, "Sandwich");
    EXPECT_EQ(master.AmountOwned("Sandwich", "Food"), c.owned - c.eaten);
    // A stomach above its maximum, 460 of 400, comes down to 400 with the meal.
    EXPECT_EQ(master.hunger.currentValue, std::min(400.0, c.hunger + 25 * c.eaten));
    EXPECT_EQ(master.hp.currentValue, c.hpAfter);
  }
}

TEST(HomeActions, WhatIsNotOwnedHasNoEffectAndLeavesTheHouseUsable) {
  TestGame game;
  Master& master = game.master();
  master.hunger.currentValue = 10;
  master.energy.currentValue = 5;
  for (const auto& [item, type] :
       {std::pair{"Pizza", "Food"}, {"Moon Rock", "Food"}, {"Small Talk", "Book"}}) {
    master.UseItem(item, type);
    game.Wait(kActionSeconds);
  }
  EXPECT_EQ(master.hunger.currentValue, 10);
  EXPECT_TRUE(master.bookProgress.empty());

  // Sleeping proves that the failed uses did not leave the house locked. The plain bed adds 1 to
  // the energy of 5.
  Perform(game, "Sleep");
  EXPECT_EQ(master.energy.currentValue, 6);
}

TEST(HomeActions, RefusesTheFullAndTheTired) {
  TestGame game;
  game.master().AddItem("Pizza", 1);
  game.Tap("Pizza");
  EXPECT_EQ(game.Toast(), game.Text("MESSAGE_DO_NOT_NEED"));

  // Each of these actions needs a whole point of energy.
  game.master().energy.currentValue = 0.9;
  for (const Action& action : {Action("Master.Read", "Small Talk"), Action("Master.Exercise", "Barbell"),
                               Action("Master.CompInt")}) {
    // Blanks the toast, since the same message is expected each time and an old one would hide a
    // missing refusal.
    game.ui().Message("", 1);
    game.Do(action.name, action.argument);
    EXPECT_EQ(game.Toast(), game.Text("MESSAGE_TOO_TIRED")) << action.name;
    EXPECT_FALSE(game.IsShown("houseProgress"));
  }
}

TEST(HomeActions, TheLastReadingTeachesAndUsesUpOneCopy) {
  TestGame game;
  Master& master = game.master();
  Furnish(game, "Bookshelf", 0);
  master.GiveItem("Small Talk", 2);
  game.Tap("BookshelfPicture");
  Perform(game, "Small Talk");
  Perform(game, "Small Talk");
  // Two readings out of three give no charisma yet.
  EXPECT_EQ(game.TextOf("buyButtonText"), "Read 2/3");
  EXPECT_EQ(master.charisma, 0);

  Perform(game, "Small Talk");
  EXPECT_EQ(master.charisma, 2);
  // Three readings at 1 energy each, from 10. The finished copy is used up and the count starts
  // again for the second one.
  EXPECT_EQ(master.energy.currentValue, 7);
  EXPECT_EQ(master.AmountOwned("Small Talk", "Book"), 1);
  EXPECT_EQ(game.TextOf("buyButtonText"), "Read 0/3");
}

TEST(HomeActions, EachPieceOfEquipmentTrainsItsOwnSkill) {
  // Pairs each piece with a pointer to the member it should raise, so one body checks all three
  // skills.
  for (const auto& [piece, skill] : {std::pair{"Barbell", &Master::vitality},
                                     {"Speed Bag", &Master::stamina},
                                     {"Punching Bag", &Master::resilience}}) {
    SCOPED_TRACE(piece);
    // A new game for each piece, so that energy and hunger start full.
    TestGame game;
    Master& master = game.master();
    master.*skill = 4;
    Furnish(game, piece, 2);
    const std::string picture = std::string(piece) + "Picture";
    Perform(game, picture.c_str());
    // Equipment at level 2 adds 2 + 1 = 3 a session, so the second one reaches 6, raises the skill
    // and resets the progress. The two sessions cost 1 energy and 5 hunger each.
    EXPECT_EQ(game.Toast(), "Training: 3 of 6. Keep going!");
    Perform(game, picture.c_str());
    EXPECT_EQ(master.*skill, 5);
    EXPECT_EQ(master.GetFurniture(piece)->currentProgress, 0);
    EXPECT_EQ(master.energy.currentValue, 8);
    EXPECT_EQ(master.hunger.currentValue, 40);
  }
}

TEST(HomeActions, ABetterComputerTeachesFaster) {
  TestGame game;
  Furnish(game, "Computer", 0);
  game.Tap("OpenComputer");
  game.Tap("CompInt");
  // The two waits bracket the duration: between 3 and 3.2 s at level 0, and below between 2 and
  // 2.2 s at level 5. At level 10 it fits into a normal action's time.
  game.Wait(3);
  EXPECT_EQ(game.master().intelligence, 0);
  game.Wait(0.2);
  EXPECT_EQ(game.master().intelligence, 1);

  Furnish(game, "Computer", 5);
  game.Tap("CompInt");
  game.Wait(2);
  EXPECT_EQ(game.master().intelligence, 1);
  game.Wait(0.2);
  EXPECT_EQ(game.master().intelligence, 2);

  Furnish(game, "Computer", 10);
  Perform(game, "CompCha");
  EXPECT_EQ(game.master().charisma, 1);
}

TEST(HomeActions, EachPrestigePointShortensEveryActionDownToTwoThirds) {
  TestGame game;
  Master& master = game.master();
  // The factor is 1 - 0.2 * multiplier, but not below 0.66: 0.5 gives 0.9, while 1.7 and more stay
  // at the limit.
  for (const auto& [multiplier, factor] :
       {std::pair{0.0, 1.0f}, {0.5, 0.9f}, {1.0, 0.8f}, {1.7, 0.66f}, {2.0, 0.66f}, {40.0, 0.66f}}) {
    master.multiplier = multiplier;
    EXPECT_EQ(master.GetActionTimeMultiplier(), factor) << multiplier;
  }

  // A sleep then takes 52 ticks of two thirds of 0.02 s, 0.686 s, of which the tap's frame is the first
  // 0.017.
  master.energy.currentValue = 1;
  game.Tap("Sleep");
  // With the tap's frame this makes 0.677 s, just short of the end at 0.686. The next wait goes
  // past it.
  game.Wait(0.66);
  EXPECT_EQ(master.energy.currentValue, 1);
  game.Wait(0.04);
  EXPECT_EQ(master.energy.currentValue, 2);
  EXPECT_EQ(master.hunger.currentValue, 48);

  Master::PrestigeUpdate = false;
  // The multiplier is still 40, but with the switch off it shortens nothing.
  EXPECT_EQ(master.GetActionTimeMultiplier(), 1);
}

TEST(HomeActions, ACharacterWithNothingLeftCanRecover) {
  // No ad is on offer, so the recovery has to work without one.
  TestGame game({.services = R"({"ads":"noFill"})"});
  Master& master = game.master();
  // No cash, energy or hunger: sleep must still give energy, which pays for work, whose wage buys
  // the food.
  master.cash = master.energy.currentValue = master.hunger.currentValue = 0;
  game.Do("Master.ApplyForJob", "Dishwasher");
  Perform(game, "Sleep");
  Perform(game, "Sleep");
  game.Tap("OpenWork");
  game.Do("Master.Work");
  game.Wait(kActionSeconds);
  game.Tap("OpenStore");
  game.Tap("Sandwich");
  game.Tap("OpenHome");
  Perform(game, "Sandwich");
  EXPECT_EQ(master.hp.currentValue, master.hp.maxValue);
  // Exactly one sandwich from zero, so neither sleep nor work took hunger below it.
  EXPECT_EQ(master.hunger.currentValue, 25);
  EXPECT_GT(master.cash, 0);
}

}  // namespace
