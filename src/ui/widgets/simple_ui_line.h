// A line through points, made of one turned image for each segment.
#pragma once

#include <vector>

#include "platform/engine/engine.h"

// The segments are siblings of the line's node, and the points are their anchored positions.
class SimpleUILine : public Component {
 public:
  const std::vector<Vec2>& points() const { return points_; }
  const std::vector<Handle<Image>>& images() const { return images_; }
  void SetPoints(std::vector<Vec2> points);
  void Draw();

  Color color = kWhite;
  float width = 1;
  Handle<Image> imagePrefab;

 private:
  std::vector<Handle<Image>> images_;
  std::vector<Vec2> points_;
};
