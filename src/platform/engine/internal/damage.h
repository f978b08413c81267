// The parts of a picture that must be painted afresh, gathered into a few rectangles.
#pragma once

#include <vector>

#include "platform/engine/geometry.h"

class Damage {
 public:
  // Also each overlapping or nearby rectangle grows into one, so that no pixel is painted twice over.
  void Add(const Rect& rect);

  const std::vector<Rect>& Rects() const { return rects_; }
  float Area() const;

 private:
  std::vector<Rect> rects_;
};
