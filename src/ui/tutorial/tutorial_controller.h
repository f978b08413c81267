// Runs the scripted flows, and owns the overlays with which their steps guide the player. Steps never advance
// by themselves: their authored actions, or game code, call MoveNext.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/engine.h"
#include "ui/tutorial/tutorial_flow.h"

class TappingHand;

class TutorialController : public Component {
 public:
  static constexpr const char* kMainFlow = "main";
  static constexpr const char* kPromotionFlow = "job_promotion";
  static constexpr const char* kPiggyBankFlow = "iap_store_piggy";

  inline static Handle<TutorialController> instance;
  inline static PerLaunch<bool> Initialized{false};
  inline static PerLaunch<bool> InFlow{false};

  // --- Flows: tutorial_controller.cpp ---
  void Initialize();
  TutorialFlow* GetFlow(const std::string& flowName);
  // Replaces a running flow without ending it. An unknown flow starts nothing.
  void StartFlow(const std::string& flowName);
  void StartFlow(TutorialFlow* flow);
  void MoveNext();
  void MoveBack();
  void EndFlow();
  void OpenDailyRewards();
  Sequence DelayedAction(float time, std::function<void()> onComplete);
  // None while no flow runs.
  TutorialFlow* currentFlow() const { return currentFlow_; }

  // The list never grows or moves after start-up.
  std::vector<TutorialFlow> tutorialFlows;

  // --- Overlays: overlays.cpp ---
  void ClearAllHighlightsAndHands(bool keepBlockers);
  void ToggleBlocker(bool on);
  // The dim layer, which other popups share.
  void ToggleGrayer(bool on);
  void ToggleScreenTapper(bool on);
  void ActivateScreenTapper(const TutorialScreenTapper& tapper);
  void GrayEverythingBut(Node& dontGray);
  void Highlight(Node& target);
  void ShowTappingHand(Node& target, Vec2 offset);
  void Force(const TutorialForce& toForce);
  void ShowTip(const std::string& tipMessage, Node* highlightObject, bool blockInput);
  // Dips the bar of that name in the copy made by GrayEverythingBut.
  void StartBarSweep(const std::string& barName);
  Sequence BarSweep(float time, Handle<Image> fill);

  Handle<Node> tutBlocker, grayer;
  Handle<Button> screenTapper;
  Gradient pulseGradient;
  // A sliced frame, and the width of its corners.
  Sprite pulseSprite;
  float pulseCorner = 0;
  Handle<TappingHand> tappingHandPrefab;
  // The overlays of the present step.
  std::vector<Handle<Node>> tempObjects;

 private:
  friend struct TutorialFlow;

  void OnCreate() override;
  void OnFrame() override;

  // --- Drawing a step: step_display.cpp ---
  void Draw(TutorialDialogue& step);
  void DrawOverlays(const TutorialDialogue& step);
  void Present(const TutorialDialogue& step);
  bool OtherDialogIsOpen() const;
  void AdvanceAfter(float seconds);

  Node& CopyOverDimLayer(Node& source, std::string_view name);
  void AddOverlay(Node& overlay, Node& target);

  void ReportStep(int step, bool complete, double seconds) const;
  double SecondsInStep() const;

  std::map<std::string, std::size_t> tutFlowNameDict_;
  TutorialFlow* currentFlow_ = nullptr;
  Handle<Node> currentGrayObject_;
  DateTime lastStepStartedTime_;
  // Rises whenever a step is drawn or a flow ends, so that a wait can tell that it has been overtaken.
  int stepSerial_ = 0;
  bool waiting_ = false;
  // The dialog is another's for now; the step has its turn when that one closes.
  bool givenWay_ = false;
  // Which showing of the dialog is the tutorial's own, if any.
  std::optional<int> ownDialog_;
};
