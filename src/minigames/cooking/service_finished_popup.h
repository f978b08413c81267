// The cool-down between two services, and the two ways to skip it.
#pragma once

#include "platform/engine/engine.h"

class ServiceFinishedPopup : public Component {
 public:
  static void SkipWithRV();
  void SkipWithGems() const;
  static void Skip();

  Handle<Text> title, description, gemPriceText;
  // A dish of the meal that comes next.
  Handle<Image> nextMealImg;
  Handle<Button> rvSkip, gemSkip;
  int gemPrice = 40;

 private:
  void OnCreate() override;
  void OnShow() override { Refresh(); }
  void OnFrame() override;
  void Refresh();

  double shownSeconds_ = 0;
};
