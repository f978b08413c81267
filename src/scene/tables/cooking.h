// Reads the cooking event's menu, and says what its kitchens are to be built from.
#pragma once

#include <string>
#include <vector>

#include "minigames/cooking/orvia_liveops.h"
#include "scene/content.h"

struct StationLook {
  std::string name;
  const LocationData* data = nullptr;
  Sprite sprite;
};

struct IngredientLook {
  std::string name;
  const IngredientData* data = nullptr;
  Sprite sprite;
  Sprite dispenser;
};

// A kitchen's three rows, from the back to the front.
struct KitchenPlan {
  std::vector<StationLook> cookers;
  std::vector<StationLook> plates;
  std::vector<IngredientLook> dispensers;
};

struct CookingPlan {
  std::vector<IngredientLook> ingredients;
  // One for each meal.
  std::vector<KitchenPlan> kitchens;
};

// Fills all of `data` but its templates. An entry of a stage's "ingredients" is one group: "bun", or
// "lettuce+cheese" for those two in either order.
CookingPlan ReadCookingMenu(const Row& table, OrviaLiveopsData& data);
