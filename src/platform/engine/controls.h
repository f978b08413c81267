// What a player can operate. A control takes the taps on its own node's rectangle, and those that an image
// below it in the tree catches. It is drawn darker while pressed and faded while it is not interactable.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/engine/actions.h"
#include "platform/engine/graphics.h"
#include "platform/engine/signal.h"

class Control : public Component {
 public:
  // One that is not interactable swallows its taps.
  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable);

  // Off for a control that should look the same whether pressed, disabled or neither.
  bool showsState = true;

 private:
  bool interactable_ = true;
};

class Button : public Copyable<Button, Control> {
 public:
  Button() = default;
  explicit Button(ActionList authored) : authored(std::move(authored)) {}

  // Runs the authored actions, then those that were attached when the tap began to run.
  void Click();

  // A copy of the node keeps the authored actions, and loses those attached at run time.
  ActionList authored;
  Signal<> onClick;
};

class Toggle : public Copyable<Toggle, Control> {
 public:
  bool isOn() const { return on_; }
  // Raises nothing; a tap does.
  void SetOn(bool on);

  // Shown while it is on.
  Handle<Node> checkmark;
  Signal<bool> onChanged;

 private:
  bool on_ = false;
};

// A value from 0 to 1, shown by stretching `fillArea` over that share of its parent. It is only a display
// unless `draggable`.
class Slider : public Copyable<Slider, Control> {
 public:
  enum class Direction { LeftToRight, BottomToTop, TopToBottom };

  float value() const { return value_; }
  void SetValue(float value);

  Handle<Node> fillArea;
  Direction direction = Direction::LeftToRight;
  bool draggable = false;
  Signal<float> onChanged;

 private:
  float value_ = 0;
};

// One line of UTF-8 with a caret. The label shows it as plain text.
class InputField : public Copyable<InputField, Control> {
 public:
  const std::string& text() const { return text_; }
  void SetText(std::string text);
  // Takes the keyboard, until another field does, a tap lands elsewhere or this one is hidden.
  void Select();

  Handle<Text> label;
  // Shown while the text is empty.
  Handle<Node> placeholder;
  // Both limit only what is typed. The length counts characters; 0 is no limit.
  int maxLength = 0;
  bool digitsOnly = false;

 private:
  std::string text_;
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

 private:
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
};
