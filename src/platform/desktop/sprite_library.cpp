/*
 * Turns SVG pictures, found by name among the host's assets, into bitmaps of the size asked for.
 * Load reads and parses a picture once and keeps the outcome, failures too; Draw wraps the kept
 * markup in a new document that carries the scale and turn, and has SDL_image render it. Both
 * forms of Rasterise and RasteriseTurned meet in the private Rasterise, which answers a failure
 * with an empty bitmap, so their callers always get one. Faults go through Report, which logs one
 * for each name.
 */
#include "platform/desktop/sprite_library.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <locale>
#include <numbers>
#include <sstream>

#include "platform/engine/log.h"

namespace {

constexpr std::string_view kRootStart = "<svg";
constexpr std::string_view kRootEnd = "</svg>";
constexpr std::string_view kViewBoxStart = "viewBox=\"";
// A picture that comes out blank at a small size is drawn once more at this one before it is called blank,
// since at a few pixels a thin line may cover none.
constexpr float kTrialSide = 256;

std::string FileOf(const Sprite& sprite) { return "art/" + sprite.name + ".svg"; }

}  // namespace

std::optional<Vec2> SpriteLibrary::SizeOf(const Sprite& sprite) {
  const std::optional<Drawing>& drawing = Load(sprite);
  if (!drawing) return std::nullopt;
  return drawing->viewBox.Size();
}

Bitmap SpriteLibrary::Rasterise(const Sprite& sprite, int width, int height) {
  return Rasterise(sprite, width, height, std::nullopt);
}

// Finds the upright box that holds the turned picture. At 30 degrees, 100 by 50 needs 86.6 + 25
// across and 50 + 43.3 down, rounded up to 112 by 94, and 114 by 96 with the margin.
Bitmap SpriteLibrary::RasteriseTurned(const Sprite& sprite, int width, int height, float degrees) {
  const float radians = degrees * std::numbers::pi_v<float> / 180;
  const float cosine = std::abs(std::cos(radians));
  const float sine = std::abs(std::sin(radians));
  const auto side = [](float pixels) {
    return std::clamp(static_cast<int>(std::ceil(pixels)), 1, Bitmap::kMaxSide);
  };
  // A pixel more each way for the edges' smoothing.
  const Turn turn{side(static_cast<float>(width) * cosine + static_cast<float>(height) * sine) + 2,
                  side(static_cast<float>(width) * sine + static_cast<float>(height) * cosine) + 2, degrees};
  // Turned, much of the square around a picture is empty, and would only be painted again as it moves.
  return Rasterise(sprite, width, height, turn).TrimmedEvenly();
}

Bitmap SpriteLibrary::Rasterise(const Sprite& sprite, int width, int height,
                                const std::optional<Turn>& turn) {
  // With a turn, width and height are still the picture's own size before turning; only the bitmap
  // takes the turn's size.
  const int bitmapWidth = turn ? turn->width : width;
  const int bitmapHeight = turn ? turn->height : height;
  const std::optional<Drawing>& drawing = Load(sprite);
  if (!drawing) return Bitmap(bitmapWidth, bitmapHeight);
  std::optional<Bitmap> bitmap = Draw(*drawing, width, height, turn);
  if (!bitmap) {
    Report(sprite, "cannot be drawn");
    return Bitmap(bitmapWidth, bitmapHeight);
  }
  // A name already reported is not tried again, as nothing more would be logged for it.
  if (bitmap->IsBlank() && !reported_.contains(sprite.name)) {
    const Vec2 size = drawing->viewBox.Size();
    // The longer side becomes the trial size: a 32 by 16 view box is scaled by 8 to 256 by 128.
    // The clamp keeps the short side of a very thin picture from rounding down to 0.
    const float scale = kTrialSide / std::max(size.x, size.y);
    const auto side = [scale](float length) {
      return std::clamp(static_cast<int>(length * scale), 1, Bitmap::kMaxSide);
    };
    const std::optional<Bitmap> trial = Draw(*drawing, side(size.x), side(size.y));
    if (!trial || trial->IsBlank()) Report(sprite, "draws nothing");
  }
  bitmap->BleedEdges();
  return *std::move(bitmap);
}

