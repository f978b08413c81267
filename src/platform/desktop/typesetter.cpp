/*
 * Turns a label's text into runs, sprites and caret stops with positions, and caches the result.
 * Shaping first gives the characters their typefaces and advances; lines are then broken at ever
 * smaller font sizes until the block fits or the least size is reached. If it still does not fit,
 * the style may have it cut short with an ellipsis. Placing comes last, when the size is final.
 * Advances are in ems, so trying another size needs no new measuring. Lines are views into the
 * vector of glyphs, which must stay unchanged while its block is in use.
 */
#include "platform/desktop/typesetter.h"

#include <algorithm>
#include <limits>
#include <span>

#include "platform/desktop/rich_text.h"

namespace {

constexpr std::size_t kCacheBytes = 1U << 20U;
constexpr float kMaxFontSize = 1000;
// In canvas units.
constexpr float kFitTolerance = 0.5f;

// In ems. Every typeface gets the same line, with its capitals in the middle, so that labels align.
constexpr float kLineHeight = 1.2f;
constexpr float kCapitalHeight = 0.7f;
// That is 0.95 em below the top of the line, which leaves 0.25 em above the capitals and 0.25 em
// below the baseline.
constexpr float kBaselineDepth = (kLineHeight + kCapitalHeight) / 2;
// The empty part of the first and last lines, which may stick out of the rectangle.
constexpr float kLeading = 0.2f;
constexpr float kDescenderDepth = 0.15f;
constexpr float kCaretWidth = 0.07f;

struct Glyph : RichCharacter {
  bool IsSpace() const { return codePoint == U' '; }
  bool EndsLine() const { return codePoint == U'\n'; }

  // None for a sprite or the end of a line.
  Typeface* typeface = nullptr;
  // In ems of the label's font size.
  float advance = 0;
};

// Measures are in ems of the label's font size.
struct Line {
  std::span<const Glyph> glyphs;
  // Without the spaces at its end.
  float width = 0;
  float scale = 0;
  bool breaksWord = false;
};

std::vector<Glyph> Shape(const Text& text, Typefaces& typefaces) {
  std::vector<Glyph> glyphs;
  for (RichCharacter& character : ReadRichText(text.text(), text.style())) {
    Glyph& glyph = glyphs.emplace_back(Glyph{std::move(character)});
    if (glyph.sprite) {
      glyph.advance = kLineHeight * glyph.scale;
    } else if (!glyph.EndsLine()) {
      glyph.typeface = &typefaces.For(text.style().font, glyph.codePoint);
    }
  }
  // A second pass, because kerning depends on the typeface of the following glyph, which the first
  // pass has not chosen yet.
  for (auto glyph = glyphs.begin(); glyph != glyphs.end(); ++glyph) {
    if (glyph->typeface == nullptr) continue;
    const auto next = glyph + 1;
    // Glyphs that differ in typeface or scale end up in separate runs, so no kerning applies
    // between them.
    const bool kerns =
        next != glyphs.end() && next->typeface == glyph->typeface && next->scale == glyph->scale;
    glyph->advance = glyph->typeface->Advance(glyph->utf8, kerns ? next->utf8 : "") * glyph->scale;
  }
  return glyphs;
}

// After a space, or after a hyphen that is not a minus sign.
bool MayBreakAfter(std::span<const Glyph> glyphs, std::size_t index) {
  if (glyphs[index].IsSpace()) return true;
  // "Well-known" may break after its hyphen; "-5", "3-4" and "a -b" may not.
  const bool followsWord = index > 0 && !glyphs[index - 1].IsSpace() && index + 1 < glyphs.size();
  return glyphs[index].codePoint == U'-' && followsWord && glyphs[index + 1].codePoint >= U'A';
}

// Takes at least one glyph whenever there is one, even if it is too wide, so that the loop in
// Block always advances.
Line FirstLine(std::span<const Glyph> glyphs, float maxWidth) {
  Line line;
  std::optional<Line> atLastBreak;
  float pen = 0;
  for (std::size_t index = 0; index < glyphs.size(); ++index) {
    const Glyph& glyph = glyphs[index];
    pen += glyph.advance;
    if (!glyph.IsSpace() && !glyph.EndsLine()) {
      // Only visible glyphs are tested, so spaces may run past the edge without starting a new
      // line.
      if (pen > maxWidth && index > 0) {
        // This mark reaches the caller only when the line has no earlier break; the copy in
        // `atLastBreak` was made without it.
        line.breaksWord = true;
        return atLastBreak.value_or(line);
      }
      line.width = pen;
    }
    line.glyphs = glyphs.first(index + 1);
    // The end of a line adds nothing to the height of a line with content, but an empty line has
    // no other glyph to take its height from.
    if (!glyph.EndsLine() || index == 0) line.scale = std::max(line.scale, glyph.scale);
    if (glyph.EndsLine()) break;
    if (MayBreakAfter(glyphs, index)) atLastBreak = line;
  }
  return line;
}

struct Block {
  Block(std::span<const Glyph> glyphs, float fontSize, bool wraps, Vec2 room) : fontSize(fontSize) {
    const float maxWidth = (room.x + kFitTolerance) / fontSize;
    // Empty text still gets one line, so that it has a height and a place for the caret.
    if (glyphs.empty()) lines.push_back({.glyphs = {}, .scale = 1});
    while (!glyphs.empty()) {
      lines.push_back(FirstLine(glyphs, wraps ? maxWidth : std::numeric_limits<float>::infinity()));
      glyphs = glyphs.subspan(lines.back().glyphs.size());
    }
    for (const Line& line : lines) {
      height += line.scale * kLineHeight * fontSize;
      // The width matters even after wrapping, since a first glyph wider than the room is
      // accepted. Without wrapping it is the only horizontal test.
      if (line.breaksWord || line.width > maxWidth) fits = false;
    }
    // One line at size 20 is 24 units high but fits a room of 20, because 4 units of it are
    // leading.
    if (height - kLeading * fontSize > room.y + kFitTolerance) fits = false;
  }

