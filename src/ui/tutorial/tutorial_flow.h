// The authored records of the tutorial: a flow is a list of steps, shown one at a time.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/engine.h"
#include "ui/dialog.h"

struct TutorialButton {
  bool IsPresent() const { return active && !text.empty(); }

  bool active = false;
  // A localization key or a plain text.
  std::string text;
  ActionList action;
};

// A tap anywhere runs `tapEvent`.
struct TutorialScreenTapper {
  bool active = false;
  ActionList tapEvent;
};

// A copy of `forceTarget` laid over it. A tap runs the copy's own authored actions, then `forceAction`, then
// `extraAction`.
struct TutorialForce {
  bool active = false;
  bool invisibilize = false;
  bool destroyOnTap = false;
  Handle<Node> forceTarget;
  ActionList forceAction;
  std::function<void()> extraAction;
};

enum class InstanceForceTargetType {
  SpecificJob,
  JobUpgrade,
  SpecificOwnedItem,
  SpecificStoreItem,
  SpecificIAP
};

// The same for a list row, which exists only at run time and is found by name.
struct TutorialInstanceForce {
  void Apply() const;
  Node* GetForcedRect() const;
  // The row's main action, which its copy has lost.
  std::function<void()> GetExtraAction() const;

  bool active = false;
  bool invisibilize = false;
  bool destroyOnTap = false;
  bool highlight = false;
  bool tappingHand = false;
  Vec2 tappingHandOffset;
  std::string forceTargetName;
  InstanceForceTargetType targetType = InstanceForceTargetType::SpecificJob;
  ActionList forceAction;
};

// One step.
struct TutorialDialogue {
  std::string titleLocalized() const { return titleLocKey.empty() ? title : titleLocKey; }
  std::string GetLocalizedMessage() const;
  // Whether it forces a row that `forceButton` does not override.
  bool ForcesRow() const { return instanceForce.active && !forceButton.active; }

  // The step's name, for lookups and analytics.
  std::string title;
  std::string titleLocKey;
  // The step before stays on screen for `advanceDelay` seconds.
  bool useAdvanceDelay = false;
  float advanceDelay = 0;
  bool supressTitle = false;
  // A localization key, and its parameters as name, value, name, value.
  std::string message;
  std::vector<std::string> messageParams;
  TutorialScreenTapper screenTapper;
  bool inputField = false;
  TutorialButton leftButton, rightButton, farRightButton;
  bool noDialogue = false;
  // With `noDialogue`: an open dialog stays open.
  bool noDialogueClose = false;
  Handle<Node> highlightTarget;
  Handle<Node> tappingHandTarget;
  Vec2 tappingHandOffset;
  TutorialForce forceButton;
  TutorialInstanceForce instanceForce;
  Handle<Node> grayEverythingBut;
  bool grayByItself = false;
  BoxOrientation boxOrientation = BoxOrientation::Mid;
  // Runs when the step has been drawn.
  ActionList autoTriggerActions;
  bool blockInput = false;
};

struct TutorialFlow {
  bool IndexInRange() const;
  TutorialDialogue* GetCurrentDialogue();
  TutorialDialogue* GetDialogueByName(const std::string& name);
  void Reset() { currentIndex = 0; }
  void AdvanceFlow(bool delayComplete);
  void RegressFlow();
  void DisplayCurrentDialogue();

  std::string flowName;
  std::vector<TutorialDialogue> dialogues;
  int currentIndex = 0;
  // Raised with each step just before it is drawn, while its targets can still be rewritten.
  Signal<TutorialDialogue&> OnDisplayDialogue;
};
