/*
 * Compares the blitter with SDL's software renderer byte for byte: the same strokes, drawn both
 * ways over the same random noise, must leave the same pixels. ExpectSameAsRenderer copies the
 * noise first, lets the renderer alone draw on the copy and the blitter on the original, flushes
 * both and compares. The fixture runs fills and faded copies over four pixel formats on plain
 * surfaces. The last test goes through a hidden window instead, where the order between strokes
 * held by the renderer and strokes laid on the window directly is at stake.
 */
#include "platform/desktop/blitter.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <random>
#include <string>

#include "platform/desktop/sdl.h"

namespace {

constexpr int kWidth = 97;
constexpr int kHeight = 83;
// The transparent pixels that the blitter puts around each picture.
constexpr int kBorder = 2;

// Noise in every byte, the unused or alpha byte of a pixel included, makes a blend depend on what
// lies under it, so that a stroke one pixel off or a rounding that differs by one shows.
SdlOwned<SDL_Surface> RandomSurface(Uint32 format, std::mt19937& random) {
  SdlOwned<SDL_Surface> surface = Own(
      SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, SDL_BITSPERPIXEL(format), format), "make a surface");
  auto* bytes = static_cast<Uint8*>(surface->pixels);
  for (int at = 0; at < surface->pitch * kHeight; ++at) bytes[at] = static_cast<Uint8>(random());
  return surface;
}

SdlOwned<SDL_Surface> Copy(const SDL_Surface& surface) {
  SdlOwned<SDL_Surface> copy =
      Own(SDL_ConvertSurface(const_cast<SDL_Surface*>(&surface), surface.format, 0), "copy a surface");
  return copy;
}

bool SamePixels(const SDL_Surface& one, const SDL_Surface& other) {
  // The bytes between the end of a row and its pitch are not pixels and are left out. In RGB24 a
  // row is 97 * 3 = 291 bytes, which is no multiple of four, so padding is likely there.
  const int rowBytes = kWidth * one.format->BytesPerPixel;
  for (int y = 0; y < kHeight; ++y) {
    if (std::memcmp(static_cast<const Uint8*>(one.pixels) + y * one.pitch,
                    static_cast<const Uint8*>(other.pixels) + y * other.pitch, rowBytes) != 0)
      return false;
  }
  return true;
}

// Wholly transparent and wholly opaque pixels among the rest, each keeping a colour.
Bitmap RandomPicture(int width, int height, std::mt19937& random) {
  Bitmap picture(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const auto byte = [&] { return static_cast<std::uint8_t>(random()); };
      // A third of the pixels each for transparent, opaque and random alpha. The transparent ones
      // have a random colour too, so a copy that lets it through is caught.
      const int kind = static_cast<int>(random() % 3);
      picture.At(x, y) = {byte(), byte(), byte(),
                          kind == 0   ? std::uint8_t{0}
                          : kind == 1 ? std::uint8_t{255}
                                      : byte()};
    }
  }
  return picture;
}