  std::vector<Line> lines;
  float fontSize;
  float height = 0;
  bool fits = true;
};

Block ShrinkToFit(std::span<const Glyph> glyphs, const TextStyle& style, Vec2 room) {
  // Written so that NaN fails the comparison and becomes 1 as well; a font size of zero would
  // break the divisions by it.
  const float size = style.size >= 1 ? std::min(style.size, kMaxFontSize) : 1;
  const float minSize = style.minSize >= 1 ? style.minSize : 1;
  Block block(glyphs, size, style.wraps, room);
  while (!block.fits && !glyphs.empty() && block.fontSize > minSize) {
    // From 20.5 with a least size of 18 the tries are 19.5, 18.5 and 18.
    block = Block(glyphs, std::max(block.fontSize - 1, minSize), style.wraps, room);
  }
  return block;
}

// The glyphs that fit on one line of `maxWidth` ems together with an ellipsis, and the ellipsis.
std::vector<Glyph> CutShort(std::span<const Glyph> glyphs, const Font& font, float maxWidth,
                            Typefaces& typefaces) {
  Glyph ellipsis{RichCharacter{.codePoint = U'\u2026', .utf8 = "\u2026"}};
  ellipsis.typeface = &typefaces.For(font, ellipsis.codePoint);
  ellipsis.advance = ellipsis.typeface->Advance(ellipsis.utf8, "");

  std::vector<Glyph> kept;
  // Starts with the ellipsis already counted, so that its room is reserved before any glyph is
  // kept.
  float pen = ellipsis.advance;
  for (const Glyph& glyph : glyphs) {
    if (glyph.EndsLine() || pen + glyph.advance > maxWidth) break;
    pen += glyph.advance;
    kept.push_back(glyph);
  }
  while (!kept.empty() && kept.back().IsSpace()) kept.pop_back();
  // The ellipsis takes the offset just after the last kept character, so the caret stops stay in
  // ascending order.
  ellipsis.offset = kept.empty() ? 0 : kept.back().offset + kept.back().utf8.size();
  ellipsis.scale = kept.empty() ? 1 : kept.back().scale;
  ellipsis.advance *= ellipsis.scale;
  kept.push_back(std::move(ellipsis));
  return kept;
}

// The share of the spare room that lies before the text.
float Indent(Align align) { return static_cast<float>(align) / static_cast<float>(Align::Right); }
// Relies on the numeric values of the enumerators, so reordering them would move the text.
float Indent(VerticalAlign align) {
  return static_cast<float>(align) / static_cast<float>(VerticalAlign::Bottom);
}

// Moves the pen to the end of the line.
void PlaceLine(const Line& line, Vec2& pen, TextLayout& layout) {
  const Glyph* previous = nullptr;
  for (const Glyph& glyph : line.glyphs) {
    const float size = glyph.scale * layout.fontSize;
    const float advance = glyph.advance * layout.fontSize;
    layout.stops.push_back({glyph.offset, pen});
    if (glyph.sprite) {
      // The sprite is a square as high as its line: at size 20 it measures 24 units and starts 5
      // below the baseline.
      const Vec2 corner{pen.x, pen.y - (kLineHeight - kBaselineDepth) * size};
      layout.sprites.push_back({*glyph.sprite, {corner, corner + Vec2{advance, advance}}});
    } else if (glyph.typeface != nullptr) {
      // A sprite has no typeface, so the text after it starts a new run too.
      if (previous == nullptr || previous->typeface != glyph.typeface || previous->scale != glyph.scale) {
        layout.runs.push_back({glyph.typeface, "", size, pen});
      }
      TextLayout::Run& run = layout.runs.back();
      run.utf8 += glyph.utf8;
      // Spaces at the end of a run stay out of its width, while those inside are included by the
      // next letter.
      if (!glyph.IsSpace()) run.width = pen.x + advance - run.origin.x;
    }
    pen.x += advance;
    previous = &glyph;
  }
}

TextLayout Typeset(const Text& text, Vec2 room, Typefaces& typefaces) {
  const TextStyle& style = text.style();
  std::vector<Glyph> glyphs = Shape(text, typefaces);
  Block block = ShrinkToFit(glyphs, style, room);
  if (!block.fits && style.shortens && !glyphs.empty()) {
    glyphs = CutShort(glyphs, style.font, (room.x + kFitTolerance) / block.fontSize, typefaces);
    // The old lines point into the vector just replaced, so the block has to be rebuilt before
    // anything reads them.
    block = Block(glyphs, block.fontSize, false, room);
  }

  TextLayout layout;
  layout.fontSize = block.fontSize;
  layout.overflows = !block.fits && !glyphs.empty();
  // The y axis points up. In a room of 100, a block of 24 with an indent of one half starts at 100
  // - 38 = 62. A block taller than the room makes the spare room negative and sticks out.
  float top = room.y - (room.y - block.height) * Indent(style.verticalAlign);
  Vec2 pen;
  for (const Line& line : block.lines) {
    const float size = line.scale * block.fontSize;
    pen = {(room.x - line.width * block.fontSize) * Indent(style.align), top - kBaselineDepth * size};
    PlaceLine(line, pen, layout);
    top -= kLineHeight * size;
  }
  // Also added when the text was cut short, so an offset behind the ellipsis still finds a stop.
  layout.stops.push_back({text.text().size(), pen});
  return layout;
}

}  // namespace

