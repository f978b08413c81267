// Turns the pointer, the wheel and the keyboard into taps, drags and typing.
#pragma once

#include <optional>

#include "platform/engine/controls.h"
#include "platform/engine/internal/scene_graph.h"

class Input {
 public:
  explicit Input(SceneGraph& graph) : graph_(graph) {}

  void SetDragThreshold(float units) { dragThreshold_ = units; }
  Node* HitTest(Vec2 point) const;

  void PointerDown(Vec2 point);
  void PointerMove(Vec2 point);
  void PointerUp(Vec2 point);
  // Ends a press without a tap.
  void CancelPress();
  void Wheel(Vec2 point, float units) const;
  bool IsPressed(const Control& control) const { return press_ && press_->control.Get() == &control; }

  // While the player's input, or an operation run as though the player had asked for it, is being handled.
  bool PlayerActing() const { return acting_ > 0; }
  template <class Act>
  void ActAsPlayer(Act act) {
    ++acting_;
    try {
      act();
    } catch (...) {
      --acting_;
      throw;
    }
    --acting_;
  }

  // The field that has the keyboard, or none.
  InputField* Focused() const;
  void Focus(InputField* field);
  void Unfocus(const InputField& field);
  // The field that has the keyboard shows its caret only while it can be typed in, whether or not it shows
  // its state otherwise.
  void NoteInteractable(const Control& control) {
    if (focused_.Get() == &control) graph_.NoteChange();
  }
  void TypeText(std::string_view utf8) const;
  void PressKey(Key key);
  std::optional<std::size_t> CaretIn(const Text& label) const;

 private:
  struct Press {
    Vec2 start;
    // How far the drag has been passed on.
    Vec2 reached;
    Handle<Node> node;
    // Emptied when the press becomes a drag.
    Handle<Control> control;
    Handle<ScrollView> view;
  };

  static ScrollView* NearestView(const Node* node, bool (ScrollView::*moves)() const);
  ScrollView* ViewForDrag(Vec2 distance) const;
  void ReleaseControl();

  SceneGraph& graph_;
  float dragThreshold_ = 20;
  std::optional<Press> press_;
  Handle<InputField> focused_;
  int acting_ = 0;
};
