// Where a node sits in its parent, and the words in which screens say so.
#pragma once

#include "platform/engine/geometry.h"

class Node;

// The anchors are shares of the parent's rectangle; the offsets lead from them to the node's corners.
struct Placement {
  Vec2 anchorMin{0, 0};
  Vec2 anchorMax{1, 1};
  Vec2 offsetMin;
  Vec2 offsetMax;
  Vec2 pivot{0.5f, 0.5f};

  bool operator==(const Placement&) const = default;

  Placement Inset(float horizontal, float vertical) const;
  Placement Inset(float left, float top, float right, float bottom) const;
  Placement Moved(float right, float up) const;
  // A fixed extent around the present centre.
  Placement Width(float width) const;
  Placement Height(float height) const;
  // One of `count` equal parts, `gap` apart: columns from the left, rows from the top.
  Placement Column(int index, int count, float gap = 0) const;
  Placement Row(int index, int count, float gap = 0) const;
  Placement Pivot(float x, float y) const;
};

Placement Fill(float inset = 0);
Placement Centered(float width, float height);

// A band along one edge of the parent, `margin` away from it.
Placement Top(float height, float margin = 0);
Placement Bottom(float height, float margin = 0);
Placement Left(float width, float margin = 0);
Placement Right(float width, float margin = 0);

Placement TopLeft(float width, float height);
Placement TopRight(float width, float height);
Placement BottomLeft(float width, float height);
Placement BottomRight(float width, float height);

// As wide as the sibling, and attached to its lower or upper edge.
Placement Below(const Node& sibling, float height, float gap = 24);
Placement Above(const Node& sibling, float height, float gap = 24);
// From the sibling down to `margin` above the parent's bottom.
Placement FillBelow(const Node& sibling, float gap = 24, float margin = 0);
// The room between two siblings, as wide as the upper one.
Placement Between(const Node& upper, const Node& lower, float gap = 24);
