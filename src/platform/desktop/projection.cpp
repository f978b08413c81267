/*
 * Works out how canvas units map to screen pixels. A Viewport fits the canvas into the screen, and
 * a Projection joins it with a node's transform and splits the result into scale, turn, flip and
 * raster density for SDL. Rounding goes through WholePixels, so that shared edges land on the same
 * pixel.
 */
#include "platform/desktop/projection.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr float kFarthestPixel = 1e6f;
constexpr float kTolerance = 1e-3f;
constexpr float kDensityStepsPerDoubling = 2;
constexpr float kLeastRasterScale = 0.25f;
constexpr float kGreatestRasterScale = 4;

float RasterScale(float nodeScale) {
  const float scale =
      nodeScale > kLeastRasterScale ? std::min(nodeScale, kGreatestRasterScale) : kLeastRasterScale;
  // Rounds up to the next half power of two: 1.1 becomes about 1.41. The small allowance keeps
  // 1.001 at 1.
  const float steps = std::ceil(std::log2(scale) * kDensityStepsPerDoubling - 4 * kTolerance);
  return std::exp2(steps / kDensityStepsPerDoubling);
}

}  // namespace

Viewport Viewport::Letterboxed(int screenWidth, int screenHeight) {
  const Vec2 screen{static_cast<float>(std::max(screenWidth, 1)),
                    static_cast<float>(std::max(screenHeight, 1))};
  // Were the canvas 100 by 200, a screen of 300 by 400 would give 2 pixels per unit and margins of
  // 50 and 0.
  const float pixelsPerUnit = std::min(screen.x / kCanvasSize.x, screen.y / kCanvasSize.y);
  const Vec2 margin = (screen - kCanvasSize * pixelsPerUnit) * 0.5f;
  return {{std::round(margin.x), std::round(margin.y)}, pixelsPerUnit};
}

Affine Viewport::CanvasToPixels() const {
  return {{pixelsPerUnit, 0}, {0, -pixelsPerUnit}, corner + Vec2{0, kCanvasSize.y * pixelsPerUnit}};
}

int WholePixels(float pixels) {
  // A clamp would let NaN through, and its conversion to int is undefined.
  if (std::isnan(pixels)) return 0;
  // The tolerance keeps an edge that lies exactly between two pixels from flickering with rounding errors.
  return static_cast<int>(
      std::floor(std::clamp(pixels, -kFarthestPixel, kFarthestPixel) + 0.5f + kTolerance));
}

SDL_Rect SnapToPixels(const Rect& pixels) {
  const int left = WholePixels(pixels.min.x);
  const int top = WholePixels(pixels.min.y);
  // The size comes from the rounded edges: 10.4 to 20.6 becomes 10 to 21, so 11 wide.
  return {left, top, WholePixels(pixels.max.x) - left, WholePixels(pixels.max.y) - top};
}

Projection::Projection(const Viewport& viewport, const Affine& toCanvas)
    : toPixels(viewport.CanvasToPixels() * toCanvas),
      scale{toPixels.xAxis.Length(), toPixels.yAxis.Length()} {
  const Vec2 right = toCanvas.xAxis;
  const Vec2 up = toCanvas.yAxis;
  // Without a turn, mirroring is told by the signs alone. A half turn thus becomes two flips with
  // degrees at 0, and can still be exact.
  if (std::abs(right.y) <= kTolerance * std::abs(right.x)) {
    flip = static_cast<SDL_RendererFlip>((right.x < 0 ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE) |
                                         (up.y < 0 ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE));
  } else {
    // Negated because canvas angles grow anticlockwise: a right axis of (0, 1) gives -90.
    degrees = -std::atan2(right.y, right.x) * 180 / std::numbers::pi_v<float>;
    // A negative cross product means that the node is mirrored as well as turned.
    if (right.x * up.y < right.y * up.x) flip = SDL_FLIP_VERTICAL;
  }
  density = viewport.pixelsPerUnit * RasterScale(std::max(right.Length(), up.Length()));
  isExact = degrees == 0 && std::abs(scale.x / density - 1) < kTolerance &&
            std::abs(scale.y / density - 1) < kTolerance;
}
