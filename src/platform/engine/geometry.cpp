/*
 * Does the arithmetic of rectangles, transforms and blends. Degenerate input gets a defined result
 * where a plain formula would divide by zero or turn a rectangle inside out. The Vec2 and Color
 * blends go through the float Lerp, which relies on Clamp01.
 */
#include "platform/engine/geometry.h"

#include <algorithm>
#include <cmath>

float Vec2::Length() const { return std::sqrt(x * x + y * y); }

bool Rect::Contains(Vec2 point) const {
  // The low edges belong to the rectangle and the high ones do not, so a point on the border of
  // two adjoining rectangles is in just one.
  return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
}

Rect Rect::Intersection(const Rect& other) const {
  const Vec2 low{std::max(min.x, other.min.x), std::max(min.y, other.min.y)};
  const Vec2 high{std::min(max.x, other.max.x), std::min(max.y, other.max.y)};
  // Rectangles apart give an empty one, never a negative size: for x from 0 to 10 and from 20 to
  // 30, low is 20 and high is raised from 10 to 20.
  return {low, {std::max(low.x, high.x), std::max(low.y, high.y)}};
}

Rect Rect::Union(const Rect& other) const {
  if (other.IsEmpty()) return *this;
  if (IsEmpty()) return other;
  return {{std::min(min.x, other.min.x), std::min(min.y, other.min.y)},
          {std::max(max.x, other.max.x), std::max(max.y, other.max.y)}};
}

Affine Affine::Rotation(float degrees) {
  if (degrees == 0) return {};
  const float cosine = std::cos(degrees / kDegreesPerRadian);
  const float sine = std::sin(degrees / kDegreesPerRadian);
  return {{cosine, sine}, {-sine, cosine}, {}};
}

Affine Affine::operator*(const Affine& inner) const {
  // The inner transform applies first: (a * b)(p) equals a(b(p)). The axes are distances, so they
  // are stretched without adding the outer origin.
  return {Stretch(inner.xAxis), Stretch(inner.yAxis), (*this)(inner.origin)};
}

Affine Affine::Inverse() const {
  const float determinant = xAxis.x * yAxis.y - xAxis.y * yAxis.x;
  // Zero, subnormal, infinite and not-a-number determinants all end here, before the division.
  if (!std::isnormal(determinant)) return {{}, {}, {}};
  Affine inverse{
      Vec2{yAxis.y, -xAxis.y} * (1 / determinant), Vec2{-yAxis.x, xAxis.x} * (1 / determinant), {}};
  // Chosen so that the old origin maps back to zero. For a scale of 2 with origin (10, 0), the
  // inverse halves and its origin is (-5, 0), so 14 goes to 7 - 5 = 2.
  inverse.origin = Vec2{} - inverse.Stretch(origin);
  return inverse;
}

Rect Affine::Bounds(const Rect& rect) const {
  // Starting from a real corner keeps the point (0, 0) out of the result. All four corners are
  // needed because a rotation can make any of them the outermost.
  const Vec2 first = (*this)(rect.min);
  Rect bounds{first, first};
  for (const Vec2 corner : {Vec2{rect.min.x, rect.max.y}, Vec2{rect.max.x, rect.min.y}, rect.max}) {
    const Vec2 point = (*this)(corner);
    bounds.min = {std::min(bounds.min.x, point.x), std::min(bounds.min.y, point.y)};
    bounds.max = {std::max(bounds.max.x, point.x), std::max(bounds.max.y, point.y)};
  }
  return bounds;
}

float Clamp01(float value) { return value > 0 ? std::min(value, 1.0f) : 0; }

// Returns `to` itself at the end, since from + (to - from) can miss it by rounding.
float Lerp(float from, float to, float t) { return t >= 1 ? to : from + (to - from) * Clamp01(t); }

Vec2 Lerp(Vec2 from, Vec2 to, float t) { return {Lerp(from.x, to.x, t), Lerp(from.y, to.y, t)}; }

Color Lerp(Color from, Color to, float t) {
  return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

float InverseLerp(float from, float to, float value) {
  // Also works downwards: from 10 to 0, the value 4 gives -6 / -10 = 0.6.
  return from == to ? 0 : Clamp01((value - from) / (to - from));
}

float PingPong(float t, float length) {
  if (length <= 0) return 0;
  // For length 10, t = 4 gives 10 - |4 - 10| = 4 and t = 13 gives 10 - |13 - 10| = 7. A negative t
  // gives the same as its positive.
  return length - std::abs(std::fmod(std::abs(t), 2 * length) - length);
}
