// What a player can operate. A control takes the taps on its own node's rectangle, and those that an image
// below it in the tree catches. It is drawn darker while pressed and faded while it is not interactable.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/actions.h"
#include "platform/engine/graphics.h"
#include "platform/engine/node.h"
#include "platform/engine/signal.h"

enum class Key;

class Control : public Component {
 public:
  // One that is not interactable swallows its taps.
  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable);

  // Off for a control that should look the same whether pressed, disabled or neither.
  bool showsState = true;

  // False for one that is only a display, and leaves its taps to the control above it.
  virtual bool TakesTaps() const { return true; }

 private:
  friend class Input;

  virtual void OnTap() {}
  // One that follows the pointer from the press on returns true; nothing scrolls then.
  virtual bool FollowPointer(Vec2 /*point*/) { return false; }
  Color PaintTint() const override;

  bool interactable_ = true;
};

// The control that takes a tap which this node catches, or none.
Control* ControlFor(const Node* node);

class Button : public Copyable<Button, Control> {
 public:
  Button() = default;
  explicit Button(ActionList authored) : authored(std::move(authored)) {}

  // Runs the authored actions, then those that were attached when the tap began to run.
  void Click();

  // A copy of the node keeps the authored actions, and loses those attached at run time.
  ActionList authored;
  Signal<> onClick;

 private:
  void OnTap() override { Click(); }
};

class Toggle : public Copyable<Toggle, Control> {
 public:
  // Raises nothing; a tap does.
  void SetOn(bool on);

  // Shown while it is on.
  Handle<Node> checkmark;
  Signal<bool> onChanged;

 private:
  void OnStart() override { SetOn(on_); }
  void OnTap() override;
  void Relink(const Relinker& relink) override { relink(checkmark); }

  bool on_ = false;
};

// A value from 0 to 1, shown by stretching `fillArea` over that share of its parent. It is only a display
// unless `draggable`.
class Slider : public Copyable<Slider, Control> {
 public:
  enum class Direction { LeftToRight, BottomToTop, TopToBottom };

  float value() const { return value_; }
  // Raises nothing; a drag does.
  void SetValue(float value);
  bool TakesTaps() const override { return draggable; }

  Handle<Node> fillArea;
  Direction direction = Direction::LeftToRight;
  bool draggable = false;
  Signal<float> onChanged;

 private:
  void OnShow() override { SetValue(value_); }
  void OnStart() override { SetValue(value_); }
  bool FollowPointer(Vec2 point) override;
  void Relink(const Relinker& relink) override { relink(fillArea); }

  float value_ = 0;
};

// One line of UTF-8 with a caret. The label shows it as plain text; when even its smallest size leaves no
// room for all of it, it shows the part around the caret.
class InputField : public Copyable<InputField, Control> {
 public:
  const std::string& text() const { return text_; }
  void SetText(std::string text);
  // Takes the keyboard, until another field does, a tap lands elsewhere (but on a sheet that lets it stay) or
  // this one is hidden.
  void Select();

  Handle<Text> label;
  // Shown while the text is empty.
  Handle<Node> placeholder;
  // Both limit only what is typed. The length counts characters; 0 is no limit.
  int maxLength = 0;
  bool digitsOnly = false;
  // Enter, pressed while the field has the keyboard, which it then gives up.
  Signal<> onSubmit;

 private:
  friend class Input;

  void OnStart() override { RefreshLabel(); }
  void OnHide() override;
  void OnTap() override { Select(); }
  void Relink(const Relinker& relink) override { relink(label, placeholder); }
  void Type(std::string_view typed);
  void Press(Key key);
  void EraseSelection();
  void RefreshLabel();

  std::string text_;
  // Byte offsets into the text.
  std::size_t caret_ = 0;
  std::size_t firstShown_ = 0;
  bool allSelected_ = false;
};

// Marks a sheet that floats over the game, such as a consent prompt: taps on it leave the keyboard with the
// field that has it, so that typing goes on where it was once the sheet is gone.
class KeyboardStays : public Copyable<KeyboardStays> {};

