#include "platform/desktop/sprite_library.h"

#include <SDL_image.h>

#include <locale>
#include <sstream>

namespace {

constexpr std::string_view kRootStart = "<svg";
constexpr std::string_view kRootEnd = "</svg>";
constexpr std::string_view kViewBoxStart = "viewBox=\"";

}  // namespace

std::optional<Vec2> SpriteLibrary::SizeOf(const Sprite& sprite) {
  const std::optional<Drawing>& drawing = Load(sprite);
  if (!drawing) return std::nullopt;
  return drawing->viewBox.Size();
}

Bitmap SpriteLibrary::Rasterise(const Sprite& sprite, int width, int height) {
  Bitmap bitmap(width, height);
  const std::optional<Drawing>& drawing = Load(sprite);
  if (!drawing) return bitmap;

  // The loader's own scaling keeps the proportions and rounds the size, so the scale goes into the document.
  const Rect& box = drawing->viewBox;
  std::ostringstream document;
  document.imbue(std::locale::classic());
  document << "<svg width=\"" << width << "\" height=\"" << height << "\"><g transform=\"scale("
           << static_cast<float>(width) / box.Width() << ' ' << static_cast<float>(height) / box.Height()
           << ") translate(" << -box.min.x << ' ' << -box.min.y << ")\">" << drawing->group << "</g></svg>";
  const std::string svg = document.str();
  const SdlOwned<SDL_Surface> surface(
      IMG_LoadTyped_RW(SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size())), SDL_TRUE, "SVG"));
  if (!surface) return bitmap;
  bitmap.Paste(*surface);
  bitmap.BleedEdges();
  return bitmap;
}

std::optional<SpriteLibrary::Drawing> SpriteLibrary::Parse(const std::string& svg) {
  const std::size_t start = svg.find(kRootStart);
  const std::size_t viewBox = svg.find(kViewBoxStart, start);
  const std::size_t end = svg.find(kRootEnd, viewBox);
  if (end == std::string::npos) return std::nullopt;

  std::istringstream numbers(svg.substr(viewBox + kViewBoxStart.size()));
  numbers.imbue(std::locale::classic());
  Vec2 origin;
  Vec2 size;
  if (!(numbers >> origin.x >> origin.y >> size.x >> size.y) || size.x <= 0 || size.y <= 0)
    return std::nullopt;

  const std::size_t attributes = start + kRootStart.size();
  return Drawing{{origin, origin + size}, "<g" + svg.substr(attributes, end - attributes) + "</g>"};
}

const std::optional<SpriteLibrary::Drawing>& SpriteLibrary::Load(const Sprite& sprite) {
  const auto [entry, isNew] = drawings_.try_emplace(sprite.name);
  if (isNew) entry->second = Parse(host_.ReadAsset("art/" + sprite.name + ".svg").value_or(""));
  return entry->second;
}
