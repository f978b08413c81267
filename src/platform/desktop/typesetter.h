// Lays a label's text out in its rectangle: wrapping, shrinking to fit and alignment.
#pragma once

#include <string>
#include <vector>

#include "platform/desktop/cache.h"
#include "platform/desktop/typeface.h"

// In canvas units, from the bottom left of the label's rectangle.
struct TextLayout {
  // A stretch of one line in one typeface and size.
  struct Run {
    Typeface* typeface = nullptr;
    std::string utf8;
    float size = 0;
    // The left end of its baseline.
    Vec2 origin;
    float width = 0;
  };
  struct InlineSprite {
    // Into the style's sprites.
    std::size_t index = 0;
    Rect rect;
  };
  // Where the caret stands before the byte `offset`.
  struct Stop {
    std::size_t offset = 0;
    Vec2 origin;
  };

  Rect CaretAt(std::size_t offset) const;
  // Roughly what the letters and sprites cover.
  std::vector<Rect> InkBounds() const;
  std::size_t Bytes() const;

  std::vector<Run> runs;
  std::vector<InlineSprite> sprites;
  // Never empty: the last one is the end of the text.
  std::vector<Stop> stops;
  float fontSize = 0;
  // The text does not fit even at its least size, or a word had to be broken.
  bool overflows = false;
};

class Typesetter {
 public:
  Typesetter();

  // Works only when the text, its style or the room is new. The reference holds until the next call.
  const TextLayout& Layout(const Text& text, Vec2 room);

 private:
  Typefaces typefaces_;
  Cache<TextLayout> layouts_;
};
