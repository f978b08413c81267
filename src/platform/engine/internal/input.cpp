/*
 * Finds the node under a point and passes pointer, wheel and key events to controls, scroll views
 * and the field that has the keyboard. A press lives in press_ from PointerDown until PointerUp or
 * CancelPress. It begins with the control under it, if that can be operated, and gives that
 * control up for a scroll view once the pointer has moved past the threshold. Presses and focus
 * are held through handles, since their nodes may be destroyed between events. Changes of either
 * that show are noted in the graph, so that they are painted.
 */
#include "platform/engine/internal/input.h"

#include <cmath>

#include "platform/engine/runtime.h"

namespace {

Control* OwnControl(const Node& node) {
  auto* control = node.Get<Control>();
  return control != nullptr && control->TakesTaps() ? control : nullptr;
}

bool CatchesTaps(const Node& node) {
  const auto* image = node.Get<Image>();
  return (image != nullptr && image->catchesTaps) || OwnControl(node) != nullptr ||
         node.Get<ScrollView>() != nullptr;
}

// Tries the children from last to first, and the node after them, because painting goes the other
// way: the node first, then its children in order.
Node* TopmostAt(Node& node, const Affine& parentToWorld, Vec2 point) {
  if (!node.IsShown()) return nullptr;
  if (const auto* group = node.Get<OpacityGroup>(); group != nullptr && !group->catchesTaps) return nullptr;
  const Affine toWorld = parentToWorld * node.LocalToParent();
  const bool inBounds = toWorld.Bounds(node.LocalRect()).Contains(point);
  if (node.clips() && !inBounds) return nullptr;
  // A guard that holds takes the tap itself, so that nothing below it in the tree answers and nothing behind
  // it is reached.
  const auto* guard = node.Get<TapGuard>();
  const bool guarding = guard != nullptr && guard->Holding();
  for (int i = node.ChildCount() - 1; i >= 0; --i) {
    if (Node* hit = TopmostAt(node.Child(i), toWorld, point)) return guarding ? &node : hit;
  }
  // The bounds of a turned node are larger than the node itself, so the point is also taken back
  // into the node's own space and tested there.
  return inBounds && node.LocalRect().Contains(toWorld.Inverse()(point)) && CatchesTaps(node) ? &node
                                                                                              : nullptr;
}

bool CanOperate(const Handle<Control>& control) {
  return control && control->interactable() && control->node().IsShown();
}

}  // namespace

// Climbs from the node that was hit, so a picture inside a button leads to the button. A holding
// guard met on the way, even on the control's own node, ends the search with none.
Control* ControlFor(const Node* node) {
  for (; node != nullptr; node = node->parent()) {
    if (const auto* guard = node->Get<TapGuard>(); guard != nullptr && guard->Holding()) return nullptr;
    if (Control* control = OwnControl(*node)) return control;
  }
  return nullptr;
}

Node* Input::HitTest(Vec2 point) const {
  if (!Rect{{}, kCanvasSize}.Contains(point)) return nullptr;
  Node* hit = TopmostAt(graph_.persistentRoot(), {}, point);
  return hit != nullptr ? hit : TopmostAt(graph_.sceneRoot(), {}, point);
}

// --- The pointer ---

void Input::PointerDown(Vec2 point) {
  CancelPress();
  Node* hit = HitTest(point);
  const Handle<Control> control = ControlFor(hit);
  const bool keyboardStays = hit != nullptr && hit->GetInParents<KeyboardStays>() != nullptr;
  // Pressing the focused field again, or anything under a KeyboardStays, leaves the keyboard where
  // it is.
  if (control.Get() != Focused() && !keyboardStays) Focus(nullptr);
  if (hit == nullptr) return;

  for (const Node* node = hit; node != nullptr; node = node->parent()) {
    if (auto* view = node->Get<ScrollView>()) view->Stop();
  }
  press_ = Press{point, point, hit, nullptr, nullptr};
  if (!CanOperate(control)) return;
  press_->control = control;
  if (control->showsState) graph_.NoteChange(control->node());
  control->FollowPointer(point);
}

