/*
 * Draws rounded rectangles and edits pictures held as one row-after-row array of 8-bit pixels.
 * Tinting, desaturating, bleeding and pasting change a picture in place, while bordering and
 * trimming return a new one. A surface made from a bitmap shares its pixels, which is how a paste
 * through SDL lands in the array. The colour of clear pixels matters too, as filtering can mix it
 * into visible neighbours.
 */
#include "platform/desktop/bitmap.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kOpaque = 255;
// The rasteriser loses the colour of a pixel that is fainter than this.
constexpr int kFaint = 16;
// In pixels. A picture that is both scaled and turned is filtered twice.
constexpr int kBleed = 2;

std::uint8_t ToByte(float share) { return static_cast<std::uint8_t>(std::lrint(Clamp01(share) * kOpaque)); }

// Multiplies two bytes as shares of 255. Adding half the divisor rounds to nearest: 200 and 201
// give 158, where plain division would give 157.
std::uint8_t Product(unsigned left, unsigned right) { return (left * right + kOpaque / 2) / kOpaque; }

float Luminance(float r, float g, float b) { return 0.299f * r + 0.587f * g + 0.114f * b; }

}  // namespace

Pixel Pixel::Of(Color color) { return {ToByte(color.b), ToByte(color.g), ToByte(color.r), ToByte(color.a)}; }

Color Grayscale(Color color) {
  const float gray = Luminance(color.r, color.g, color.b);
  return {gray, gray, gray, color.a};
}

// Sides are clamped, so a bitmap has at least one pixel but may be smaller than asked for; loops
// should use its own width and height.
Bitmap::Bitmap(int width, int height)
    : width_(std::clamp(width, 1, 2 * kMaxSide)),
      height_(std::clamp(height, 1, 2 * kMaxSide)),
      pixels_(static_cast<std::size_t>(width_) * height_) {}

// Writes only the alpha. The axis is the direction of the rectangle's width and must have length
// 1, or the distances come out scaled.
Bitmap Bitmap::RoundedRectangle(int width, int height, Vec2 center, Vec2 size, float radius, Vec2 axis) {
  Bitmap bitmap(width, height);
  const Vec2 core{size.x / 2 - radius, size.y / 2 - radius};
  for (int y = 0; y < bitmap.height_; ++y) {
    for (int x = 0; x < bitmap.width_; ++x) {
      const float right = static_cast<float>(x) + 0.5f - center.x;
      const float down = static_cast<float>(y) + 0.5f - center.y;
      // How far the pixel lies beyond the rectangle that the corners' centres span.
      const float along = std::abs(right * axis.x + down * axis.y) - core.x;
      const float across = std::abs(down * axis.x - right * axis.y) - core.y;
      // Past a corner's centre in both directions the distance is measured to that centre, which
      // rounds the corner; elsewhere the nearer straight side decides.
      const float distance =
          along > 0 && across > 0 ? std::sqrt(along * along + across * across) : std::max(along, across);
      // Smooths the edge over one pixel: with a radius of 10, a distance of 9.5 is fully opaque,
      // 10 gives 128 and 10.5 gives nothing.
      if (distance < radius + 0.5f) bitmap.At(x, y).a = ToByte(radius + 0.5f - distance);
    }
  }
  return bitmap;
}

// The surface borrows the pixels without copying them, so the bitmap must outlive it.
SdlOwned<SDL_Surface> Bitmap::AsSurface() {
  return Own(SDL_CreateRGBSurfaceWithFormatFrom(pixels_.data(), width_, height_, 32, Pitch(), Pixel::kFormat),
             "make a surface");
}

bool Bitmap::IsBlank() const {
  return std::ranges::all_of(pixels_, [](const Pixel& pixel) { return pixel.a == 0; });
}

void Bitmap::Paste(SDL_Surface& source, int top) {
  SDL_Rect place{0, top, source.w, source.h};
  // Copies colour and alpha as they are instead of blending them. The mode stays set on the source
  // afterwards.
  SDL_SetSurfaceBlendMode(&source, SDL_BLENDMODE_NONE);
  SDL_BlitSurface(&source, nullptr, AsSurface().get(), &place);
}

