// The authored records of the kitchen. They live as long as the scene and compare by identity.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/engine.h"

class MealLayout;

// A type of station.
struct LocationData {
  enum class Type { Transition, End };

  Type locationType = Type::Transition;
  // Seconds.
  float prepareTime = 0;
};

struct IngredientData {
  // None past the end of the list.
  Sprite GetSprite(int index) const;

  // The types of station that it passes, of which the last is an end station.
  std::vector<const LocationData*> locations;
  // Its look after each preparation.
  std::vector<Sprite> sprites;
  std::string locKey;
};

using IngredientList = std::vector<const IngredientData*>;

// A stage: one thing that a plate may hold.
struct DishInProgressData {
  struct IngredientUnorderedList {
    IngredientList ingredients;
  };

  virtual ~DishInProgressData() = default;

  // Whether the list is the groups one after another, each in any order.
  bool CheckIngredients(const IngredientList& contents) const;

  std::vector<IngredientUnorderedList> ingredients;
  Sprite sprite;
};

// A stage that a customer may order.
struct DishData : DishInProgressData {
  std::string name;
  int price = 1;
  std::string dishLocKey;
};

struct ListDishes {
  std::vector<const DishData*> dishes;
};

struct MealData {
  static constexpr int kLargestOrder = 3;

  // The first stage that matches, or none.
  const DishInProgressData* GetDishInProgress(const IngredientList& contents) const;
  // The scripted order, or a draw that reseeds the random source: a customer always orders the same.
  std::vector<const DishData*> GetCustomerTargetDishes(int serviceIndex, int customerIndex,
                                                       bool isFirstMealService) const;
  std::string nameLocKey() const { return "LIVEOPS_MEAL_" + ToUpper(mealName); }

  std::string mealName;
  int customerCount = 8;
  Handle<MealLayout> layoutPrefab;
  std::vector<const DishData*> dishes;
  // Every stage, the dishes included.
  std::vector<std::unique_ptr<DishInProgressData>> dishesInProgress;
  std::vector<ListDishes> firstCustomers;
  Sprite background;
  Sprite counter;
};
