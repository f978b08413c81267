// How a node's own space lands on the pixels of the screen, where y points down.
#pragma once

#include "platform/desktop/sdl.h"
#include "platform/engine/geometry.h"

// The part of the screen that shows the canvas.
struct Viewport {
  // As large as fits, and centred.
  static Viewport Letterboxed(int screenWidth, int screenHeight);

  Affine CanvasToPixels() const;
  bool operator==(const Viewport&) const = default;

  // The canvas's top left corner.
  Vec2 corner;
  float pixelsPerUnit = 1;
};

// To the nearest whole pixel; safe for any number.
int WholePixels(float pixels);
// Each edge goes to the nearest pixel, so that neighbours neither overlap nor leave a gap.
SDL_Rect SnapToPixels(const Rect& pixels);

struct Projection {
  Projection(const Viewport& viewport, const Affine& toCanvas);

  Affine toPixels;
  // Pixels per unit along the node's own axes.
  Vec2 scale;
  // Clockwise.
  float degrees = 0;
  SDL_RendererFlip flip = SDL_FLIP_NONE;
  // Pixels per unit at which the node's pictures are rasterised. It follows the node's scale in coarse steps,
  // so that a node that pulses or pops up keeps using the same few rasters.
  float density = 1;
  // Its pictures can be copied pixel for pixel.
  bool isExact = false;
};
