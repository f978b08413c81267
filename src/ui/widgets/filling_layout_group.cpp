/*
 * Each frame, pins every child to an evenly spaced anchor along one axis and leaves the other axis
 * alone.
 */
#include "ui/widgets/filling_layout_group.h"

namespace {

void Spread(const Node& group, float Vec2::*axis, bool reversed) {
  const int count = group.ChildCount();
  for (int i = 0; i < count; ++i) {
    // Three children get 0, 0.5 and 1. One child would divide 0 by 0, so it gets the middle.
    const float share = count == 1 ? 0.5f : static_cast<float>(i) / static_cast<float>(count - 1);
    Node& child = group.Child(i);
    Vec2 min = child.placement().anchorMin;
    Vec2 max = child.placement().anchorMax;
    min.*axis = max.*axis = reversed ? 1 - share : share;
    child.SetAnchors(min, max);

    Vec2 position = child.AnchoredPosition();
    position.*axis = 0;
    child.SetAnchoredPosition(position);
  }
}

}  // namespace

void FillingHorizontalLayoutGroup::OnFrame() { Spread(node(), &Vec2::x, false); }

// Anchors count upwards from the bottom, so top to bottom needs the shares reversed.
void FillingVerticalLayoutGroup::OnFrame() { Spread(node(), &Vec2::y, direction == Direction::TopToBottom); }
