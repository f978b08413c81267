// The content's SVG pictures, read on first use and rasterised at any size.
#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/desktop/bitmap.h"
#include "platform/engine/runtime.h"

class SpriteLibrary {
 public:
  // Larger files are refused, so that no picture can take the painter's time or memory.
  static constexpr std::size_t kLargestFile = 1 << 20;

  explicit SpriteLibrary(const Host& host) : host_(host) {}

  // The picture's own width and height; none when it is missing or has no view box.
  std::optional<Vec2> SizeOf(const Sprite& sprite);
  // Stretched to exactly that many pixels; transparent when the picture cannot be drawn.
  Bitmap Rasterise(const Sprite& sprite, int width, int height);
  // Stretched to that many pixels and turned clockwise about its centre, in the least bitmap around it that
  // has the same centre.
  Bitmap RasteriseTurned(const Sprite& sprite, int width, int height, float degrees);

 private:
  struct Drawing {
    Rect viewBox;
    // The whole document as one group element.
    std::string group;
  };

  static std::optional<Drawing> Parse(const std::string& svg);
  struct Turn {
    // The bitmap's.
    int width;
    int height;
    float degrees;
  };
  // None when the loader refuses the document.
  static std::optional<Bitmap> Draw(const Drawing& drawing, int width, int height,
                                    const std::optional<Turn>& turn = std::nullopt);
  Bitmap Rasterise(const Sprite& sprite, int width, int height, const std::optional<Turn>& turn);
  const std::optional<Drawing>& Load(const Sprite& sprite);
  // The first fault of each picture is logged as an error that names its file.
  void Report(const Sprite& sprite, std::string_view fault);

  const Host& host_;
  std::unordered_map<std::string, std::optional<Drawing>> drawings_;
  std::set<std::string> reported_;
};