// Marks a dialog or sheet that may open by itself, from a clock, the load or a service's answer. Opened so,
// it ignores taps for a moment once it is on screen: a tap meant for what lay under it neither answers it nor
// falls through to what is behind it. Opened by the player's own input, or by a service's quick answer to it,
// it answers at once.
class TapGuard : public Copyable<TapGuard> {
 public:
  static constexpr double kSeconds = 0.4;
  // A service that answers the player's input within this time answers the player, not a clock.
  static constexpr double kAnswerSeconds = 1;

  TapGuard() = default;
  // A copy is not yet shown, and guards from its own showing.
  TapGuard(const TapGuard& other) : Copyable(other) {}

  // Its showing calls this by itself; call it again when the node is filled anew while it is shown.
  void Opened();
  // For what the player's input never asks for, even when it comes while that input is handled.
  void OpenedUnasked();
  bool Holding() const;

  // Wraps the answer to a request to a service, made now, so that whatever the answer opens counts as the
  // player's when the request came from the player's input and the answer comes soon.
  static std::function<void()> AnsweringNow(std::function<void()> answer);

 private:
  void OnShow() override { Opened(); }
  void Guard();
  // A slow frame may pass between the showing and the drawing: the time counts from the frame after it.
  Sequence CountFromDrawing();

  // Real seconds since the launch at the first frame after the drawing, none before it.
  std::optional<double> drawnAt_;
  bool guarding_ = false;
  SequenceId counting_{};
};

// A tap opens a list of the options under it, over everything else of the scene; a tap beside the list
// closes it. Each row is a copy of `itemTemplate` (a Button with a Text in or below it) named as its option.
class Dropdown : public Copyable<Dropdown, Control> {
 public:
  const std::vector<std::string>& options() const { return options_; }
  void SetOptions(std::vector<std::string> options);
  int value() const { return value_; }
  // Raises nothing; the player's choice runs `onValueChanged`.
  void SetValue(int index);
  void RefreshShownValue();

  Handle<Text> caption;
  Handle<Node> itemTemplate;
  // How an option reads on screen; as it stands when unset.
  std::function<std::string(const std::string& option)> display;
  ActionList onValueChanged;

  // Behind the rows of the open list.
  Color listColor = kWhite;
  float listCorner = 28;

 private:
  void OnStart() override { RefreshShownValue(); }
  void OnHide() override { CloseList(); }
  void OnTap() override;
  void Relink(const Relinker& relink) override;
  std::string Display(const std::string& option) const;
  Node& AddRow(Node& rows, int index, float height);
  void Choose(int index);
  void CloseList();

  Handle<Node> list_;
  std::vector<std::string> options_;
  int value_ = 0;
};

// Clips to its node and moves `content` by drag, inertia and wheel. In each frame it pulls the content back
// to cover the view; content smaller than the view rests at the top left. It catches taps like an image.
class ScrollView : public Copyable<ScrollView> {
 public:
  // Scrolls just enough to show a descendant of the content, or its centre when it is larger than the view.
  void Reveal(const Node& descendant);

  Handle<Node> content;
  bool horizontal = false;
  bool vertical = true;

 private:
  friend class Input;

  void OnCreate() override;
  void OnFrame() override;
  void OnHide() override { Stop(); }
  void Relink(const Relinker& relink) override;

  // Whether the content is larger than the view along an axis that scrolls.
  bool MovesHorizontally() const;
  bool MovesVertically() const;
  // Distances on the canvas.
  void Drag(Vec2 distance);
  void Nudge(Vec2 distance);
  void Release() { held_ = false; }
  void Stop();
  // In the view's own space. Gives how far the content really went.
  Vec2 Scroll(Vec2 distance);
  Rect BoundsOf(const Node& other) const;

  bool held_ = false;
  Vec2 draggedThisFrame_;
  Vec2 velocity_;
  // The scene's revision when the content was last pulled back.
  std::uint64_t settledRevision_ = 0;
};
