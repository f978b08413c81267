// ScrollView: dragging, gliding and staying within its content.
#include <algorithm>
#include <cmath>

#include "platform/engine/controls.h"
#include "platform/engine/internal/launch.h"

namespace {

// Smaller distances are the rounding of transforms.
constexpr float kSlack = 0.05f;
// The speed of a drag is averaged over about this long.
constexpr float kSpeedMemorySeconds = 0.06f;
constexpr float kSpeedLeftAfterASecond = 0.08f;
// Units a second.
constexpr float kSlowestGlide = 30;
constexpr float kFastestGlide = 9000;

// The part of a move, along one axis, after which the content still covers the view. Content that cannot
// cover it goes where `resting` says.
float Allowed(float wanted, float least, float most, float resting) {
  const float allowed = least < most ? std::clamp(wanted, least, most) : resting;
  return std::abs(allowed) > kSlack ? allowed : 0;
}

// The shortest move, along one axis, that brings a span into the view.
float MoveToShow(float min, float max, float viewMin, float viewMax) {
  if (max - min > viewMax - viewMin) return (viewMin + viewMax - min - max) / 2;
  if (min < viewMin) return viewMin - min;
  return std::min(viewMax - max, 0.0f);
}

}  // namespace

void ScrollView::OnCreate() { node().SetClips(true); }

void ScrollView::Relink(const Relinker& relink) {
  relink(content);
  Stop();
}

void ScrollView::OnFrame() {
  const float seconds = Time::Delta();
  const SceneGraph& graph = Launch::Current().graph;
  if (held_) {
    if (seconds <= 0) return;
    velocity_ =
        Lerp(velocity_, std::exchange(draggedThisFrame_, {}) * (1 / seconds), seconds / kSpeedMemorySeconds);
  } else if (velocity_ != Vec2{} && seconds > 0) {
    const float speed = velocity_.Length();
    velocity_ =
        velocity_ * (std::min(kFastestGlide / speed, 1.0f) * std::pow(kSpeedLeftAfterASecond, seconds));
    if (speed < kSlowestGlide || Scroll(velocity_ * seconds) == Vec2{}) Stop();
  }
  if (settledRevision_ == graph.revision()) return;
  Scroll({});
  settledRevision_ = graph.revision();
}

void ScrollView::Reveal(const Node& descendant) {
  Stop();
  const Rect view = node().LocalRect();
  const Rect target = BoundsOf(descendant);
  Scroll({MoveToShow(target.min.x, target.max.x, view.min.x, view.max.x),
          MoveToShow(target.min.y, target.max.y, view.min.y, view.max.y)});
}

bool ScrollView::MovesHorizontally() const {
  return horizontal && content && BoundsOf(*content).Width() > node().Size().x + kSlack;
}

bool ScrollView::MovesVertically() const {
  return vertical && content && BoundsOf(*content).Height() > node().Size().y + kSlack;
}

void ScrollView::Drag(Vec2 distance) {
  held_ = true;
  draggedThisFrame_ = draggedThisFrame_ + Scroll(node().LocalToWorld().Inverse().Stretch(distance));
}

void ScrollView::Nudge(Vec2 distance) {
  Drag(distance);
  Stop();
}

void ScrollView::Stop() {
  held_ = false;
  draggedThisFrame_ = {};
  velocity_ = {};
}

Vec2 ScrollView::Scroll(Vec2 distance) {
  if (!content || content->parent() == nullptr) return {};
  const Rect view = node().LocalRect();
  const Rect bounds = BoundsOf(*content);
  const Vec2 least = view.max - bounds.max;
  const Vec2 most = view.min - bounds.min;
  const Vec2 moved{horizontal ? Allowed(distance.x, least.x, most.x, most.x) : 0,
                   vertical ? Allowed(distance.y, least.y, most.y, least.y) : 0};
  const Vec2 shift = (content->parent()->LocalToWorld().Inverse() * node().LocalToWorld()).Stretch(moved);
  content->Place(content->placement().Moved(shift.x, shift.y));
  return moved;
}

Rect ScrollView::BoundsOf(const Node& other) const {
  return (node().LocalToWorld().Inverse() * other.LocalToWorld()).Bounds(other.LocalRect());
}
