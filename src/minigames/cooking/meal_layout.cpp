/*
 * Carries food through a running kitchen. A tap on a dispenser copies a prefab into the layout and
 * sends the copy to a station with room, and a tap on the piece sends it further. On arrival Host
 * keeps the piece at a transition station. At an end station it adds the piece's data to the plate
 * and destroys the piece, so from then on the data list decides what the plate shows.
 */
#include "minigames/cooking/meal_layout.h"

#include <stdexcept>

#include "minigames/cooking/cooking_game_manager.h"
#include "minigames/cooking/dishes.h"
#include "minigames/cooking/ingredient.h"

namespace {

constexpr float kToBinSeconds = 0.2f;
constexpr float kVanishSeconds = 0.15f;
constexpr float kVanishedScale = 0.00001f;

MealLayout& LayoutOf(const Component& part) { return *Handle(part.node().GetInParents<MealLayout>()); }

}  // namespace

void IngredientButton::CreateIngredient() const {
  const CookingGameManager& manager = *CookingGameManager::instance;
  const Ingredient* prefab = manager.GetIngredientPrefab(ingredientData);
  Location* station = manager.GetAvailableLocation(ingredientData->locations.at(0), ingredientData);
  // Both lookups come before the copy, so a refused tap leaves nothing behind.
  if (prefab == nullptr || station == nullptr) return;

  Ingredient& piece = Instantiate(*prefab, LayoutOf(*this).node());
  piece.node().SetWorldPosition(node().WorldPosition());
  piece.button->onClick.Subscribe(piece, [&piece] { piece.MoveToNextLocation(); });
  piece.MoveToLocation(*station);
}

// A transition station holds one piece at a time. An end station takes a piece only if its
// contents with that piece appended form a stage: with the stages {a} and {a, b}, a plate holding
// a accepts b but not a second a. The test works on a copy of the list and changes nothing.
bool Location::IsAvailableFor(const IngredientData* ingredientData) const {
  if (!IsEnd()) return currentIngredients.empty();
  IngredientList contents = currentIngredientsData;
  contents.push_back(ingredientData);
  return CookingGameManager::instance->GetDishInProgress(contents) != nullptr;
}

void Location::Host(Ingredient& ingredient) {
  // Cleared on both paths, since a piece that is thrown away must not keep the station reserved.
  isReserved = false;
  // The plate that it set off for may have been served or thrown away in the meantime.
  if (!IsAvailableFor(ingredient.ingredientData)) {
    LayoutOf(*this).ThrowAway(ingredient.node());
    return;
  }
  currentIngredients.emplace_back(ingredient);
  currentIngredientsData.push_back(ingredient.ingredientData);
  if (IsEnd()) {
    UpdateDishInProgress();
    // Must come last, as the piece is gone after it. The plate needs only the data pushed above.
    ingredient.node().DestroyNow();
  } else {
    MealLayout::SetDown(ingredient.node(), *this);
  }
}

// The plate itself is left alone; Plate decides whether it can be used again.
void Location::Free() {
  isReserved = false;
  currentIngredients.clear();
  currentIngredientsData.clear();
}

void Location::FakeDish(const DishData& dishData) { Plate().SetData(&dishData); }

void Location::UpdateDishInProgress() {
  Plate().SetData(CookingGameManager::instance->GetDishInProgress(currentIngredientsData));
}

// A plate that is leaving is not reused: the next food gets a new one, and dishInProgress then
// points to that while the old plate finishes its exit.
DishInProgress& Location::Plate() {
  if (dishInProgress && !dishInProgress->IsLeaving()) return *dishInProgress;
  DishInProgress& plate =
      Instantiate(*CookingGameManager::instance->dishInProgressPrefab, LayoutOf(*this).node());
  MealLayout::SetDown(plate.node(), *this);
  plate.node().Require<Button>().onClick.Subscribe(plate, [&plate] { plate.OnClick(); });
  plate.location = *this;
  dishInProgress = plate;
  return plate;
}

void MealLayout::OnCreate() {
  for (Location* station : node().GetAllInChildren<Location>()) locations.emplace_back(station);
  for (const IngredientButton* dispenser : node().GetAllInChildren<IngredientButton>()) {
    dispenser->node().Require<Button>().onClick.Subscribe(*dispenser,
                                                          [dispenser] { dispenser->CreateIngredient(); });
  }
}

IngredientButton& MealLayout::FindIngredientButton(const IngredientData* ingredient) const {
  for (IngredientButton* dispenser : node().GetAllInChildren<IngredientButton>()) {
    if (dispenser->ingredientData == ingredient) return *dispenser;
  }
  throw std::invalid_argument("The kitchen has no dispenser for that ingredient");
}

void MealLayout::Lift(Node& food) {
  // The counter gives each move within this layout its own name, moving1, moving2 and so on, until
  // SetDown names the food after its station.
  food.SetName("moving" + std::to_string(++moves_));
  food.SetSiblingIndex(node().ChildCount() - 1);
  food.Require<OpacityGroup>().catchesTaps = false;
}

void MealLayout::SetDown(Node& food, const Location& location) {
  food.SetName(location.node().name() + "Food");
  food.SetWorldPosition(location.node().WorldPosition());
  food.Require<OpacityGroup>().catchesTaps = true;
}

void MealLayout::ThrowAway(Node& food) const {
  const auto vanish = [&food] {
    TweenScale(food, kVanishedScale, kVanishSeconds, {.onComplete = [&food] { food.Destroy(); }});
  };
  // The steps are chained: 0.2 seconds of flight, then 0.15 of shrinking, then the node is
  // destroyed.
  TweenWorldPosition(food, trashBin->WorldPosition(), kToBinSeconds, {.onComplete = vanish});
}