// Gives faint pixels the colour of solid neighbours and leaves their alpha alone. A filled pixel
// thus remains faint and does not spread further, even though the scan works in place.
void Bitmap::BleedEdges() {
  const auto isFaint = [this](int x, int y) {
    return x >= 0 && y >= 0 && x < width_ && y < height_ && At(x, y).a < kFaint;
  };
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      if (At(x, y).a < kFaint) continue;
      if (isFaint(x - 1, y) || isFaint(x + 1, y) || isFaint(x, y - 1) || isFaint(x, y + 1)) BleedAround(x, y);
    }
  }
}

void Bitmap::MultiplyRow(int y, Color color) {
  const Pixel by = Pixel::Of(color);
  for (int x = 0; x < width_; ++x) {
    Pixel& pixel = At(x, y);
    pixel = {Product(pixel.b, by.b), Product(pixel.g, by.g), Product(pixel.r, by.r), Product(pixel.a, by.a)};
  }
}

void Bitmap::Multiply(Color color) {
  if (color == kWhite) return;
  for (int y = 0; y < height_; ++y) MultiplyRow(y, color);
}

void Bitmap::Desaturate() {
  for (Pixel& pixel : pixels_) {
    // The luminance of bytes runs up to 255, so it is scaled back to a share before ToByte.
    pixel.r = pixel.g = pixel.b = ToByte(Luminance(pixel.r, pixel.g, pixel.b) / kOpaque);
  }
}

Bitmap Bitmap::WithTransparentBorder(int border) const {
  Bitmap framed(width_ + 2 * border, height_ + 2 * border);
  for (int y = 0; y < framed.height_; ++y) {
    const int sourceY = std::clamp(y - border, 0, height_ - 1);
    for (int x = 0; x < framed.width_; ++x) {
      const int sourceX = std::clamp(x - border, 0, width_ - 1);
      Pixel pixel = At(sourceX, sourceY);
      // Border pixels keep the colour of the nearest edge pixel and lose only their alpha, so
      // filtering fades the edge without darkening it.
      if (sourceX != x - border || sourceY != y - border) pixel.a = 0;
      framed.At(x, y) = pixel;
    }
  }
  return framed;
}

// Cuts the same amount from opposite sides, so the picture's centre stays put. In a row 10 wide
// with content from 2 to 5, the margins are 2 and 4; 2 goes from each side, leaving 6.
Bitmap Bitmap::TrimmedEvenly() const {
  int left = width_;
  int right = -1;
  int top = height_;
  int bottom = -1;
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      if (At(x, y).a == 0) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  // Still -1 when no pixel is visible; a blank picture is returned whole.
  if (right < 0) return *this;
  const int across = std::min(left, width_ - 1 - right);
  const int down = std::min(top, height_ - 1 - bottom);
  Bitmap trimmed(width_ - 2 * across, height_ - 2 * down);
  for (int y = 0; y < trimmed.height_; ++y) {
    const auto row = pixels_.begin() + static_cast<std::ptrdiff_t>(y + down) * width_ + across;
    std::copy(row, row + trimmed.width_,
              trimmed.pixels_.begin() + static_cast<std::ptrdiff_t>(y) * trimmed.width_);
  }
  return trimmed;
}

void Bitmap::BleedAround(int x, int y) {
  const Pixel edge = At(x, y);
  for (int nearY = std::max(y - kBleed, 0); nearY <= std::min(y + kBleed, height_ - 1); ++nearY) {
    for (int nearX = std::max(x - kBleed, 0); nearX <= std::min(x + kBleed, width_ - 1); ++nearX) {
      Pixel& pixel = At(nearX, nearY);
      // A faint pixel within reach of several edge pixels ends up with the colour of the last one
      // scanned.
      if (pixel.a < kFaint) pixel = {edge.b, edge.g, edge.r, pixel.a};
    }
  }
}
