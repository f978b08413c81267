// Plays a running app as a finger would: through the real hit test, on a virtual clock.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "drive/headless_host.h"
#include "platform/engine/controls.h"
#include "platform/engine/node.h"

// Something that a player could not do now, such as tapping a button that is covered.
class CannotPlay : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The node's own control, or none. A slider that only displays a value does not count.
Control* ControlOn(const Node& node);

// A shown node that has a text, a button or an input field.
struct ScreenEntry {
  Handle<Node> node;
  std::string path;
  std::string text;
  bool tappable = false;
  bool input = false;
  Rect rect;
};

// A `name` is a path, or a tail of one that matches one shown node. Of several matches, the only control
// wins.
class Player {
 public:
  static constexpr double kFrameSeconds = 1.0 / 60;

  Player(HeadlessHost& host, Runtime& runtime) : host_(host), runtime_(runtime) {}

  void Frame();
  // Runs frames; stops early when the app quits.
  void Wait(double seconds);

  std::vector<Node*> Matches(std::string_view name) const;
  // Throws CannotPlay when the name matches no shown node, or several.
  Node& Find(std::string_view name) const;
  // An input field's text, the node's own, or else those shown below it, one to a line.
  static std::string TextOf(const Node& node);
  // In drawing order.
  std::vector<ScreenEntry> Screen() const;
  bool CanTap(Node& node) const;

  // Each of these ends with one frame. Tap and Type first scroll the node into view.
  void Tap(Node& node);
  // Replaces the text of an input field.
  void Type(Node& field, std::string_view text);
  void Touch(Vec2 point);
  void Drag(Vec2 from, Vec2 to);
  void Do(const Action& action);

 private:
  // Why the node cannot be tapped, or else where.
  struct Aim {
    std::string obstacle;
    Vec2 point;
  };

  // Leaves the scroll views around the node as they were.
  Aim AimAt(Node& node) const;
  Aim AimAtVisiblePart(const Node& node) const;
  void RequireRunning() const;

  HeadlessHost& host_;
  Runtime& runtime_;
};
