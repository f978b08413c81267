// One piece of food on its way from a dispenser, through the stations that prepare it, to a plate.
#pragma once

#include "minigames/cooking/meal_data.h"
#include "platform/engine/engine.h"

class Location;

class Ingredient : public Copyable<Ingredient> {
 public:
  static constexpr Color CLEAR_WHITE = kWhite.WithAlpha(0);

  // Its tap. Without room at the next station it stays where it is.
  void MoveToNextLocation();
  void MoveToLocation(Location& location);
  // How it looks when it is ready for the plate.
  Sprite FinalLook() const;

  const IngredientData* ingredientData = nullptr;
  Handle<Location> currentLocation;
  Handle<Button> button;
  // The fader lies over the image and shows the next look.
  Handle<Image> image, fader;
  Handle<Slider> timerSlider;
  // Shown once a preparation is done, until the piece moves on.
  Handle<Node> readyMark;

 private:
  void OnCreate() override;
  void Relink(const Relinker& relink) override;

  void NewLocation();
  void FadeToNewSprite();
  void UpdateSlider(float progress) const;
  void FadeComplete();

  int spriteIndex_ = 0;
};
