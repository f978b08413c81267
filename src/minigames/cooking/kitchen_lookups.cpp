// CookingGameManager: finding the kitchen's stations, ingredients and dishes.
#include "minigames/cooking/cooking_game_manager.h"
#include "minigames/cooking/dishes.h"
#include "minigames/cooking/ingredient.h"
#include "minigames/cooking/meal_layout.h"

const std::vector<Handle<Location>>& CookingGameManager::locations() const {
  return currentLayout->locations;
}

// The reservation is tested here and not in IsAvailableFor, because Host runs that test for a
// piece that has just arrived. The first match in layout order wins. Once FinishService has let go
// of the layout there is no station to find.
Location* CookingGameManager::GetAvailableLocation(const LocationData* locationType,
                                                   const IngredientData* ingredient) const {
  if (!currentLayout) return nullptr;
  for (const Handle<Location>& station : locations()) {
    if (!station->isReserved && station->locationData == locationType &&
        station->IsAvailableFor(ingredient)) {
      return station.Get();
    }
  }
  return nullptr;
}

const Ingredient* CookingGameManager::GetIngredientPrefab(const IngredientData* ingredient) const {
  for (const Handle<Ingredient>& prefab : liveops.data.ingredientPrefabs) {
    if (prefab->ingredientData == ingredient) return prefab.Get();
  }
  return nullptr;
}

// Slots are searched in the order they were built, so when an order holds the same dish twice the
// earlier slot is filled first. A slot that is complete or taken is passed over.
TargetDish* CookingGameManager::GetTargetDish(const DishData* dish) const {
  for (const Handle<TargetDish>& slot : currentTargetDishes) {
    if (slot->dishData == dish && !slot->isComplete && !slot->isTaken) return slot.Get();
  }
  return nullptr;
}

const DishInProgressData* CookingGameManager::GetDishInProgress(const IngredientList& ingredients) const {
  return currentMeal().GetDishInProgress(ingredients);
}