// A fill as the blitter asks the renderer for one.
void FillAlone(SDL_Renderer& renderer, const SDL_Rect& area, Color color) {
  const Pixel pixel = Pixel::Of(color);
  // Blend mode and colour are state that the renderer keeps between calls, so both are set for
  // every fill.
  SDL_SetRenderDrawBlendMode(&renderer, pixel.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(&renderer, pixel.r, pixel.g, pixel.b, pixel.a);
  SDL_RenderFillRect(&renderer, &area);
}

// The picture, faded, copied by the renderer itself.
void CopyFadedAlone(SDL_Renderer& renderer, const Bitmap& picture, const SDL_Rect& area, Uint8 alpha) {
  const Bitmap bordered = picture.WithTransparentBorder(kBorder);
  SdlOwned<SDL_Texture> texture =
      Own(SDL_CreateTexture(&renderer, Pixel::kFormat, SDL_TEXTUREACCESS_STREAMING, bordered.width(),
                            bordered.height()),
          "make a texture");
  SDL_UpdateTexture(texture.get(), nullptr, &bordered.At(0, 0), bordered.Pitch());
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureAlphaMod(texture.get(), alpha);
  // Skips the border, so that the picture's own first pixel lands on the area's corner. The size
  // is the area's, so nothing is scaled, and the picture must be at least that large.
  const SDL_Rect texels{kBorder, kBorder, area.w, area.h};
  SDL_RenderCopy(&renderer, texture.get(), &texels, &area);
  // Before the texture goes.
  SDL_RenderFlush(&renderer);
}

// The area may reach beyond the surface. The first of the strokes below spans x from -5 to 65 and
// y from 3 to 93, which leaves 65 by 80 pixels on a surface of 97 by 83.
struct Stroke {
  SDL_Rect area;
  SDL_Rect clip;
};

// Areas that run off each edge or that a clip cuts, rows of other widths than fours, a column one pixel wide.
constexpr Stroke kStrokes[] = {
    {{-5, 3, 70, 90}, {0, 0, kWidth, kHeight}},  {{13, 2, 83, 65}, {2, 1, 90, 61}},
    {{30, 20, 67, 63}, {31, 0, 65, kHeight}},    {{7, -4, 1, 40}, {0, 0, kWidth, kHeight}},
    {{60, 70, 45, 20}, {0, 0, kWidth, kHeight}},
};

using ThroughBlitter = std::function<void(Blitter&)>;
using ThroughRenderer = std::function<void(SDL_Renderer&)>;

// Strokes on `drawn` through the blitter that `renderer` serves, and the same on a copy of it through the
// software renderer alone.
void ExpectSameAsRenderer(SDL_Surface& drawn, SDL_Renderer& renderer, SDL_Surface* surface,
                          const ThroughBlitter& throughBlitter, const ThroughRenderer& throughRenderer,
                          const std::string& what) {
  // Copied before either side draws, so that both start from the same noise.
  SdlOwned<SDL_Surface> expected = Copy(drawn);
  {
    SdlOwned<SDL_Renderer> alone = Own(SDL_CreateSoftwareRenderer(expected.get()), "make a renderer");
    throughRenderer(*alone);
    // SDL may hold drawing commands back, so without the flush the surface could be compared
    // before they have run.
    SDL_RenderFlush(alone.get());
  }
  {
    Blitter blitter(renderer, surface);
    blitter.Reset(kWidth * kHeight);
    throughBlitter(blitter);
    // Flushed while the blitter still lives, since strokes that it handed to the renderer may
    // still be waiting and may use what it holds.
    SDL_RenderFlush(&renderer);
  }
  EXPECT_TRUE(SamePixels(*expected, drawn)) << SDL_GetPixelFormatName(drawn.format->format) << ": " << what;
}

class BlitterOnSurface : public testing::TestWithParam<Uint32> {
 protected:
  void ExpectSamePixels(const ThroughBlitter& throughBlitter, const ThroughRenderer& throughRenderer,
                        const std::string& what) {
    SdlOwned<SDL_Surface> drawn = RandomSurface(GetParam(), random_);
    // Declared after the surface it draws on, and so destroyed before it.
    SdlOwned<SDL_Renderer> renderer = Own(SDL_CreateSoftwareRenderer(drawn.get()), "make a renderer");
    ExpectSameAsRenderer(*drawn, *renderer, drawn.get(), throughBlitter, throughRenderer, what);
  }

  // Seeded alike for each test, so a failure can be repeated. It runs on within a test, so each
  // stroke meets other noise.
  std::mt19937 random_{31};
};

// Between fills that the blitter leaves to the renderer.
TEST_P(BlitterOnSurface, FillsOpaqueColoursAsTheRendererDoes) {
  const SDL_Rect small{20, 10, 9, 50};
  const Color under = Color::Hex(0x5AC828);
  const Color dim = under.WithAlpha(0.5f);
  for (const Stroke& stroke : kStrokes) {
    const Color color = Color::Hex(static_cast<std::uint32_t>(random_()));
    ExpectSamePixels(
        [&](Blitter& blitter) {
          blitter.SetClip({0, 0, kWidth, kHeight});
          // The small fill may still wait in the renderer when the large one is written over it.
          // If it were drawn late it would come out on top. The dim fill at the end checks the
          // other direction: it has to blend with the large fill, not with what was there before.
          blitter.Fill(small, under);
          blitter.SetClip(stroke.clip);
          blitter.Fill(stroke.area, color);
          blitter.Fill(small, dim);
        },
        [&](SDL_Renderer& renderer) {
          FillAlone(renderer, small, under);
          // From here on the clip holds for the dim fill as well, as it does on the blitter's
          // side.
          SDL_RenderSetClipRect(&renderer, &stroke.clip);
          FillAlone(renderer, stroke.area, color);
          FillAlone(renderer, small, dim);
        },
        "area " + std::to_string(stroke.area.x) + "," + std::to_string(stroke.area.y) + " " +
            std::to_string(stroke.area.w) + "x" + std::to_string(stroke.area.h));
  }
}

TEST_P(BlitterOnSurface, FadesCopiesAsTheRendererDoes) {
  for (const Stroke& stroke : kStrokes) {
    // Nothing, full, and the values next to them, where a shortcut for either end or a rounding
    // would show first.
    for (const Uint8 alpha : {0, 1, 128, 254, 255}) {
      const Bitmap picture = RandomPicture(stroke.area.w, stroke.area.h, random_);
      const SDL_Rect small{20, 10, 9, 50};
      ExpectSamePixels(
          [&](Blitter& blitter) {
            blitter.SetClip({0, 0, kWidth, kHeight});
            blitter.Fill(small, kWhite);
            blitter.SetClip(stroke.clip);
            // The key can be the same for every picture because each comparison makes a new
            // blitter. The alpha goes in as a fraction, 128 as about 0.502, and has to come out as
            // the very byte that CopyFadedAlone gives the renderer.
            const Piece& piece =
                blitter.Get("picture", kWhite.WithAlpha(alpha / 255.0f), false, [&] { return picture; });
            blitter.Copy(piece, {0, 0, stroke.area.w, stroke.area.h}, stroke.area);
          },
          [&](SDL_Renderer& renderer) {
            FillAlone(renderer, small, kWhite);
            SDL_RenderSetClipRect(&renderer, &stroke.clip);
            CopyFadedAlone(renderer, picture, stroke.area, alpha);
          },
          "alpha " + std::to_string(alpha) + " area " + std::to_string(stroke.area.x) + "," +
              std::to_string(stroke.area.y) + " " + std::to_string(stroke.area.w) + "x" +
              std::to_string(stroke.area.h));
    }
  }
}

// A window's renderer holds strokes back until it must draw them, and those that the blitter hands it must
// land under or over what the blitter lays on the window itself, in the order of the strokes.
TEST(Blitter, LaysStrokesOnTheWindowInTheirOrder) {
  // The dummy driver needs no display. The hint must be set before the video subsystem starts, and
  // its priority lets it win over an environment variable.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE);
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  {
    // The window and its renderer live in this block so that they are gone before the subsystem is
    // shut down.
    SdlOwned<SDL_Window> window =
        Own(SDL_CreateWindow("", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN), "make a window");
    SdlOwned<SDL_Renderer> renderer =
        Own(SDL_CreateRenderer(window.get(), -1, SDL_RENDERER_SOFTWARE), "draw in the window");
    // Belongs to the window, so it is not wrapped for freeing.
    SDL_Surface* surface = SDL_GetWindowSurface(window.get());
    ASSERT_NE(surface, nullptr) << SDL_GetError();
    std::mt19937 random(7);
    auto* bytes = static_cast<Uint8*>(surface->pixels);
    for (int at = 0; at < surface->pitch * surface->h; ++at) bytes[at] = static_cast<Uint8>(random());
    const Bitmap picture = RandomPicture(70, 70, random);
    // Each held back by the renderer, under what the blitter lays next.
    const std::array<SDL_Rect, 4> smalls{
        {{20, 10, 9, 50}, {40, 10, 9, 50}, {60, 10, 9, 50}, {30, 60, 30, 9}}};
    const SDL_Rect large{5, 5, 80, 70};
    const SDL_Rect faded{10, 8, 70, 70};
    const SDL_Rect all{0, 0, kWidth, kHeight};
    const Color red = Color::Hex(0xC83C28);
    const Color blue = Color::Hex(0x2850C8);
    const Uint8 fade = 150;
    ExpectSameAsRenderer(
        *surface, *renderer, nullptr,
        [&](Blitter& blitter) {
          blitter.SetClip(all);
          blitter.Fill(smalls[0], red);
          // Covers the first small fill wholly, so none of that red may be seen again. The second
          // small fill then lies on the blue and under the faded picture, the third lies on the
          // picture and under the dim, and the fourth stays plain red on top.
          blitter.Fill(large, blue);
          blitter.Fill(smalls[1], red);
          const Piece& piece =
              blitter.Get("picture", kWhite.WithAlpha(fade / 255.0f), false, [&] { return picture; });
          blitter.Copy(piece, {0, 0, faded.w, faded.h}, faded);
          blitter.Fill(smalls[2], red);
          blitter.Fill(all, blue.WithAlpha(0.5f));
          blitter.Fill(smalls[3], red);
        },
        [&](SDL_Renderer& alone) {
          FillAlone(alone, smalls[0], red);
          FillAlone(alone, large, blue);
          FillAlone(alone, smalls[1], red);
          CopyFadedAlone(alone, picture, faded, fade);
          FillAlone(alone, smalls[2], red);
          FillAlone(alone, all, blue.WithAlpha(0.5f));
          FillAlone(alone, smalls[3], red);
        },
        "strokes on a window");
  }
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  // Later tests in this process get their usual driver back.
  SDL_ResetHint(SDL_HINT_VIDEODRIVER);
}

INSTANTIATE_TEST_SUITE_P(Formats, BlitterOnSurface,
                         testing::Values(SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888,
                                         SDL_PIXELFORMAT_ABGR8888, SDL_PIXELFORMAT_RGB24),
                         [](const testing::TestParamInfo<Uint32>& info) {
                           std::string name = SDL_GetPixelFormatName(info.param);
                           // Keeps what follows the last underscore, as test names want plain
                           // letters and digits: SDL_PIXELFORMAT_RGB24 becomes RGB24.
                           return name.substr(name.rfind('_') + 1);
                         });

}  // namespace
