// One meal's kitchen: its dispensers, its stations and its bin. It is copied afresh for every service.
#pragma once

#include <vector>

#include "minigames/cooking/meal_data.h"
#include "platform/engine/engine.h"

class DishInProgress;
class Ingredient;

// A dispenser.
class IngredientButton : public Copyable<IngredientButton> {
 public:
  // Does nothing while the ingredient's first station has no room.
  void CreateIngredient() const;

  const IngredientData* ingredientData = nullptr;
};

// A station. Food comes to rest at its node's pivot.
class Location : public Copyable<Location> {
 public:
  bool IsAvailableFor(const IngredientData* ingredientData) const;
  void Reserve() { isReserved = true; }
  void Host(Ingredient& ingredient);
  void Free();
  // Shows a plate of that dish, though the station holds nothing.
  void FakeDish(const DishData& dishData);

  const LocationData* locationData = nullptr;
  std::vector<Handle<Ingredient>> currentIngredients;
  IngredientList currentIngredientsData;
  Handle<DishInProgress> dishInProgress;
  // An ingredient is on its way.
  bool isReserved = false;

 private:
  bool IsEnd() const { return locationData->locationType == LocationData::Type::End; }
  void UpdateDishInProgress();
  DishInProgress& Plate();
};

// Only the food and the dispensers of a running kitchen act on taps: the tutorial's copies of them do not.
class MealLayout : public Copyable<MealLayout> {
 public:
  // Throws when there is none.
  IngredientButton& FindIngredientButton(const IngredientData* ingredient) const;

  // Food that sets off is drawn over the rest and lets taps through, until it is set down again.
  void Lift(Node& food);
  static void SetDown(Node& food, const Location& location);
  // Sends lifted food to the bin, where it is destroyed.
  void ThrowAway(Node& food) const;

  Handle<Node> trashBin;
  std::vector<Handle<Location>> locations;

 private:
  void OnCreate() override;
  void Relink(const Relinker& relink) override { relink(trashBin); }

  int moves_ = 0;
};

// How long food takes from one place in the kitchen to the next.
inline constexpr float kMoveSeconds = 0.15f;
