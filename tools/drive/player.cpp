/*
 * Plays the runtime as a finger and a keyboard would, and throws CannotPlay when a tap could not
 * land. Names are looked up among the shown nodes, and a tap then searches for a point at which
 * the hit test reaches its target. CanTap and Tap share that search, so what Screen lists as
 * tappable is what Tap would accept at that moment. Touches, drags, typing and actions each end
 * with a frame, so their effects are there when the call returns.
 */
#include "drive/player.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Where a finger tries, as shares of the visible width and height.
constexpr std::array kAimShares{0.5f, 0.25f, 0.75f, 0.06f, 0.94f};
constexpr int kDragFrames = 12;

// Starts at the node itself, so a label inside a button gives the button. Null gives null.
Control* ControlAround(const Node* node) {
  for (; node != nullptr; node = node->parent()) {
    if (Control* control = ControlOn(*node)) return control;
  }
  return nullptr;
}

const Node* HoldingGuardAround(const Node* node) {
  for (; node != nullptr; node = node->parent()) {
    if (const auto* guard = node->Get<TapGuard>(); guard != nullptr && guard->Holding()) return node;
  }
  return nullptr;
}

std::string StillGuarded(const Node& guarded) {
  return guarded.Path() + " opened by itself a moment ago and takes no tap yet";
}

// A plain node, such as a list row, stands for the one control in it.
Node& TapTarget(Node& node) {
  // A node inside a control stays the target, as a tap on it reaches that control. With several
  // controls below the node, picking one would be a guess, so the node itself is aimed at.
  if (ControlAround(&node) != nullptr) return node;
  std::vector<Control*> controls = node.GetAllInChildren<Control>();
  std::erase_if(controls, [](const Control* control) { return ControlOn(control->node()) == nullptr; });
  return controls.size() == 1 ? controls.front()->node() : node;
}

// Innermost first.
std::vector<ScrollView*> ScrollViewsAround(const Node& node) {
  std::vector<ScrollView*> views;
  for (const Node* above = node.parent(); above != nullptr; above = above->parent()) {
    auto* view = above->Get<ScrollView>();
    // Only a view whose content holds the node can bring it into sight by scrolling.
    if (view != nullptr && view->content && IsWithin(node.parent(), *view->content)) views.push_back(view);
  }
  return views;
}

// Cuts the bounds down to the canvas and to each clipping node above. The caller has to test for
// an empty result.
Rect VisibleBounds(const Node& node) {
  Rect visible = node.WorldBounds().Intersection({{0, 0}, kCanvasSize});
  for (const Node* above = node.parent(); above != nullptr; above = above->parent()) {
    if (above->clips()) visible = visible.Intersection(above->WorldBounds());
  }
  return visible;
}

// The tail must start at a whole name: "b/c" fits "a/b/c" but not "a/xb/c", where an x stands
// before it and no slash.
bool EndsWithNames(std::string_view path, std::string_view tail) {
  return path.ends_with(tail) && (path.size() == tail.size() || path[path.size() - tail.size() - 1] == '/');
}

}  // namespace

// A slider that cannot be dragged counts as no control, so searches go on to whatever is around
// it.
Control* ControlOn(const Node& node) {
  auto* control = node.Get<Control>();
  const auto* slider = dynamic_cast<const Slider*>(control);
  return slider != nullptr && !slider->draggable ? nullptr : control;
}

void Player::Frame() {
  // The clock moves first, so that the frame already sees its new time.
  host_.Advance(kFrameSeconds);
  runtime_.Frame(kFrameSeconds);
}

void Player::Wait(double seconds) {
  // Rounded to whole frames, so less than half a frame runs none. A quit cuts the wait short.
  for (auto frames = std::llround(seconds / kFrameSeconds); frames > 0 && !runtime_.HasQuit(); --frames)
    Frame();
}

std::vector<Node*> Player::Matches(std::string_view name) const {
  std::vector<Node*> matches = runtime_.ShownNodes();
  std::erase_if(matches, [name](const Node* node) {
    return name.empty() || !name.ends_with(node->name()) || !EndsWithNames(node->Path(), name);
  });
  return matches;
}

Node& Player::Find(std::string_view name) const {
  const std::vector<Node*> matches = Matches(name);
  if (matches.empty()) throw CannotPlay("No shown node is named \"" + std::string(name) + "\".");
  if (matches.size() == 1) return *matches.front();

  // Gives a match only if exactly one passes the test. With the test for controls, a label and a
  // button of the same name give the button, while two buttons give null and the name stays
  // ambiguous.
  const auto only = [&matches](const auto& test) {
    const bool unique = std::count_if(matches.begin(), matches.end(), test) == 1;
    return unique ? *std::find_if(matches.begin(), matches.end(), test) : nullptr;
  };
  if (Node* node = only([name](const Node* match) { return match->Path() == name; })) return *node;
  if (Node* node = only([](const Node* match) { return ControlOn(*match) != nullptr; })) return *node;

  std::string paths;
  for (const Node* match : matches) paths += (paths.empty() ? "" : ", ") + match->Path();
  throw CannotPlay("\"" + std::string(name) + "\" matches several shown nodes: " + paths + ".");
}

