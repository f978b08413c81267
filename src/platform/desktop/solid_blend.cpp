/*
 * Has SDL's software renderer blend one colour over a strip of all 256 byte values, and keeps what
 * comes out as one table for each byte of a pixel. Over then runs the pixels of a surface through
 * those tables, or through an equal sum where the tables allow it. The surface has to be in the
 * format given to Of, since Over does not compare the two; IsFor tells whether the tables suit a
 * format and colour.
 */
#include "platform/desktop/solid_blend.h"

#include <cstring>

#include "platform/desktop/byte_math.h"
#include "platform/desktop/sdl.h"

namespace {

constexpr int kValues = 256;
constexpr int kPixelBytes = 4;
constexpr int kPixelsAtOnce = 4;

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
    // SDL queues its drawing, so without the flush the strip could be read before the fill has
    // reached it.
    if (SDL_RenderFillRect(renderer.get(), &all) != 0 || SDL_RenderFlush(renderer.get()) != 0)
      return std::nullopt;
  }
  SolidBlend blend;
  blend.format_ = format;
  blend.color_ = color;
  for (int value = 0; value < kValues; ++value) {
    // Copied in memory order, so a table's place is the byte's address within the pixel, as Look
    // uses it, whatever the machine's byte order.
    std::array<Uint8, kPixelBytes> bytes{};
    std::memcpy(bytes.data(), &pixels[value], kPixelBytes);
    for (int place = 0; place < kPixelBytes; ++place) blend.bytes_[place][value] = bytes[place];
  }
  blend.isLinear_ = true;
  for (int place = 0; place < kPixelBytes; ++place) {
    const std::array<Uint8, kValues>& table = blend.bytes_[place];
    blend.offsets_[place] = table[0];
    // Black at half strength might turn 0 into 0 and 255 into 127, so scale 127 and offset 0, and
    // 100 becomes 12700 / 255 = 49. If the last entry is below the first, the cast wraps, the sum
    // for 255 comes out 256 too high, and the tables are used instead.
    blend.scales_[place] = static_cast<Uint8>(table[kValues - 1] - table[0]);
    for (unsigned value = 0; value < kValues; ++value) {
      const unsigned linear = DivideBy255(value * blend.scales_[place]) + blend.offsets_[place];
      blend.isLinear_ = blend.isLinear_ && linear == table[value];
    }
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
    int left = area.w;
#if defined(__SSE2__)
    if (isLinear_) {
      const auto bytes = [](const std::array<Uint8, kPixelBytes>& each) {
        return _mm_setr_epi16(each[0], each[1], each[2], each[3], each[0], each[1], each[2], each[3]);
      };
      const __m128i scales = bytes(scales_);
      const __m128i offsets = bytes(offsets_);
      const __m128i zero = _mm_setzero_si128();
      // Each byte is widened to 16 bits, which hold the largest product, 255 * 255 = 65025, when
      // read as unsigned.
      const auto blend = [&](__m128i bytes) {
        return _mm_add_epi16(DivideBy255(_mm_mullo_epi16(bytes, scales)), offsets);
      };
      for (; left >= kPixelsAtOnce; left -= kPixelsAtOnce, byte += kPixelsAtOnce * kPixelBytes) {
        const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(byte));
        const __m128i low = blend(_mm_unpacklo_epi8(pixels, zero));
        const __m128i high = blend(_mm_unpackhi_epi8(pixels, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(byte), _mm_packus_epi16(low, high));
      }
    }
#endif
    // Takes what the fast loop left, such as 2 pixels of a row of 10, or the whole row if that
    // loop did not run.
    Look(byte, left);
  }
}

void SolidBlend::Look(Uint8* byte, int count) const {
  for (Uint8* end = byte + static_cast<std::ptrdiff_t>(count) * kPixelBytes; byte != end;
       byte += kPixelBytes) {
    byte[0] = bytes_[0][byte[0]];
    byte[1] = bytes_[1][byte[1]];
    byte[2] = bytes_[2][byte[2]];
    byte[3] = bytes_[3][byte[3]];
  }
}
