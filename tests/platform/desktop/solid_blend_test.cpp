/*
 * Compares a solid colour blend byte for byte with SDL's software renderer. For each area, format
 * and colour, a surface of random pixels is made and copied; the renderer fills one and SolidBlend
 * blends the other, and both must then hold the same bytes. Pixel formats that are not four bytes
 * wide must yield no blend at all.
 */
#include "platform/desktop/solid_blend.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "platform/desktop/sdl.h"

namespace {

constexpr int kWidth = 61;
constexpr int kHeight = 23;

SdlOwned<SDL_Surface> RandomSurface(Uint32 format, std::mt19937& random) {
  SdlOwned<SDL_Surface> surface =
      Own(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, format), "surface");
  for (int y = 0; y < kHeight; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
    // All 32 bits are random, so alpha and, in RGB888, the byte that holds no colour start out as
    // noise and are compared as well.
    for (int x = 0; x < kWidth; ++x) row[x] = static_cast<Uint32>(random());
  }
  return surface;
}

SdlOwned<SDL_Surface> Copy(const SDL_Surface& surface) {
  SdlOwned<SDL_Surface> copy =
      Own(SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, surface.format->format), "surface");
  // Copied row by row because each surface has its own pitch, which may be more than kWidth * 4;
  // bytes past the last pixel are neither copied nor compared.
  for (int y = 0; y < kHeight; ++y)
    std::memcpy(static_cast<Uint8*>(copy->pixels) + y * copy->pitch,
                static_cast<const Uint8*>(surface.pixels) + y * surface.pitch, kWidth * 4);
  return copy;
}

bool SamePixels(const SDL_Surface& one, const SDL_Surface& other) {
  for (int y = 0; y < kHeight; ++y) {
    if (std::memcmp(static_cast<const Uint8*>(one.pixels) + y * one.pitch,
                    static_cast<const Uint8*>(other.pixels) + y * other.pitch, kWidth * 4) != 0)
      return false;
  }
  return true;
}

// The blend must leave every byte as the software renderer's own fill leaves it, the pixels outside the
// area untouched, whatever lay there and whatever the colour. Rows are blended four pixels at a time, and
// the rest one by one.
TEST(SolidBlend, LeavesEveryPixelAsTheSoftwareRendererDoes) {
  std::mt19937 random(18);
  // One runs off the bottom, one has three pixels over.
  for (const SDL_Rect area : {SDL_Rect{3, 2, 40, kHeight}, SDL_Rect{1, 0, 59, 7}}) {
    for (const Uint32 format : {SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_ABGR8888}) {
      for (const SDL_Color color : {SDL_Color{0, 0, 0, 128}, SDL_Color{20, 30, 60, 1},
                                    SDL_Color{250, 5, 99, 254}, SDL_Color{255, 255, 255, 77}}) {
        SdlOwned<SDL_Surface> expected = RandomSurface(format, random);
        // Copied before the fill, so both paths start from the same noise.
        SdlOwned<SDL_Surface> blended = Copy(*expected);
        {
          SdlOwned<SDL_Renderer> renderer = Own(SDL_CreateSoftwareRenderer(expected.get()), "renderer");
          SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
          SDL_SetRenderDrawColor(renderer.get(), color.r, color.g, color.b, color.a);
          SDL_RenderFillRect(renderer.get(), &area);
          // SDL queues render commands, so the fill has to be flushed before the pixels are
          // compared.
          SDL_RenderFlush(renderer.get());
        }
        const std::optional<SolidBlend> blend = SolidBlend::Of(format, color);
        ASSERT_TRUE(blend.has_value()) << SDL_GetPixelFormatName(format) << SDL_GetError();
        EXPECT_TRUE(blend->IsFor(format, color));
        blend->Over(*blended, area);
        EXPECT_TRUE(SamePixels(*expected, *blended))
            << SDL_GetPixelFormatName(format) << " alpha " << int{color.a} << " width " << area.w;
      }
    }
  }
}

TEST(SolidBlend, RefusesSurfacesOfOtherSizes) {
  // These formats take two and three bytes a pixel.
  EXPECT_FALSE(SolidBlend::Of(SDL_PIXELFORMAT_RGB565, {0, 0, 0, 128}).has_value());
  EXPECT_FALSE(SolidBlend::Of(SDL_PIXELFORMAT_RGB24, {0, 0, 0, 128}).has_value());
}

}  // namespace
