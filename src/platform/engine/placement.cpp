/*
 * Computes placements: presets for the parent's edges, corners and centre, changes to an existing
 * placement, and rooms derived from siblings. Each result is a new value, so a chain such as
 * Fill().Row(0, 2) leaves its earlier links as they were. Heights grow upwards, so the min corner
 * is the bottom left. The sibling functions copy anchors and offsets at the call: the result fits
 * only a node under the same parent, and does not follow a sibling that moves later.
 */
#include "platform/engine/placement.h"

#include "platform/engine/node.h"

namespace {

using Axis = float Vec2::*;

// Both anchors collapse to their middle, so the extent no longer varies with the parent.
// Width(200) on a Fill() gives anchors of 0.5 and offsets of -100 and 100.
Placement WithExtent(Placement placement, Axis axis, float extent) {
  const float anchor = (placement.anchorMin.*axis + placement.anchorMax.*axis) / 2;
  const float centre = (placement.offsetMin.*axis + placement.offsetMax.*axis) / 2;
  placement.anchorMin.*axis = placement.anchorMax.*axis = anchor;
  placement.offsetMin.*axis = centre - extent / 2;
  placement.offsetMax.*axis = centre + extent / 2;
  return placement;
}

// Counted from the low end of the axis.
Placement PartOf(const Placement& whole, Axis axis, int index, int count, float gap) {
  const float from = static_cast<float>(index) / static_cast<float>(count);
  const float to = static_cast<float>(index + 1) / static_cast<float>(count);
  Placement part = whole;
  part.anchorMin.*axis = Lerp(whole.anchorMin.*axis, whole.anchorMax.*axis, from);
  part.anchorMax.*axis = Lerp(whole.anchorMin.*axis, whole.anchorMax.*axis, to);
  // Each part gives up an equal share of the gaps. With 3 parts of a Fill() and a gap of 30, the
  // first ends 20 before its upper anchor, and the second starts 10 past that anchor and ends 10
  // before its own, so each loses 20.
  part.offsetMin.*axis = Lerp(whole.offsetMin.*axis, whole.offsetMax.*axis, from) + gap * from;
  part.offsetMax.*axis = Lerp(whole.offsetMin.*axis, whole.offsetMax.*axis, to) - gap * (1 - to);
  return part;
}

// The anchor also names the point of the rectangle that lies on it: {1, 1} with a size of 200 by
// 100 gives offsets from {-200, -100} to {0, 0}.
Placement Corner(Vec2 anchor, Vec2 size) {
  const Vec2 min = Vec2{} - size * anchor;
  return {anchor, anchor, min, min + size};
}

// A horizontal line in the parent.
struct Level {
  float anchor;
  float offset;

  Level Raised(float distance) const { return {anchor, offset + distance}; }
};

Level TopOf(const Node& node) { return {node.placement().anchorMax.y, node.placement().offsetMax.y}; }

Level BottomOf(const Node& node) { return {node.placement().anchorMin.y, node.placement().offsetMin.y}; }

Placement AsWideAs(const Node& sibling, Level bottom, Level top) {
  const Placement& model = sibling.placement();
  return {{model.anchorMin.x, bottom.anchor},
          {model.anchorMax.x, top.anchor},
          {model.offsetMin.x, bottom.offset},
          {model.offsetMax.x, top.offset}};
}

}  // namespace

Placement Placement::Inset(float horizontal, float vertical) const {
  return Inset(horizontal, vertical, horizontal, vertical);
}

Placement Placement::Inset(float left, float top, float right, float bottom) const {
  return {anchorMin, anchorMax, offsetMin + Vec2{left, bottom}, offsetMax - Vec2{right, top}, pivot};
}

// Opposite insets shift both corners alike, so the size stays.
Placement Placement::Moved(float right, float up) const { return Inset(right, -up, -right, up); }

Placement Placement::Width(float width) const { return WithExtent(*this, &Vec2::x, width); }

Placement Placement::Height(float height) const { return WithExtent(*this, &Vec2::y, height); }

Placement Placement::Column(int index, int count, float gap) const {
  return PartOf(*this, &Vec2::x, index, count, gap);
}

Placement Placement::Row(int index, int count, float gap) const {
  // PartOf counts from the bottom, so of 3 rows index 0 becomes part 2, the highest.
  return PartOf(*this, &Vec2::y, count - 1 - index, count, gap);
}

Placement Placement::Pivot(float x, float y) const {
  return {anchorMin, anchorMax, offsetMin, offsetMax, {x, y}};
}

Placement Fill(float inset) { return Placement{}.Inset(inset, inset); }

Placement Centered(float width, float height) { return Corner({0.5f, 0.5f}, {width, height}); }

Placement Top(float height, float margin) { return {{0, 1}, {1, 1}, {0, -margin - height}, {0, -margin}}; }

Placement Bottom(float height, float margin) { return {{0, 0}, {1, 0}, {0, margin}, {0, margin + height}}; }

Placement Left(float width, float margin) { return {{0, 0}, {0, 1}, {margin, 0}, {margin + width, 0}}; }

Placement Right(float width, float margin) { return {{1, 0}, {1, 1}, {-margin - width, 0}, {-margin, 0}}; }

Placement TopLeft(float width, float height) { return Corner({0, 1}, {width, height}); }

Placement TopRight(float width, float height) { return Corner({1, 1}, {width, height}); }

Placement BottomLeft(float width, float height) { return Corner({0, 0}, {width, height}); }

Placement BottomRight(float width, float height) { return Corner({1, 0}, {width, height}); }

Placement Below(const Node& sibling, float height, float gap) {
  // With the sibling's lower offset at -100, a gap of 24 and a height of 50, the offsets are -124
  // and -174.
  const Level top = BottomOf(sibling).Raised(-gap);
  return AsWideAs(sibling, top.Raised(-height), top);
}

Placement Above(const Node& sibling, float height, float gap) {
  const Level bottom = TopOf(sibling).Raised(gap);
  return AsWideAs(sibling, bottom, bottom.Raised(height));
}

Placement FillBelow(const Node& sibling, float gap, float margin) {
  // The lower edge is anchored to the parent's bottom, so the height follows the parent's unless
  // the sibling's lower edge is anchored there too.
  return AsWideAs(sibling, {0, margin}, BottomOf(sibling).Raised(-gap));
}

Placement Between(const Node& upper, const Node& lower, float gap) {
  return AsWideAs(upper, TopOf(lower).Raised(gap), BottomOf(upper).Raised(-gap));
}
