// The machine's fonts: found through fontconfig on first use, measured in ems and rendered at any size.
#pragma once

#include <SDL_ttf.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/desktop/bitmap.h"
#include "platform/desktop/files.h"
#include "platform/engine/graphics.h"

class Typeface {
 public:
  // Throws std::runtime_error when the file is no font.
  explicit Typeface(const std::string& file);

  bool Has(char32_t codePoint) const;
  // From the start of one character to the start of the next, in ems. `next` may be empty.
  float Advance(std::string_view character, std::string_view next);

  // White, with its baseline at the top of the row BaselineRow(pixelSize).
  Bitmap Render(const std::string& utf8, float pixelSize);
  static int BaselineRow(float pixelSize);

 private:
  // SDL_ttf counts its users, and must outlive their fonts.
  struct Library {
    Library();
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;
    ~Library() { TTF_Quit(); }
  };
  using OwnedFont = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

  OwnedFont Open(const std::string& file, int hinting) const;
  float Width(const std::string& utf8);

  Library library_;
  // The file, which FreeType would otherwise seek in for every glyph.
  MappedFile bytes_;
  // Stays at one large size, so that a layout does not depend on the size of the window.
  OwnedFont ruler_;
  OwnedFont pen_;
  int penQuarterPixels_ = 0;
  std::unordered_map<std::string, float> widths_;
};

class Typefaces {
 public:
  // The font's own typeface, or the fallback of the same weight when only that has the character.
  Typeface& For(const Font& font, char32_t codePoint);

 private:
  Typeface& Load(const std::string& family, bool bold);

  std::map<std::pair<std::string, bool>, Typeface> loaded_;
};
