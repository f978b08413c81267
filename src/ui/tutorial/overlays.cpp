// What a step lays over the screen: the dim layer, copies above it, the highlight and the hand.
#include "core/master.h"
#include "ui/choose_box.h"
#include "ui/tutorial/tapping_hand.h"
#include "ui/tutorial/tutorial_controller.h"
#include "ui/ui_handler.h"
#include "ui/widgets/bar_sweep.h"
#include "ui/widgets/color_pulse.h"

namespace {

constexpr float kPulseSpeed = 2;
constexpr float kHandSize = 150;
constexpr float kBarSweepSeconds = 1;

// Moves its node along with the target, which the arriving banner or a gliding list may shift.
class Follower : public Component {
 public:
  Follower(const Node& target, Vec2 distance) : target_(target), distance_(distance) {}

 private:
  void OnFrame() override {
    constexpr float kUnnoticeable = 0.01f;
    // Once the target is gone, the overlay stays where it last was.
    if (!target_) return;
    const Vec2 place = target_->WorldPosition() + distance_;
    // Tiny differences are ignored, so an overlay whose target rests is not moved every frame.
    if ((place - node().WorldPosition()).Length() > kUnnoticeable) node().SetWorldPosition(place);
  }

  Handle<const Node> target_;
  Vec2 distance_;
};

void ScrollIntoView(const Node& target) {
  // Goes on to the root instead of stopping at the first list, since one scroll view may lie
  // within another.
  for (Node* above = target.parent(); above != nullptr; above = above->parent()) {
    if (auto* view = above->Get<ScrollView>(); view != nullptr && view->content) view->Reveal(target);
  }
}

// Reuses a button found in the copy, or makes the copy itself one. The copied handlers are dropped
// so that a tap does what Force subscribes and nothing twice, and the button is enabled even if
// the source's was not.
Button& TappableButtonOf(Node& copy) {
  Button* found = copy.GetInChildren<Button>();
  Button& button = found != nullptr ? *found : copy.Add<Button>();
  button.onClick.Clear();
  button.SetInteractable(true);
  return button;
}

}  // namespace

void TutorialController::ClearAllHighlightsAndHands(bool keepBlockers) {
  // The list is emptied before the loop, so whatever touches tempObjects during the destruction
  // cannot disturb the iteration.
  for (const Handle<Node>& overlay : std::exchange(tempObjects, {})) {
    if (overlay) overlay->DestroyNow();
  }
  // A tap on a forced copy stops here, which keeps the screen dimmed and blocked until the next
  // step is drawn. Draw and EndFlow go on and lift everything.
  if (keepBlockers) return;
  ToggleBlocker(false);
  ToggleGrayer(false);
  ToggleScreenTapper(false);
}

void TutorialController::ToggleBlocker(bool on) { tutBlocker->SetActive(on); }

void TutorialController::ToggleGrayer(bool on) { grayer->SetActive(on); }

void TutorialController::ToggleScreenTapper(bool on) { screenTapper->node().SetActive(on); }

void TutorialController::ActivateScreenTapper(const TutorialScreenTapper& tapper) {
  ToggleScreenTapper(true);
  if (auto* guard = screenTapper->node().Get<TapGuard>()) guard->Opened();
  // One tapper serves all steps, so the handler of an earlier step must go before the new one is
  // added.
  screenTapper->onClick.Clear();
  screenTapper->onClick.Subscribe([tapEvent = tapper.tapEvent] { tapEvent.Invoke(); });
}

// Takes a node that already lies in its place near the target, lifts it out to the safe area and
// keeps it there. Registering it in tempObjects is what lets the next clearing remove it.
void TutorialController::AddOverlay(Node& overlay, Node& target) {
  overlay.MoveUnder(*UIHandler::instance->safeAreaMain);
  overlay.SetScale(1);
  // A fixed size, so that the banner's arrival does not squeeze it.
  const Vec2 size = overlay.Size();
  // Size and place are read before the anchors change and written back afterwards, since both are
  // expressed through the anchors.
  const Vec2 place = overlay.WorldPosition();
  overlay.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  overlay.SetSizeDelta(size);
  overlay.SetWorldPosition(place);
  // Whatever distance the overlay has at this moment is kept: none for a copy lying on its source,
  // the step's offset for a hand.
  overlay.Add<Follower>(target, place - target.WorldPosition());
  tempObjects.emplace_back(overlay);
}

