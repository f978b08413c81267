/*
 * Gives a painter a surface in memory to draw on, and reads the result back as single pixels, as
 * raw values or as a PNG. The surface, the renderer on it and the painter on both are made in that
 * order, each needing the one before. Each drawing ends with a flush, because SDL may hold
 * commands back and the reading methods look straight at the surface.
 */
#include "platform/desktop/offscreen.h"

#include <SDL_image.h>
#include <fcntl.h>

#include <algorithm>
#include <cstring>

#include "platform/desktop/files.h"

Offscreen::Offscreen(const Host& host, int width, int height, Uint32 format)
    : surface_(Own(SDL_CreateRGBSurfaceWithFormat(0, width, height, SDL_BITSPERPIXEL(format), format),
                   "make a surface")),
      renderer_(Own(SDL_CreateSoftwareRenderer(surface_.get()), "make a renderer")),
      painter_(*renderer_, host, surface_.get()) {}

void Offscreen::Draw(Runtime& runtime) {
  painter_.Draw(runtime);
  SDL_RenderFlush(renderer_.get());
}

void Offscreen::DrawWhole(Runtime& runtime) {
  painter_.DrawWhole(runtime);
  SDL_RenderFlush(renderer_.get());
}

Pixel Offscreen::At(Vec2 point) const {
  const Vec2 place = Viewport::Letterboxed(surface_->w, surface_->h).CanvasToPixels()(point);
  // Half a pixel is taken off since WholePixels rounds: 10.7 becomes 10.2 and then 10, the pixel
  // that holds the point. The clamp brings the far edge back to the last column.
  const int x = std::clamp(WholePixels(place.x - 0.5f), 0, surface_->w - 1);
  const int y = std::clamp(WholePixels(place.y - 0.5f), 0, surface_->h - 1);
  Pixel pixel;
  SDL_GetRGBA(Raw(x, y), surface_->format, &pixel.r, &pixel.g, &pixel.b, &pixel.a);
  return pixel;
}

std::vector<std::uint32_t> Offscreen::Pixels() const {
  std::vector<std::uint32_t> pixels;
  pixels.reserve(static_cast<std::size_t>(surface_->w) * surface_->h);
  for (int y = 0; y < surface_->h; ++y) {
    for (int x = 0; x < surface_->w; ++x) pixels.push_back(Raw(x, y));
  }
  return pixels;
}

std::uint32_t Offscreen::Raw(int x, int y) const {
  const int bytes = surface_->format->BytesPerPixel;
  std::uint32_t pixel = 0;
  // Rows lie a pitch apart, which may be more than the width needs. In a format under four bytes
  // the untouched bytes of the result stay zero.
  std::memcpy(&pixel,
              static_cast<const Uint8*>(surface_->pixels) + static_cast<std::ptrdiff_t>(y) * surface_->pitch +
                  static_cast<std::ptrdiff_t>(x) * bytes,
              bytes);
  return pixel;
}

void Offscreen::SavePng(const std::filesystem::path& file) const {
  // Encoded in memory, since the library does not notice a write that fails. No PNG is twice its pixels'
  // size.
  std::string png(2 * static_cast<std::size_t>(surface_->pitch) * surface_->h, '\0');
  const auto stream = Own(SDL_RWFromMem(png.data(), static_cast<int>(png.size())), "encode a picture");
  // The 0 leaves the stream open, as its owner closes it and its position is still needed.
  if (IMG_SavePNG_RW(surface_.get(), stream.get(), 0) != 0) ThrowSdlError("encode a picture");
  // The position after the last byte written is the length of the PNG.
  png.resize(SDL_RWtell(stream.get()));
  OpenFile(file, O_WRONLY | O_CREAT | O_TRUNC).WriteAll(png);
}
