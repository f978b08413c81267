/*
 * Plays the cooking game for other tests, from opening the kitchen to serving a customer's whole
 * order. Each step taps a node and waits briefly, so the helpers must run in the order in which a
 * player would act.
 */
#include "minigames/cooking/cook.h"

#include "minigames/cooking/cooking_tutorial.h"
#include "minigames/cooking/dishes.h"
#include "minigames/cooking/meal_layout.h"

TestGame GameInKitchen(GameOptions options) {
  // A value that the caller has already set for this key stays.
  options.settings.emplace(CookingTutorial::FIRST_TIME_KEY, 0);
  TestGame game(std::move(options));
  EnterKitchen(game);
  return game;
}

void EnterKitchen(TestGame& game) {
  game.Do("CookingGameManager.Open");
  game.Wait(0.3);
}

void Move(TestGame& game, const std::string& node) {
  game.Tap(node);
  game.Wait(0.25);
}

void MakeDish(TestGame& game, const DishData& dish) {
  for (const auto& group : dish.ingredients) {
    for (const IngredientData* ingredient : group.ingredients) {
      // The free place is looked up before the tap, since the ingredient then occupies it.
      const Location* cooker = Cooking().GetAvailableLocation(ingredient->locations.front(), ingredient);
      Move(game, Cooking().currentLayout->FindIngredientButton(ingredient).node().Path());
      if (ingredient->locations.size() == 1) continue;
      game.Wait(ingredient->locations.front()->prepareTime);
      Move(game, Handle(cooker)->node().name() + "Food");
    }
  }
}

void ServeDish(TestGame& game, const DishData& dish) {
  MakeDish(game, dish);
  Move(game, "plate1Food");
}

void ServeCustomer(TestGame& game) {
  // The order is a copy, so dishes completed on the way do not disturb the loop.
  for (const DishData* dish : OpenOrder()) ServeDish(game, *dish);
  game.Wait(0.3);
}

std::vector<const DishData*> OpenOrder() {
  std::vector<const DishData*> order;
  for (const Handle<TargetDish>& slot : Cooking().currentTargetDishes) {
    if (!slot->isComplete) order.push_back(slot->dishData);
  }
  return order;
}
