/*
 * Drives taps in the kitchen and checks where the food goes, how plates build up and what is paid.
 * After a first test on plate data alone, the others work in a running kitchen and read the
 * outcome from pictures, haptics, the score and the customer index. Move lets a piece arrive
 * before the next step, while a bare Tap leaves it under way, and several cases rest on that
 * difference.
 */
#include <gmock/gmock.h>

#include <random>

#include "minigames/cooking/cook.h"
#include "minigames/cooking/dishes.h"
#include "minigames/cooking/meal_layout.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The name of the picture on a place mat, or nothing.
std::string PlateLook(const TestGame& game, const std::string& mat = "plate1") {
  return game.IsShown(mat + "Food") ? game.Find(mat + "Food/image").Require<Image>().sprite().name : "";
}

std::vector<std::string> Haptics(const TestGame& game) {
  std::vector<std::string> kinds;
  for (const SentEvent& haptic : game.Events("haptics")) kinds.push_back(haptic.name);
  return kinds;
}

const DishData& GardenBurger() { return *Cooking().liveops.data.meals.at(0).dishes.at(0); }

TEST(Kitchen, APlateMatchesGroupsInOrderAndEachGroupInAnyOrder) {
  const IngredientData a, b, c;
  DishInProgressData stage;
  stage.ingredients = {{{&a}}, {{&b, &c}}};
  EXPECT_TRUE(stage.CheckIngredients({&a, &b, &c}));
  EXPECT_TRUE(stage.CheckIngredients({&a, &c, &b}));
  // In turn, the first group comes too late, an ingredient is missing, one is doubled in place of
  // another, one is surplus, and the plate is empty.
  for (const IngredientList& wrong :
       {IngredientList{&b, &a, &c}, {&a, &b}, {&a, &b, &b}, {&a, &b, &c, &c}, IngredientList{}}) {
    EXPECT_FALSE(stage.CheckIngredients(wrong));
  }
}

TEST(Kitchen, FoodCooksOnTheFirstFreeStationAndWaitsForAPlateThatFits) {
  TestGame game = GameInKitchen();
  game.Tap("Lunch/patty");
  game.Tap("Lunch/patty");
  Move(game, "Lunch/patty");
  Move(game, "Lunch/lettuce");
  EXPECT_TRUE(game.IsShown("grill1Food") && game.IsShown("grill2Food"));
  EXPECT_FALSE(game.CanTap("grill1Food"));
  EXPECT_EQ(PlateLook(game), "");

  game.Wait(2.5);
  // The patty is done but no bun lies on a mat, so the tap must leave it on the grill.
  Move(game, "grill1Food");
  EXPECT_TRUE(game.CanTap("grill1Food"));

  Move(game, "Lunch/bun");
  EXPECT_EQ(PlateLook(game), "cooking/stage_bun");
  Move(game, "grill1Food");
  EXPECT_EQ(PlateLook(game), "cooking/stage_bun_patty");
  EXPECT_FALSE(game.IsShown("grill1Food"));
}

TEST(Kitchen, OnlyAQuickSecondTapBinsAPlate) {
  TestGame game = GameInKitchen();
  Move(game, "Lunch/bun");
  // Move waits after its tap, so the next tap counts as a first one again. Only the one after that
  // follows at once and bins the plate.
  Move(game, "plate1Food");
  game.Tap("plate1Food");
  EXPECT_EQ(PlateLook(game), "cooking/stage_bun");
  game.Tap("plate1Food");
  EXPECT_EQ(PlateLook(game), "");

  // The next bun arrives while the old plate is still on its way to the bin.
  game.Tap("Lunch/bun");
  game.Wait(1);
  EXPECT_EQ(PlateLook(game), "cooking/stage_bun");
}

TEST(Kitchen, AnIngredientWhosePlateHasGoneIsThrownAway) {
  TestGame game = GameInKitchen();
  Move(game, "Lunch/bun");
  Move(game, "Lunch/patty");
  game.Wait(2.5);
  // The patty is still flying to the plate when the two quick taps bin it.
  game.Tap("grill1Food");
  game.Tap("plate1Food");
  game.Tap("plate1Food");
  game.Wait(1);
  EXPECT_EQ(PlateLook(game), "");
  EXPECT_THAT(Cooking().currentLayout->node().GetAllInChildren<OpacityGroup>(), IsEmpty());

  ServeCustomer(game);
  EXPECT_EQ(Cooking().currentCurrency(), GardenBurger().price);
}

TEST(Kitchen, ASecondPlateForASlotThatIsTakenStays) {
  TestGame game = GameInKitchen();
  MakeDish(game, GardenBurger());
  MakeDish(game, GardenBurger());
  // This plate is still on its way to the only slot for the dish when the second is tapped, so the
  // slot must count as taken before anything arrives.
  game.Tap("plate1Food");
  game.ClearEvents();
  game.Tap("plate2Food");
  EXPECT_THAT(Haptics(game), ElementsAre("Failure"));
  game.Wait(1);
  EXPECT_EQ(Cooking().currentCurrency(), GardenBurger().price);
  EXPECT_EQ(Cooking().liveops.customerIndex(), 1);
  EXPECT_EQ(PlateLook(game, "plate2"), "cooking/dish_garden_burger");
}

TEST(Kitchen, APlateOnItsWayTakesNoTaps) {
  TestGame game = GameInKitchen();
  MakeDish(game, GardenBurger());
  const Handle plate(game.Find("plate1Food").Require<DishInProgress>());
  game.Tap("plate1Food");
  game.ClearEvents();
  for (int frame = 0; frame < 3; ++frame) game.player().Touch(plate->node().WorldPosition());
  game.Wait(1);
  EXPECT_THAT(Haptics(game), IsEmpty());
  EXPECT_EQ(Cooking().currentCurrency(), GardenBurger().price);
  EXPECT_EQ(Cooking().liveops.customerIndex(), 1);
}

TEST(Kitchen, FranticTappingPaysNoSlotTwiceAndJamsNoStation) {
  TestGame game = GameInKitchen();
  std::mt19937 fingers(7);
  std::uniform_real_distribution<float> across(0, kCanvasSize.x), up(300, 1150);
  while (Cooking().liveops.customerIndex() < 5 && Time::Game() < 3000) {
    game.player().Touch({across(fingers), up(fingers)});
  }
  game.Wait(4);

  const OrviaLiveops& event = Cooking().liveops;
  ASSERT_GE(event.customerIndex(), 5);
  // Adds up the full orders of customers 0 to the present one, then takes off what the present one
  // still waits for. At index 5 with one dish open, that is six orders less that dish. A slot paid
  // twice would lift the score above this sum.
  int owed = 0;
  for (int customer = 0; customer <= event.customerIndex(); ++customer) {
    for (const DishData* dish : event.currentMeal().GetCustomerTargetDishes(0, customer, true))
      owed += dish->price;
  }
  for (const DishData* dish : OpenOrder()) owed -= dish->price;
  EXPECT_EQ(event.currentScore(), owed);

  for (const Handle<Location>& station : Cooking().currentLayout->locations) {
    SCOPED_TRACE(station->node().name());
    // After four quiet seconds nothing is under way, so a reservation still held here would be a
    // leftover that keeps food off the station.
    EXPECT_FALSE(station->isReserved);
    EXPECT_EQ(game.CanTap(station->node().name() + "Food"), !station->currentIngredientsData.empty());
  }
}

}  // namespace
