// A plate in the kitchen, and the slot of a customer's order that waits for it.
#pragma once

#include <limits>

#include "minigames/cooking/meal_data.h"
#include "platform/engine/engine.h"

class Location;

class TargetDish : public Copyable<TargetDish> {
 public:
  inline static PerLaunch<Signal<TargetDish&>> OnComplete;

  void Init(const DishData* dish, bool alreadyServed);
  void SetComplete();

  const DishData* dishData = nullptr;
  bool isComplete = false;
  // A plate has set off for it.
  bool isTaken = false;

  Handle<Image> image;
  Handle<Node> checkmark;
  // The dish's ingredients in their order, as copies of the icon; it fades once the dish is served.
  Handle<OpacityGroup> recipe;
  Handle<Image> recipeIconPrefab;
  float servedRecipeAlpha = 0;

 private:
  void Relink(const Relinker& relink) override { relink(image, checkmark, recipe); }
  void ShowRecipe() const;
  void UpdateCheckmark() const;
};

class DishInProgress : public Copyable<DishInProgress> {
 public:
  // Seconds.
  static constexpr float DOUBLE_CLICK_THRESHOLD = 0.2f;

  void SetData(const DishInProgressData* data);
  // One tap serves it, and a quick second one throws it away.
  void OnClick();
  void MoveToCustomer();
  void Trash();
  // On its way to the customer or to the bin.
  bool IsLeaving() const { return leaving_; }

  Handle<Image> image;
  const DishInProgressData* dishInProgressData = nullptr;
  Handle<Location> location;

 private:
  void Relink(const Relinker& relink) override { relink(image); }
  void MoveToTargetDish(TargetDish& targetDish);
  MealLayout& Leave();

  // Real time, in seconds.
  float lastClick_ = std::numeric_limits<float>::lowest();
  bool leaving_ = false;
};
