#include "platform/desktop/solid_blend.h"

#include <cstring>

#include "platform/desktop/sdl.h"

namespace {

constexpr int kValues = 256;
constexpr int kPixelBytes = 4;

}  // namespace

std::optional<SolidBlend> SolidBlend::Of(Uint32 format, SDL_Color color) {
  if (SDL_ISPIXELFORMAT_FOURCC(format) || SDL_BYTESPERPIXEL(format) != kPixelBytes) return std::nullopt;
  // One pixel for each byte value, with every byte of it that value.
  SdlOwned<SDL_Surface> strip(SDL_CreateRGBSurfaceWithFormat(0, kValues, 1, 8 * kPixelBytes, format));
  if (!strip) return std::nullopt;
  auto* pixels = static_cast<Uint32*>(strip->pixels);
  for (Uint32 value = 0; value < kValues; ++value) pixels[value] = value * 0x01010101u;
  {
    SdlOwned<SDL_Renderer> renderer(SDL_CreateSoftwareRenderer(strip.get()));
    if (!renderer) return std::nullopt;
    const SDL_Rect all{0, 0, kValues, 1};
    SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer.get(), color.r, color.g, color.b, color.a);
    if (SDL_RenderFillRect(renderer.get(), &all) != 0 || SDL_RenderFlush(renderer.get()) != 0)
      return std::nullopt;
  }
  SolidBlend blend;
  blend.format_ = format;
  blend.color_ = color;
  for (int value = 0; value < kValues; ++value) {
    std::array<Uint8, kPixelBytes> bytes{};
    std::memcpy(bytes.data(), &pixels[value], kPixelBytes);
    for (int place = 0; place < kPixelBytes; ++place) blend.bytes_[place][value] = bytes[place];
  }
  return blend;
}

bool SolidBlend::IsFor(Uint32 format, SDL_Color color) const {
  return format_ == format && color_.r == color.r && color_.g == color.g && color_.b == color.b &&
         color_.a == color.a;
}

void SolidBlend::Over(SDL_Surface& surface, SDL_Rect area) const {
  const SDL_Rect whole{0, 0, surface.w, surface.h};
  if (SDL_IntersectRect(&area, &whole, &area) != SDL_TRUE) return;
  for (int y = area.y; y < area.y + area.h; ++y) {
    Uint8* byte = static_cast<Uint8*>(surface.pixels) + static_cast<std::ptrdiff_t>(y) * surface.pitch +
                  static_cast<std::ptrdiff_t>(area.x) * kPixelBytes;
    for (Uint8* end = byte + static_cast<std::ptrdiff_t>(area.w) * kPixelBytes; byte != end;
         byte += kPixelBytes) {
      byte[0] = bytes_[0][byte[0]];
      byte[1] = bytes_[1][byte[1]];
      byte[2] = bytes_[2][byte[2]];
      byte[3] = bytes_[3][byte[3]];
    }
  }
}