Rect TextLayout::CaretAt(std::size_t offset) const {
  // The search leaves out the last stop, which is thus the answer when no earlier one matches, and
  // never the end iterator. An offset inside a character goes to the stop after it.
  const auto stop = std::find_if(stops.begin(), stops.end() - 1,
                                 [offset](const Stop& each) { return each.offset >= offset; });
  return {stop->origin - Vec2{0, kDescenderDepth} * fontSize,
          stop->origin + Vec2{kCaretWidth, kCapitalHeight + kDescenderDepth} * fontSize};
}

std::vector<Rect> TextLayout::InkBounds() const {
  std::vector<Rect> bounds;
  for (const Run& run : runs) {
    bounds.push_back({run.origin - Vec2{0, kDescenderDepth * run.size},
                      run.origin + Vec2{run.width, kCapitalHeight * run.size}});
  }
  for (const InlineSprite& sprite : sprites) bounds.push_back(sprite.rect);
  return bounds;
}

std::size_t TextLayout::Bytes() const {
  return runs.capacity() * sizeof(Run) + sprites.capacity() * sizeof(InlineSprite) +
         stops.capacity() * sizeof(Stop);
}

Typesetter::Typesetter() : layouts_(kCacheBytes) {}

const TextLayout& Typesetter::Layout(const Text& text, Vec2 room) {
  const TextStyle& style = text.style();
  const std::string key = CacheKey(text.text(), style.font.family, style.font.bold, style.size, style.minSize,
                                   style.align, style.verticalAlign, style.wraps, style.shortens, style.rich,
                                   style.upperCase, style.sprites.size(), room);
  // The layouts hold pointers to typefaces owned by `typefaces_`, so neither may outlive this
  // object.
  return layouts_.Get(key, [&] { return Typeset(text, room, typefaces_); });
}
