/*
 * Finds font files through fontconfig and answers two questions about them: how wide text is, in
 * ems, and what it looks like at a pixel size. Each typeface opens its file twice, once to measure
 * at a fixed size and once to render at a changing one. Both fonts read from the same bytes in
 * memory, which therefore have to outlive them. Typefaces loads each pair of family and weight
 * once and turns to a second family for characters that the first lacks.
 */
#include "platform/desktop/typeface.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* kFallbackFamily = "Lato";
constexpr int kRulerSize = 1000;
// SDL_ttf takes whole points; at this resolution a point is a quarter of a pixel.
constexpr unsigned kQuarterPixelDpi = 18;
// Room above and below the baseline, in ems.
constexpr float kAscent = 1.05f;
constexpr float kDescent = 0.3f;

template <class T>
using FontconfigOwned = std::unique_ptr<T, void (*)(T*)>;

// Fontconfig returns the closest font it knows, so an unknown family usually yields another
// installed font and no error.
std::string FindFontFile(const std::string& family, bool bold) {
  static const FontconfigOwned<FcConfig> config(FcInitLoadConfigAndFonts(), FcConfigDestroy);
  const FontconfigOwned<FcPattern> wanted(FcPatternCreate(), FcPatternDestroy);
  FcPatternAddString(wanted.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(wanted.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  // Both substitutions have to be made before the match, which expects a completed pattern.
  FcConfigSubstitute(config.get(), wanted.get(), FcMatchPattern);
  FcDefaultSubstitute(wanted.get());

  FcResult result = FcResultNoMatch;
  const FontconfigOwned<FcPattern> match(FcFontMatch(config.get(), wanted.get(), &result), FcPatternDestroy);
  FcChar8* file = nullptr;
  if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch) {
    throw std::runtime_error("Cannot find the font " + family + "; install fonts-lato and fonts-quicksand.");
  }
  // The path belongs to `match`, so it is copied into the result before the pattern is destroyed.
  return reinterpret_cast<const char*>(file);
}

}  // namespace

Typeface::Library::Library() {
  if (TTF_Init() != 0) ThrowSdlError("start the font library");
}

// Subpixel positions keep a rendered line as wide as the ruler says.
Typeface::Typeface(const std::string& file)
    : bytes_(file), ruler_(Open(file, TTF_HINTING_NONE)), pen_(Open(file, TTF_HINTING_LIGHT_SUBPIXEL)) {}

bool Typeface::Has(char32_t codePoint) const { return TTF_GlyphIsProvided32(ruler_.get(), codePoint) != 0; }

// Measuring the pair and taking the follower away keeps the kerning between them: 1.1 for both
// less 0.6 for the next gives 0.5.
float Typeface::Advance(std::string_view character, std::string_view next) {
  return Width(std::string(character).append(next)) - Width(std::string(next));
}

Bitmap Typeface::Render(const std::string& utf8, float pixelSize) {
  // A size of 13.3 pixels becomes 53 quarters, which is 13.25 pixels. The least is 4, one whole
  // pixel.
  const int quarterPixels = std::max(static_cast<int>(std::lround(pixelSize * 4)), 4);
  if (quarterPixels != penQuarterPixels_) {
    TTF_SetFontSizeDPI(pen_.get(), quarterPixels, kQuarterPixelDpi, kQuarterPixelDpi);
    penQuarterPixels_ = quarterPixels;
  }
  const SdlOwned<SDL_Surface> line(TTF_RenderUTF8_Blended(pen_.get(), utf8.c_str(), {255, 255, 255, 255}));
  if (!line) return Bitmap();

  // The height follows from the size alone, whatever the font: 16 pixels give 17 rows above the
  // baseline and 5 below.
  const int baseline = BaselineRow(pixelSize);
  Bitmap bitmap(std::min(line->w, Bitmap::kMaxSide),
                baseline + static_cast<int>(std::ceil(pixelSize * kDescent)));
  bitmap.Paste(*line, baseline - TTF_FontAscent(pen_.get()));
  return bitmap;
}

int Typeface::BaselineRow(float pixelSize) { return static_cast<int>(std::ceil(pixelSize * kAscent)); }

Typeface::OwnedFont Typeface::Open(const std::string& file, int hinting) const {
  // The source does not copy the bytes. SDL_TRUE hands it to SDL_ttf, which closes it even when
  // opening fails.
  SDL_RWops* source = SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size()));
  OwnedFont font(TTF_OpenFontRW(source, SDL_TRUE, kRulerSize), TTF_CloseFont);
  if (!font) ThrowSdlError("open the font " + file);
  TTF_SetFontHinting(font.get(), hinting);
  return font;
}

float Typeface::Width(const std::string& utf8) {
  const auto [entry, isNew] = widths_.try_emplace(utf8);
  if (isNew) {
    // The bars keep overhanging letters from counting; their own width cancels out in Advance.
    int width = 0;
    TTF_SizeUTF8(ruler_.get(), ("|" + utf8 + "|").c_str(), &width, nullptr);
    entry->second = static_cast<float>(width) / kRulerSize;
  }
  return entry->second;
}

Typeface& Typefaces::For(const Font& font, char32_t codePoint) {
  Typeface& own = Load(font.family, font.bold);
  if (own.Has(codePoint)) return own;
  Typeface& fallback = Load(kFallbackFamily, font.bold);
  return fallback.Has(codePoint) ? fallback : own;
}

Typeface& Typefaces::Load(const std::string& family, bool bold) {
  const std::pair key(family, bold);
  if (const auto found = loaded_.find(key); found != loaded_.end()) return found->second;
  // A map never moves its elements, so references and pointers to a typeface survive later loads.
  return loaded_.try_emplace(key, FindFontFile(family, bold)).first->second;
}