void Input::PointerMove(Vec2 point) {
  if (!press_ || !std::isfinite(point.Length())) return;
  // A control that answers true here keeps the press for itself, so it does not become a drag of a
  // scroll view.
  if (CanOperate(press_->control) && press_->control->FollowPointer(point)) return;
  if (!press_->view) {
    const Vec2 distance = point - press_->start;
    // With a threshold of 20, a move of (12, 16) has length 20 and is no drag yet, while (15, 20)
    // has length 25 and is one. From then on the control is let go, so no tap follows even if no
    // view takes the drag.
    if (distance.Length() <= dragThreshold_) return;
    ReleaseControl();
    press_->view = ViewForDrag(distance);
  }
  if (press_->view && press_->view->node().IsShown())
    press_->view->Drag(point - std::exchange(press_->reached, point));
}

void Input::PointerUp(Vec2 point) {
  PointerMove(point);
  if (!press_) return;
  // Copied first, because CancelPress empties press_. The press is over before OnTap runs, so the
  // callback finds none open.
  const Handle<Control> control = press_->control;
  CancelPress();
  if (CanOperate(control) && ControlFor(HitTest(point)) == control.Get()) control->OnTap();
}

void Input::CancelPress() {
  if (!press_) return;
  ReleaseControl();
  if (press_->view) press_->view->Release();
  press_.reset();
}

void Input::ReleaseControl() {
  if (press_->control && press_->control->showsState) graph_.NoteChange(press_->control->node());
  press_->control = nullptr;
}

ScrollView* Input::NearestView(const Node* node, bool (ScrollView::*moves)() const) {
  for (; node != nullptr; node = node->parent()) {
    auto* view = node->Get<ScrollView>();
    if (view != nullptr && (view->*moves)()) return view;
  }
  return nullptr;
}

// The main direction chooses; a slanted drag that nothing takes that way may go the other.
ScrollView* Input::ViewForDrag(Vec2 distance) const {
  const float across = std::abs(distance.x);
  const float along = std::abs(distance.y);
  ScrollView* horizontal = NearestView(press_->node.Get(), &ScrollView::MovesHorizontally);
  ScrollView* vertical = NearestView(press_->node.Get(), &ScrollView::MovesVertically);
  // With a threshold of 20, a drag of (30, 22) goes to a horizontal view, or to a vertical one if
  // there is no horizontal. A drag of (30, 10) never goes to a vertical view.
  if (across > along) return horizontal == nullptr && along > dragThreshold_ ? vertical : horizontal;
  return vertical == nullptr && across > dragThreshold_ ? horizontal : vertical;
}

void Input::Wheel(Vec2 point, float units) const {
  const Node* hit = HitTest(point);
  // A view that moves vertically wins even if a horizontal one is nearer to the node that was hit.
  if (ScrollView* vertical = NearestView(hit, &ScrollView::MovesVertically)) {
    vertical->Nudge({0, -units});
  } else if (ScrollView* horizontal = NearestView(hit, &ScrollView::MovesHorizontally)) {
    horizontal->Nudge({units, 0});
  }
}

// --- The keyboard ---

InputField* Input::Focused() const { return focused_ && focused_->interactable() ? focused_.Get() : nullptr; }

void Input::Focus(InputField* field) {
  if (focused_.Get() == field) return;
  focused_ = field;
  graph_.NoteChange();
}

void Input::Unfocus(const InputField& field) {
  // The comparison lets a field that hides leave the keyboard with another field.
  if (focused_.Get() == &field) Focus(nullptr);
}

void Input::TypeText(std::string_view utf8) const {
  if (InputField* field = Focused()) field->Type(utf8);
}

void Input::PressKey(Key key) {
  InputField* field = Focused();
  if (field == nullptr) return;
  if (key != Key::Enter) return field->Press(key);
  // Gives up the keyboard before raising onSubmit, so that a handler may focus a field and have it
  // stay focused.
  Focus(nullptr);
  field->onSubmit.Raise();
}

std::optional<std::size_t> Input::CaretIn(const Text& label) const {
  const InputField* field = Focused();
  if (field == nullptr || field->label.Get() != &label) return std::nullopt;
  // Turns an offset into the whole text into one into the part shown: a caret at 12 with
  // firstShown_ at 5 stands at 7, or at the label's end if its text is shorter.
  return std::min(field->caret_ - field->firstShown_, label.text().size());
}