// A field or a text answers for itself. Any other node, such as a button, gives the texts below it
// that are not empty, joined by line breaks.
std::string Player::TextOf(const Node& node) {
  if (const auto* field = node.Get<InputField>()) return field->text();
  if (const auto* own = node.Get<Text>()) return own->text();
  std::string lines;
  for (const Text* text : node.GetAllInChildren<Text>()) {
    if (!text->text().empty()) lines += (lines.empty() ? "" : "\n") + text->text();
  }
  return lines;
}

std::vector<ScreenEntry> Player::Screen() const {
  std::vector<ScreenEntry> entries;
  for (Node* node : runtime_.ShownNodes()) {
    const bool isControl = ControlOn(*node) != nullptr;
    if (!isControl && node->Get<Text>() == nullptr) continue;
    entries.push_back({.node = node,
                       .path = node->Path(),
                       .text = TextOf(*node),
                       .tappable = CanTap(*node),
                       .input = node->Get<InputField>() != nullptr,
                       .rect = node->WorldBounds()});
  }
  return entries;
}

bool Player::CanTap(Node& node) const { return AimAt(TapTarget(node)).obstacle.empty(); }

void Player::Tap(Node& node) {
  Node& target = TapTarget(node);
  const Aim aim = AimAt(target);
  if (!aim.obstacle.empty()) throw CannotPlay("Cannot tap " + node.Path() + ": " + aim.obstacle + ".");
  // AimAt has put the scrolling back, so the views must be scrolled again. Without this the point
  // would fall on whatever the old position shows there.
  for (ScrollView* view : ScrollViewsAround(target)) view->Reveal(target);
  Touch(aim.point);
}

void Player::Type(Node& field, std::string_view text) {
  if (field.Get<InputField>() == nullptr) throw CannotPlay(field.Path() + " is not an input field.");
  // The tap comes first to move the focus to the field, and throws before any key is pressed if it
  // cannot land. The two keys then clear the old text, so the new one replaces it.
  Tap(field);
  runtime_.PressKey(Key::SelectAll);
  runtime_.PressKey(Key::Backspace);
  runtime_.TypeText(text);
  Frame();
}

void Player::Touch(Vec2 point) {
  RequireRunning();
  runtime_.PointerDown(point);
  runtime_.PointerUp(point);
  Frame();
}

void Player::Drag(Vec2 from, Vec2 to) {
  RequireRunning();
  runtime_.PointerDown(from);
  // Starts at 1 because the finger is already down at the start. The twelfth move lands on the end
  // point itself, and each move gets its own frame.
  for (int step = 1; step <= kDragFrames; ++step) {
    runtime_.PointerMove(Lerp(from, to, static_cast<float>(step) / kDragFrames));
    Frame();
  }
  runtime_.PointerUp(to);
  Frame();
}

void Player::Do(const Action& action) {
  try {
    runtime_.ActAsPlayer([&action] { ActionTable::Run(action); });
  } catch (const BadAction&) {
    // Has to stay ahead of the broader handler, which would log the mistake and keep it from the
    // caller.
    throw;
  } catch (const std::exception& exception) {
    // As behind a button, a failure of the operation itself is logged.
    Log::Exception(exception);
  }
  Frame();
}

// An empty obstacle means success, and only then does the point mean anything.
Player::Aim Player::AimAt(Node& node) const {
  if (runtime_.IsPaused() || runtime_.HasQuit()) return {"the app is not running", {}};
  const Control* control = ControlAround(&node);
  if (control != nullptr && !control->interactable()) return {"it is disabled", {}};
  if (const Node* guarded = HoldingGuardAround(&node)) return {StillGuarded(*guarded), {}};

  // Each view's placement is noted before it scrolls and put back after the search, so that asking
  // about a tap does not move the content.
  std::vector<std::pair<Node*, Placement>> scrolled;
  for (ScrollView* view : ScrollViewsAround(node)) {
    scrolled.emplace_back(view->content.Get(), view->content->placement());
    view->Reveal(node);
  }
  Aim aim = AimAtVisiblePart(node);
  for (const auto& [content, placement] : scrolled) content->Place(placement);
  return aim;
}

Player::Aim Player::AimAtVisiblePart(const Node& node) const {
  const Rect visible = VisibleBounds(node);
  if (visible.IsEmpty()) return {"it is out of view", {}};
  const Control* control = ControlAround(&node);
  // Tries up to 25 points, the centre first. In an area of 200 by 100 at the origin these begin
  // with (100, 50), (50, 50) and (150, 50), so a target that is partly covered can still be hit at
  // its side.
  for (const float up : kAimShares) {
    for (const float right : kAimShares) {
      const Vec2 point = visible.min + visible.Size() * Vec2{right, up};
      const Node* hit = runtime_.HitTest(point);
      // The hit may be any node of the same control. Without a control both sides are null for any
      // two plain nodes, so the hit must also lie within the target.
      if (ControlAround(hit) == control && (control != nullptr || IsWithin(hit, node))) return {"", point};
    }
  }
  // No point worked, so the centre is tested once more, just to name what is in the way.
  const Node* hit = runtime_.HitTest(visible.Center());
  if (hit == nullptr) return {"nothing catches a tap there", {}};
  if (const Node* guarded = HoldingGuardAround(hit)) return {StillGuarded(*guarded), {}};
  return {"the tap would go to " + hit->Path(), {}};
}

// Touch and Drag take bare points, which have not been through AimAt and its own test for this.
void Player::RequireRunning() const {
  if (runtime_.IsPaused() || runtime_.HasQuit()) throw CannotPlay("The app is not running.");
}
