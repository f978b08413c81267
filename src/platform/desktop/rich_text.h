// Reads a label's text into characters, with its <size=N%>, </size> and <sprite=N> tags applied.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/graphics.h"

struct RichCharacter {
  char32_t codePoint = 0;
  // Empty for a sprite.
  std::string utf8 = {};
  // An index into the style's sprites.
  std::optional<std::size_t> sprite = std::nullopt;
  // Of the label's font size.
  float scale = 1;
  // In bytes, in the label's text.
  std::size_t offset = 0;
};

// Anything else in angle brackets is plain text. A sprite that the style lacks is left out.
std::vector<RichCharacter> ReadRichText(std::string_view text, const TextStyle& style);