std::optional<Bitmap> SpriteLibrary::Draw(const Drawing& drawing, int width, int height,
                                          const std::optional<Turn>& turn) {
  // The loader's own scaling keeps the proportions and rounds the size, so the scale goes into the document.
  const Rect& box = drawing.viewBox;
  const int bitmapWidth = turn ? turn->width : width;
  const int bitmapHeight = turn ? turn->height : height;
  std::ostringstream document;
  // SVG numbers need a decimal point, which another global locale could write as a comma.
  document.imbue(std::locale::classic());
  document << "<svg width=\"" << bitmapWidth << "\" height=\"" << bitmapHeight << "\">";
  if (turn) {
    document << "<g transform=\"translate(" << static_cast<float>(bitmapWidth) / 2 << ' '
             << static_cast<float>(bitmapHeight) / 2 << ") rotate(" << turn->degrees << ") translate("
             << static_cast<float>(-width) / 2 << ' ' << static_cast<float>(-height) / 2 << ")\">";
  }
  // Transforms apply from the innermost out: the view box's corner moves to the origin, then each
  // axis is scaled by itself, so the picture fills width by height even if that stretches it. A
  // turn then centres it on the origin, rotates it and moves it to the bitmap's middle.
  document << "<g transform=\"scale(" << static_cast<float>(width) / box.Width() << ' '
           << static_cast<float>(height) / box.Height() << ") translate(" << -box.min.x << ' ' << -box.min.y
           << ")\">" << drawing.group << "</g>" << (turn ? "</g>" : "") << "</svg>";
  const std::string svg = document.str();
  // Asked for its size, the loader makes no larger surface, whatever size the document claims for itself.
  const SdlOwned<SDL_RWops> stream(SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())));
  const SdlOwned<SDL_Surface> surface(IMG_LoadSizedSVG_RW(stream.get(), bitmapWidth, bitmapHeight));
  if (!surface) return std::nullopt;
  Bitmap bitmap(bitmapWidth, bitmapHeight);
  bitmap.Paste(*surface);
  return bitmap;
}

std::optional<SpriteLibrary::Drawing> SpriteLibrary::Parse(const std::string& svg) {
  const std::size_t start = svg.find(kRootStart);
  const std::size_t viewBox = svg.find(kViewBoxStart, start);
  // Each search starts where the one before ended, and a search from npos finds nothing, so this
  // one check covers all three.
  const std::size_t end = svg.find(kRootEnd, viewBox);
  if (end == std::string::npos) return std::nullopt;

  // Reading stops after the fourth number, before the closing quote. The numbers have to be parted
  // by white space; a comma makes the reading fail.
  std::istringstream numbers(svg.substr(viewBox + kViewBoxStart.size()));
  numbers.imbue(std::locale::classic());
  Vec2 origin;
  Vec2 size;
  // Draw divides by the width and height, so neither may be zero. Written this way round, the test
  // turns away NaN as well.
  if (!(numbers >> origin.x >> origin.y >> size.x >> size.y) || !(size.x > 0 && size.y > 0))
    return std::nullopt;

  const std::size_t attributes = start + kRootStart.size();
  // The root's attributes move to a group, so that a fill or stroke set there still reaches the
  // shapes: <svg fill="red">...</svg> becomes <g fill="red">...</g>.
  return Drawing{{origin, origin + size}, "<g" + svg.substr(attributes, end - attributes) + "</g>"};
}

const std::optional<SpriteLibrary::Drawing>& SpriteLibrary::Load(const Sprite& sprite) {
  // The new entry starts empty and stays so if anything below fails, so a missing or unreadable
  // file is not read again at each drawing.
  const auto [entry, isNew] = drawings_.try_emplace(sprite.name);
  if (!isNew) return entry->second;
  const std::optional<std::string> svg = host_.ReadAsset(FileOf(sprite));
  if (!svg) {
    Report(sprite, "is missing");
  } else if (svg->size() > kLargestFile) {
    Report(sprite, "is larger than a picture may be");
  } else if (!(entry->second = Parse(*svg))) {
    Report(sprite, "cannot be read");
  }
  return entry->second;
}

void SpriteLibrary::Report(const Sprite& sprite, std::string_view fault) {
  if (reported_.insert(sprite.name).second)
    Log::Error("The picture " + FileOf(sprite) + " " + std::string(fault) + ".");
}
