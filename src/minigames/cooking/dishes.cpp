/*
 * Covers both ends of serving: the slot that shows an ordered dish with its recipe, and the plate
 * that flies to it. Serving marks the slot as taken and frees the station at once, but the slot is
 * complete only when the plate arrives.
 */
#include "minigames/cooking/dishes.h"

#include <string>

#include "minigames/cooking/cooking_game_manager.h"
#include "minigames/cooking/ingredient.h"
#include "minigames/cooking/meal_layout.h"
#include "ui/vibration_handler.h"

void TargetDish::Init(const DishData* dish, bool alreadyServed) {
  dishData = dish;
  isComplete = alreadyServed;
  image->SetSprite(dish->sprite);
  ShowRecipe();
  UpdateCheckmark();
}

void TargetDish::SetComplete() {
  isComplete = true;
  UpdateCheckmark();
  // Raised last, so that a listener that checks the order finds this slot already complete.
  OnComplete->Raise(*this);
}

void TargetDish::ShowRecipe() const {
  Node& row = recipe->node();
  Placement placement = recipeIconPrefab->node().placement();
  for (const auto& group : dishData->ingredients) {
    for (const IngredientData* ingredient : group.ingredients) {
      Image& icon = Instantiate(*recipeIconPrefab, row, "ingredient" + std::to_string(row.ChildCount() + 1));
      icon.SetSprite(CookingGameManager::instance->GetIngredientPrefab(ingredient)->FinalLook());
      icon.node().Place(placement);
      // Each icon pushes the next one right by its own width: icons 40 wide stand 0, 40 and 80
      // from the prefab's place.
      placement = placement.Moved(icon.node().Size().x, 0);
    }
  }
}

void TargetDish::UpdateCheckmark() const {
  checkmark->SetActive(isComplete);
  recipe->SetAlpha(isComplete ? servedRecipeAlpha : 1);
}

void DishInProgress::SetData(const DishInProgressData* data) {
  dishInProgressData = data;
  image->SetSprite(data->sprite);
}

void DishInProgress::OnClick() {
  const auto now = static_cast<float>(Time::Real());
  // The first tap has already tried to serve. If it found a slot, the plate is leaving and Trash
  // does nothing, so a double tap throws away only a plate that no slot wanted.
  if (now <= lastClick_ + DOUBLE_CLICK_THRESHOLD) {
    Trash();
  } else {
    MoveToCustomer();
  }
  lastClick_ = now;
}

void DishInProgress::MoveToCustomer() {
  if (leaving_) return;
  const auto* dish = dynamic_cast<const DishData*>(dishInProgressData);
  TargetDish* target = CookingGameManager::instance->GetTargetDish(dish);
  if (target == nullptr) {
    VibrationHandler::TriggerHaptic(HapticKind::Failure);
    return;
  }
  MoveToTargetDish(*target);
}

void DishInProgress::MoveToTargetDish(TargetDish& targetDish) {
  // Set at departure, so that a second plate of the same dish does not pick this slot during the
  // flight.
  targetDish.isTaken = true;
  Leave();
  const auto arrive = [this, target = Handle(targetDish)] {
    node().Destroy();
    // The slot may have been destroyed during the flight, hence the handle and the check.
    if (target) target->SetComplete();
  };
  TweenWorldPosition(node(), targetDish.node().WorldPosition(), kMoveSeconds, {.onComplete = arrive});
  VibrationHandler::TriggerHaptic(HapticKind::MediumImpact);
}

void DishInProgress::Trash() {
  if (leaving_) return;
  Leave().ThrowAway(node());
  VibrationHandler::TriggerHaptic(HapticKind::Warning);
}

MealLayout& DishInProgress::Leave() {
  leaving_ = true;
  location->Free();
  auto& layout = node().parent()->Require<MealLayout>();
  layout.Lift(node());
  return layout;
}
