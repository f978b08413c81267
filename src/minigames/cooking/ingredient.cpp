/*
 * Moves a piece of food along its chain of stations and cooks it at each stop that has a look for
 * it. A move frees the old station and slides the piece to the new one; on arrival the next sprite
 * fades in over the station's prepareTime with the button locked. When the fade ends, the button
 * is unlocked and spriteIndex_ advances for the next stop.
 */
#include "minigames/cooking/ingredient.h"

#include <algorithm>

#include "minigames/cooking/cooking_game_manager.h"
#include "minigames/cooking/meal_layout.h"
#include "ui/vibration_handler.h"

// The tutorial's copy of a piece that is cooking cooks along with it.
void Ingredient::OnCreate() {
  if (currentLocation && image->sprite() != ingredientData->GetSprite(0)) FadeToNewSprite();
}

void Ingredient::Relink(const Relinker& relink) { relink(button, image, fader, timerSlider, readyMark); }

Sprite Ingredient::FinalLook() const {
  return ingredientData->sprites.empty() ? image->sprite() : ingredientData->sprites.back();
}

void Ingredient::MoveToNextLocation() {
  const std::vector<const LocationData*>& chain = ingredientData->locations;
  const auto present = std::ranges::find(chain, currentLocation->locationData);
  // The distance is 0 if the station is not in the chain and 1 if it is the last, so below 2 there
  // is no next place. In a chain of three it is 3 at the first and 2 at the second.
  if (chain.end() - present < 2) return;

  Location* station = CookingGameManager::instance->GetAvailableLocation(*(present + 1), ingredientData);
  if (station == nullptr) {
    VibrationHandler::TriggerHaptic(HapticKind::Failure);
    return;
  }
  MoveToLocation(*station);
}

void Ingredient::MoveToLocation(Location& location) {
  if (currentLocation) currentLocation->Free();
  currentLocation = location;
  // Reserved at departure, so that no other piece is sent there during the slide.
  location.Reserve();
  timerSlider->node().Hide();
  readyMark->Hide();
  node().parent()->Require<MealLayout>().Lift(node());
  TweenLocalPosition(node(), location.node().LocalPosition(), kMoveSeconds,
                     {.onComplete = [this] { NewLocation(); }});
  VibrationHandler::TriggerHaptic(HapticKind::MediumImpact);
}

void Ingredient::NewLocation() {
  FadeToNewSprite();
  currentLocation->Host(*this);
}

void Ingredient::FadeToNewSprite() {
  const Sprite nextLook = ingredientData->GetSprite(spriteIndex_);
  // Without a sprite for this stage there is nothing to cook, so the timer stays hidden and the
  // button is not locked.
  if (!nextLook) return;
  fader->SetSprite(nextLook);
  button->SetInteractable(false);
  timerSlider->node().Show();
  UpdateSlider(0);
  Tween(node(), currentLocation->locationData->prepareTime,
        [this](float progress) { UpdateSlider(progress); },
        {.ease = Ease::Linear, .onComplete = [this] { FadeComplete(); }});
}

void Ingredient::UpdateSlider(float progress) const {
  fader->SetColor(kWhite.WithAlpha(progress));
  timerSlider->SetValue(progress);
}

void Ingredient::FadeComplete() {
  // The image takes the new look before the fader turns clear, or the old look would show again.
  image->SetSprite(fader->sprite());
  fader->SetColor(CLEAR_WHITE);
  timerSlider->SetValue(1);
  readyMark->Show();
  button->SetInteractable(true);
  ++spriteIndex_;
}