Node& TutorialController::CopyOverDimLayer(Node& source, std::string_view name) {
  // Scrolling comes first, so that the copy is made where the source will be seen. It is made
  // under the source's own parent to start from the same layout.
  ScrollIntoView(source);
  Node& copy = Instantiate(source, *source.parent(), name);
  copy.SetRotation(0);
  AddOverlay(copy, source);
  copy.Show();
  return copy;
}

void TutorialController::GrayEverythingBut(Node& dontGray) {
  // Remembered because StartBarSweep searches this copy, not the original, for its bar.
  currentGrayObject_ = CopyOverDimLayer(dontGray, "grayCopy");
  ToggleGrayer(true);
}

void TutorialController::Highlight(Node& target) {
  // Starts as a child that fills the target, and so takes its size, which AddOverlay then fixes.
  Node& pulser = target.AddChild("Pulser", Fill());
  AddOverlay(pulser, target);
  Image& image = pulser.Add<Image>(pulseSprite, ImageMode::Sliced, pulseCorner);
  // The highlight lies over the copied button and would otherwise swallow the taps meant for it.
  image.catchesTaps = false;
  pulser.Add<PulseColorUI>().Initialize(kPulseSpeed, image, pulseGradient);
}

void TutorialController::ShowTappingHand(Node& target, Vec2 offset) {
  TappingHand& hand = Instantiate(*tappingHandPrefab, target);
  // The offset is set while the hand is still the target's child, so it is measured from the
  // target.
  hand.node().SetAnchoredPosition(offset);
  AddOverlay(hand.node(), target);
  // Comes after AddOverlay, which would have fixed the prefab's size instead.
  hand.Resize(kHandSize);
  hand.animationType = TappingHand::HandAnimationType::Tap;
}

void TutorialController::Force(const TutorialForce& toForce) {
  if (!toForce.forceTarget || !Master::instance) return;
  Node& copy = CopyOverDimLayer(*toForce.forceTarget, "forcedCopy");

  // The first of these may destroy the copy, so none of them is owned by it.
  Signal<>& onTap = TappableButtonOf(copy).onClick;
  // Clearing is subscribed first: an authored action may draw the next step, whose overlays a
  // later clearing would wipe out.
  if (toForce.destroyOnTap) onTap.Subscribe(*this, [this] { ClearAllHighlightsAndHands(true); });
  onTap.Subscribe([actions = toForce.forceAction] { actions.Invoke(); });
  if (toForce.extraAction) onTap.Subscribe(toForce.extraAction);

  if (toForce.invisibilize) {
    // Hidden parts too, which the copy's own components may show later.
    for (Image* image : copy.GetAllInChildren<Image>(/*activeOnly=*/false)) image->SetColor(kClear);
  }
}

void TutorialController::ShowTip(const std::string& tipMessage, Node* highlightObject, bool blockInput) {
  if (!Master::instance) return;
  ClearAllHighlightsAndHands(false);
  if (highlightObject != nullptr) Highlight(*highlightObject);
  UIHandler& ui = *Master::instance->ui;
  ui.Choice("MESSAGE_TIP_TITLE", tipMessage, {ui.CloseButton()}, {.showBlocker = blockInput});
}

void TutorialController::StartBarSweep(const std::string& barName) {
  if (!currentGrayObject_) return;
  for (Image* image : currentGrayObject_->GetAllInChildren<Image>()) {
    // The name alone is not enough, as a bar's frame may share it; the image must also be one that
    // fills. The first match ends the search.
    if (image->mode() == ImageMode::Filled && image->node().name() == barName) {
      StartSequence(BarSweep(kBarSweepSeconds, image));
      return;
    }
  }
}

Sequence TutorialController::BarSweep(float time, Handle<Image> fill) {
  // Passes the fill that the bar has now, so that it fits the copied stat; an image already gone
  // counts as 0.
  return SweepBar(fill, fill ? fill->fill() : 0, time);
}
