#include "platform/engine/internal/damage.h"

#include <limits>

namespace {

// Painting a rectangle costs a walk of what the scene shows: two that would waste less than this much canvas
// together, about 45 units square, are cheaper as one.
constexpr float kMergingSlack = 2000;
// Beyond this, the two that waste least become one.
constexpr std::size_t kMostRects = 12;

// The canvas that one rectangle around both paints, beyond what the two cover.
float Waste(const Rect& first, const Rect& second) {
  return first.Union(second).Area() - first.Area() - second.Area() + first.Intersection(second).Area();
}

}  // namespace

void Damage::Add(const Rect& rect) {
  if (rect.IsEmpty()) return;
  Rect grown = rect;
  for (std::size_t i = 0; i < rects_.size();) {
    const bool overlaps = !rects_[i].Intersection(grown).IsEmpty();
    if (overlaps || Waste(rects_[i], grown) <= kMergingSlack) {
      grown = grown.Union(rects_[i]);
      rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(i));
      i = 0;
    } else {
      ++i;
    }
  }
  if (rects_.size() < kMostRects) {
    rects_.push_back(grown);
    return;
  }
  std::size_t closest = 0;
  float least = std::numeric_limits<float>::infinity();
  for (std::size_t i = 0; i < rects_.size(); ++i) {
    if (const float waste = Waste(rects_[i], grown); waste < least) {
      least = waste;
      closest = i;
    }
  }
  const Rect merged = rects_[closest].Union(grown);
  rects_.erase(rects_.begin() + static_cast<std::ptrdiff_t>(closest));
  Add(merged);
}

float Damage::Area() const {
  float area = 0;
  for (const Rect& rect : rects_) area += rect.Area();
  return area;
}
