// The content's SVG pictures, read on first use and rasterised at any size.
#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "platform/desktop/bitmap.h"
#include "platform/engine/runtime.h"

class SpriteLibrary {
 public:
  explicit SpriteLibrary(const Host& host) : host_(host) {}

  // The picture's own width and height; none when it is missing or has no view box.
  std::optional<Vec2> SizeOf(const Sprite& sprite);
  // Stretched to exactly that many pixels; transparent when the picture cannot be drawn.
  Bitmap Rasterise(const Sprite& sprite, int width, int height);

 private:
  struct Drawing {
    Rect viewBox;
    // The whole document as one group element.
    std::string group;
  };

  static std::optional<Drawing> Parse(const std::string& svg);
  const std::optional<Drawing>& Load(const Sprite& sprite);

  const Host& host_;
  std::unordered_map<std::string, std::optional<Drawing>> drawings_;
};
