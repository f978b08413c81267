// The tutorial's dim layer, blocker, screen tapper and hand.
#include "scene/screens.h"
#include "scene/stage.h"
#include "scene/tables/tutorial_flows.h"
#include "scene/theme.h"
#include "ui/choose_box.h"
#include "ui/tutorial/tapping_hand.h"
#include "ui/tutorial/tutorial_controller.h"

namespace {

using namespace theme;

// Where the picture has its fingertip.
constexpr Vec2 kFingertip{0.34f, 0.9f};

// Hidden from the start, so a layer built here has no effect on the screen until something shows
// it.
Node& HiddenLayer(Node& parent, std::string name, const Placement& placement, Color color) {
  Node& layer = Panel(parent, std::move(name), placement, color, 0).node();
  layer.Hide();
  return layer;
}

TappingHand& HandTemplate(Node& templates) {
  Node& node = Icon(templates, "tappingHand", "ui/hand_up", Centered(150, 150)).node();
  // With the pivot on the fingertip, placing the node at a target puts the fingertip there rather
  // than the middle of the picture. On the 150 by 150 icon that is 51 units across and 135 along
  // the height.
  node.SetPivot(kFingertip);
  auto& hand = node.Add<TappingHand>();
  hand.up = "ui/hand_up";
  hand.down = "ui/hand_down";
  hand.ringSprite = "glyph/ring";
  hand.ringPoint = node.AddChild("ringPoint");
  // Both anchors sit on the pivot's fraction of the picture, so the ring stays at the fingertip
  // whatever size the hand takes.
  hand.ringPoint->SetAnchors(kFingertip, kFingertip);
  return hand;
}

// The strings are lookup keys and have to match what refers to them exactly. The lambdas keep a
// reference to the controller, so it must outlive their entries.
void AddActions(Stage& stage, TutorialController& tutorial) {
  ActionTable::Add("TutorialController.MoveNext", tutorial, &TutorialController::MoveNext);
  ActionTable::Add("TutorialController.MoveBack", tutorial, &TutorialController::MoveBack);
  ActionTable::Add("TutorialController.EndFlow", tutorial, &TutorialController::EndFlow);
  ActionTable::Add("TutorialController.OpenDailyRewards", tutorial, &TutorialController::OpenDailyRewards);
  ActionTable::Add("TutorialController.ToggleBlocker", tutorial, &TutorialController::ToggleBlocker);
  ActionTable::Add("TutorialController.ToggleGrayer", tutorial, &TutorialController::ToggleGrayer);
  ActionTable::Add("TutorialController.ToggleScreenTapper", tutorial,
                   &TutorialController::ToggleScreenTapper);
  ActionTable::Add("TutorialController.StartBarSweep", tutorial, &TutorialController::StartBarSweep);
  // The action carries one string, so the lambda supplies the other two arguments of ShowTip.
  ActionTable::Add("TutorialController.ShowTip",
                   [&tutorial](const std::string& tip) { tutorial.ShowTip(tip, nullptr, true); });
  // Dereferences the choose box, so that must exist before the tutorial is built.
  ActionTable::Add("ChooseBox.CloseRetainGrayer", *stage.ui.chooseBox, &ChooseBox::CloseRetainGrayer);

  // Turns an unknown name into a BadAction, so StartFlow below never receives null.
  const auto flow = [&tutorial](const std::string& name) {
    TutorialFlow* found = tutorial.GetFlow(name);
    if (found == nullptr) throw BadAction("no flow is named \"" + name + "\"");
    return found;
  };
  // The lookup is copied into the handler, since the local one ends with this function.
  ActionTable::Add(
      "TutorialController.StartFlow",
      [&tutorial, flow](const std::string& name) { tutorial.StartFlow(flow(name)); }, flow);
}

}  // namespace

void BuildTutorial(Stage& stage) {
  auto& tutorial = stage.AddController<TutorialController>("tutorialController");
  // The negative inset pushes the bottom edge outward, so the dimming reaches further down than
  // the blocker, which stops at the parent's edge.
  const Placement overBanner = Fill().Inset(0, 0, 0, -kOverscan);
  tutorial.grayer = HiddenLayer(stage.dimming, "grayer", overBanner, kDim);
  tutorial.tutBlocker = HiddenLayer(stage.dimming, "tutBlocker", Fill(), kClear);
  tutorial.screenTapper = HiddenLayer(stage.tapper, "screenTapper", Fill(), kClear).Add<Button>();
  tutorial.screenTapper->showsState = false;
  // A step that comes after a delay must not be tapped away unread.
  tutorial.screenTapper->node().Add<TapGuard>();
  tutorial.pulseGradient = {kEnergy, kHunger};
  tutorial.pulseSprite = "panel/pulse_frame";
  tutorial.pulseCorner = 36;
  tutorial.tappingHandPrefab = HandTemplate(stage.templates);

  ReadTutorialFlows(stage, tutorial.tutorialFlows);
  AddActions(stage, tutorial);
}
