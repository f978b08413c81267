// Walks the player through the first order. The steps are authored; what they point at exists only once a
// kitchen stands, and is filled in here.
#pragma once

#include <functional>
#include <limits>
#include <string>

#include "platform/engine/engine.h"

struct DishData;
struct TutorialDialogue;
struct TutorialFlow;

class CookingTutorial : public Component {
 public:
  static constexpr const char* FIRST_TIME_KEY = "FirstTimeLiveOps";
  static constexpr const char* kFlowName = "live_ops";

  // It has not yet been started on this device.
  static bool firstTime() { return Settings::GetInt(FIRST_TIME_KEY, 1) > 0; }
  void ShowTutorialIfNeeded();
  // Ends it, if it runs: the kitchen that it points at is going away.
  void Abandon();

  Handle<Node> rewardsArea;

 private:
  Sequence Begin();
  void InitTutorial();
  TutorialDialogue& Step(const std::string& title) const;
  void OnDisplayDialogue(TutorialDialogue& step);
  Sequence MoveOnOnceCooked();
  void RegisterTrashTutorialTap(const std::function<void()>& onDoubleTap);

  TutorialFlow* tutorialFlow_ = nullptr;
  // The dish of the first customer's first slot, as the flow began.
  const DishData* taughtDish_ = nullptr;
  // The wait that is running, before the flow or within it.
  SequenceId wait_ = SequenceId::None;
  bool aboutToStart_ = false;
  // Real time, in seconds.
  float trashLastTapTime_ = std::numeric_limits<float>::lowest();
};
