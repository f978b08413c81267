// Pixels in memory, and the few things that are done to them before they become a texture.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/desktop/sdl.h"
#include "platform/engine/geometry.h"

// Not premultiplied. In the order of the screen's own pixels, for which SDL has its fast blits.
struct Pixel {
  static constexpr Uint32 kFormat = SDL_PIXELFORMAT_BGRA32;

  static Pixel Of(Color color);
  bool operator==(const Pixel&) const = default;

  std::uint8_t b = 255;
  std::uint8_t g = 255;
  std::uint8_t r = 255;
  std::uint8_t a = 0;
};

Color Grayscale(Color color);

// Rows run from the top. Transparent pixels keep a colour, since filtering mixes it into the edges.
class Bitmap {
 public:
  // No texture may be larger either way.
  static constexpr int kMaxSide = 4000;

  // Transparent white.
  explicit Bitmap(int width = 1, int height = 1);

  // A white, smooth-edged rectangle in pixels, turned so that its width lies along `axis`, a unit vector.
  static Bitmap RoundedRectangle(int width, int height, Vec2 center, Vec2 size, float radius, Vec2 axis);

  int width() const { return width_; }
  int height() const { return height_; }
  int Pitch() const { return width_ * static_cast<int>(sizeof(Pixel)); }
  std::size_t Bytes() const { return pixels_.size() * sizeof(Pixel); }
  Pixel& At(int x, int y) { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
  const Pixel& At(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
  // Every pixel is wholly transparent.
  bool IsBlank() const;
  // Shares the pixels.
  SdlOwned<SDL_Surface> AsSurface();

  // Replaces pixels, from the row `top` down.
  void Paste(SDL_Surface& source, int top = 0);
  // Gives the transparent pixels around each edge that edge's colour.
  void BleedEdges();
  void MultiplyRow(int y, Color color);
  void Multiply(Color color);
  void Desaturate();
  Bitmap WithTransparentBorder(int border) const;
  // Without the wholly transparent columns and rows that lie at both of its ends alike, so that its centre
  // stays where it was.
  Bitmap TrimmedEvenly() const;

 private:
  void BleedAround(int x, int y);

  int width_;
  int height_;
  std::vector<Pixel> pixels_;
};
