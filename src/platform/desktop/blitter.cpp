#include "platform/desktop/blitter.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "platform/desktop/byte_math.h"

namespace {

// Transparent pixels around each texture, into which the filter fades its edges.
constexpr int kBorder = 2;
// Cache budgets, in canvases.
constexpr std::size_t kUntintedCanvases = 1;
constexpr std::size_t kPieceCanvases = 6;
// How far past a scaled or turned copy's own pixels the linear filter may change the picture, with the
// renderer's rounding.
constexpr int kFilterReach = 2;
// A stroke whose pieces lie further apart than this is repainted by the piece.
constexpr std::size_t kMostParts = 16;
// Fills smaller than this, opaque or translucent, are not worth leaving the renderer for.
constexpr int kLeastFillOnTarget = 64 * 64;
constexpr std::size_t kMostBlends = 4;
// Anything larger would only be a sliver on the screen, and is costly to scale in software.
constexpr float kLargestCopy = 4 * Bitmap::kMaxSide;

SDL_Rect InsideBorder(SDL_Rect part) { return {part.x + kBorder, part.y + kBorder, part.w, part.h}; }

// A source pixel of a faded copy over a pixel without alpha.
Uint32 Faded(Uint32 pixel, Uint32 under, Uint32 fade) {
  const Uint32 a = DivideBy255((pixel >> 24) * fade);
  const Uint32 left = 255 - a;
  const auto blend = [&](int shift) {
    return DivideBy255(((pixel >> shift) & 0xFF) * a) + DivideBy255(((under >> shift) & 0xFF) * left);
  };
  return (blend(16) << 16) | (blend(8) << 8) | blend(0);
}

#if defined(__SSE2__)
constexpr int kFadedAtOnce = 4;

// Four of them, two in each half of a register of sixteen-bit lanes.
void FadeFour(const Uint32* from, Uint32* to, Uint8 fade) {
  const __m128i zero = _mm_setzero_si128();
  const __m128i fades = _mm_set1_epi16(fade);
  const __m128i opaque = _mm_set1_epi16(255);
  const auto blend = [&](__m128i pixels, __m128i under) {
    // Each pixel's alpha, faded, in all four of its lanes.
    __m128i alphas = DivideBy255(_mm_mullo_epi16(pixels, fades));
    alphas =
        _mm_shufflehi_epi16(_mm_shufflelo_epi16(alphas, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    return _mm_add_epi16(DivideBy255(_mm_mullo_epi16(pixels, alphas)),
                         DivideBy255(_mm_mullo_epi16(under, _mm_sub_epi16(opaque, alphas))));
  };
  const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
  const __m128i under = _mm_loadu_si128(reinterpret_cast<const __m128i*>(to));
  const __m128i low = blend(_mm_unpacklo_epi8(pixels, zero), _mm_unpacklo_epi8(under, zero));
  const __m128i high = blend(_mm_unpackhi_epi8(pixels, zero), _mm_unpackhi_epi8(under, zero));
  const __m128i colours = _mm_set1_epi32(0x00FFFFFF);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(to), _mm_and_si128(_mm_packus_epi16(low, high), colours));
}
#endif

// The pixels that a copy of that size, turned about its centre, touches.
SDL_Rect TurnedBounds(const SDL_FRect& area, float degrees) {
  const float radians = degrees * std::numbers::pi_v<float> / 180;
  const float cosine = std::abs(std::cos(radians));
  const float sine = std::abs(std::sin(radians));
  const Vec2 half{(area.w * cosine + area.h * sine) / 2, (area.w * sine + area.h * cosine) / 2};
  const Vec2 center{area.x + area.w / 2, area.y + area.h / 2};
  const int left = static_cast<int>(std::floor(center.x - half.x));
  const int top = static_cast<int>(std::floor(center.y - half.y));
  return {left, top, static_cast<int>(std::ceil(center.x + half.x)) - left,
          static_cast<int>(std::ceil(center.y + half.y)) - top};
}

}  // namespace

Blitter::Blitter(SDL_Renderer& renderer, SDL_Surface* surface) : renderer_(renderer), surface_(surface) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(&renderer, &info);
  isSoftware_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void Blitter::Reset(std::size_t canvasPixels) {
  untinted_.Reset(kUntintedCanvases * canvasPixels * sizeof(Pixel));
  pieces_.Reset(kPieceCanvases * canvasPixels * sizeof(Pixel));
}

const Piece& Blitter::Get(const std::string& key, Color color, bool grayscale,
                          const std::function<Bitmap()>& draw) {
  const Color tint = color.WithAlpha(1);
  const Piece& piece = pieces_.Get(CacheKey(key, Pixel::Of(tint), grayscale), [&] {
    // Most pictures are only ever drawn as they are, and need no second copy.
    if (tint == kWhite && !grayscale) return Upload(draw().WithTransparentBorder(kBorder));
    Bitmap bitmap = untinted_.Get(key, draw).WithTransparentBorder(kBorder);
    bitmap.Multiply(tint);
    if (grayscale) bitmap.Desaturate();
    return Upload(bitmap);
  });
  // Fades pass through too many opacities to keep a texture for each.
  SDL_SetTextureAlphaMod(piece.texture.get(), Pixel::Of(color).a);
  return piece;
}

SDL_Rect Blitter::Bounds(const std::vector<Cell>& cells) {
  SDL_Rect bounds{};
  for (const Cell& cell : cells) {
    if (cell.to.w > 0 && cell.to.h > 0) SDL_UnionRect(&bounds, &cell.to, &bounds);
  }
  return bounds;
}

const Piece& Blitter::Composed(const std::string& key, Color color, bool grayscale, const Piece& source,
                               const std::vector<Cell>& cells) {
  const Piece& piece = pieces_.Get(CacheKey(key, Pixel::Of(color.WithAlpha(1)), grayscale), [&] {
    const SDL_Rect bounds = Bounds(cells);
    Piece composed{Own(SDL_CreateTexture(&renderer_, Pixel::kFormat, SDL_TEXTUREACCESS_TARGET,
                                         bounds.w + 2 * kBorder, bounds.h + 2 * kBorder),
                       "make a texture"),
                   bounds.w, bounds.h, false};
    SDL_Texture* output = SDL_GetRenderTarget(&renderer_);
    Uint8 alpha = SDL_ALPHA_OPAQUE;
    SDL_GetTextureAlphaMod(source.texture.get(), &alpha);
    SDL_SetRenderTarget(&renderer_, composed.texture.get());
    SDL_SetRenderDrawColor(&renderer_, 0, 0, 0, SDL_ALPHA_TRANSPARENT);
    SDL_RenderClear(&renderer_);
    // Each texel as the scaling gives it, to be blended with the output when the whole is copied.
    SDL_SetTextureBlendMode(source.texture.get(), SDL_BLENDMODE_NONE);
    SDL_SetTextureAlphaMod(source.texture.get(), SDL_ALPHA_OPAQUE);
    for (const Cell& cell : cells) {
      if (cell.to.w <= 0 || cell.to.h <= 0) continue;
      const SDL_Rect texels = InsideBorder(cell.from);
      const SDL_Rect place{cell.to.x - bounds.x + kBorder, cell.to.y - bounds.y + kBorder, cell.to.w,
                           cell.to.h};
      SDL_RenderCopy(&renderer_, source.texture.get(), &texels, &place);
    }
    // Kept as a texture whose pixels can be read, as every other piece is.
    Bitmap pixels(bounds.w + 2 * kBorder, bounds.h + 2 * kBorder);
    const bool isRead =
        SDL_RenderReadPixels(&renderer_, nullptr, Pixel::kFormat, &pixels.At(0, 0), pixels.Pitch()) == 0;
    SDL_SetRenderTarget(&renderer_, output);
    SDL_SetTextureAlphaMod(source.texture.get(), alpha);
    SDL_SetTextureBlendMode(composed.texture.get(), SDL_BLENDMODE_BLEND);
    if (!isRead) return composed;
    Piece readable = Upload(pixels);
    // Blended as the scaled cells would have been, even where they cover all.
    readable.opaque = false;
    return readable;
  });
  SDL_RenderSetClipRect(&renderer_, &clip_);
  SDL_SetTextureAlphaMod(piece.texture.get(), Pixel::Of(color).a);
  return piece;
}

void Blitter::Clear(Color color) {
  const Pixel pixel = Pixel::Of(color);
  SDL_SetRenderDrawColor(&renderer_, pixel.r, pixel.g, pixel.b, pixel.a);
  SDL_RenderClear(&renderer_);
}

void Blitter::SetClip(const SDL_Rect& clip) {
  clip_ = clip;
  SDL_RenderSetClipRect(&renderer_, &clip);
}

void Blitter::StartMeasuring(bool draws) {
  isMeasuring_ = true;
  draws_ = draws;
  reach_.reset();
}

std::optional<Blitter::Reach> Blitter::StopMeasuring() {
  isMeasuring_ = false;
  draws_ = true;
  if (reach_) {
    int area = 0;
    for (const SDL_Rect& part : reach_->parts) area += part.w * part.h;
    const bool isSparse =
        reach_->parts.size() <= kMostParts && area < reach_->pixels.w * reach_->pixels.h / 2;
    if (!isSparse) reach_->parts.clear();
  }
  return std::exchange(reach_, std::nullopt);
}

bool Blitter::Note(const SDL_Rect& area, bool isIndivisible, int blur) {
  const SDL_Rect blurred{area.x - blur, area.y - blur, area.w + 2 * blur, area.h + 2 * blur};
  SDL_Rect changed{};
  // Nothing to do, but a turned copy would be turned before the clip leaves all of it out.
  if (SDL_IntersectRect(&blurred, &clip_, &changed) != SDL_TRUE) return false;
  if (!isMeasuring_) return true;
  if (!reach_) {
    reach_ = Reach{changed, {}, isIndivisible};
    return draws_;
  }
  // Most strokes are one copy, and need no list.
  if (reach_->parts.empty()) reach_->parts.push_back(reach_->pixels);
  if (reach_->parts.size() <= kMostParts) reach_->parts.push_back(changed);
  SDL_UnionRect(&reach_->pixels, &changed, &reach_->pixels);
  reach_->isIndivisible = reach_->isIndivisible || isIndivisible;
  return draws_;
}

void Blitter::Fill(const SDL_Rect& area, Color color) {
  if (area.w <= 0 || area.h <= 0 || !Note(area, false, 0)) return;
  const Pixel pixel = Pixel::Of(color);
  if (pixel.a == SDL_ALPHA_OPAQUE ? FillOnTarget(area, pixel) : BlendOnTarget(area, pixel)) return;
  SDL_SetRenderDrawBlendMode(&renderer_,
                             pixel.a == SDL_ALPHA_OPAQUE ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_SetRenderDrawColor(&renderer_, pixel.r, pixel.g, pixel.b, pixel.a);
  SDL_RenderFillRect(&renderer_, &area);
}

void Blitter::Copy(const Piece& piece, SDL_Rect part, const SDL_Rect& area, SDL_RendererFlip flip) {
  const SDL_Rect texels = InsideBorder(part);
  const bool isScaled = texels.w != area.w || texels.h != area.h;
  if (area.w <= 0 || area.h <= 0 || !Note(area, IsCutOtherwise(isScaled, flip), isScaled ? kFilterReach : 0))
    return;
  // Blending costs a software renderer far more than a plain copy, which is all that an opaque piece needs.
  Uint8 alpha = SDL_ALPHA_OPAQUE;
  SDL_GetTextureAlphaMod(piece.texture.get(), &alpha);
  const bool isPlainCopy = piece.opaque && alpha == SDL_ALPHA_OPAQUE && !isScaled;
  if (alpha != SDL_ALPHA_OPAQUE && !isScaled && flip == SDL_FLIP_NONE &&
      FadeOnTarget(piece, texels, area, alpha))
    return;
  SDL_SetTextureBlendMode(piece.texture.get(), isPlainCopy ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
  SDL_RenderCopyEx(&renderer_, piece.texture.get(), &texels, &area, 0, nullptr, flip);
}

void Blitter::Project(const Piece& piece, const Rect& rect, const Projection& projection) {
  const Vec2 size = rect.Size() * projection.scale;
  const Vec2 pieceSize{static_cast<float>(piece.width), static_cast<float>(piece.height)};
  if (projection.isExact && (size - pieceSize).Length() < 2) {
    const SDL_Rect place = SnapToPixels(projection.toPixels.Bounds(rect));
    Copy(piece, {0, 0, piece.width, piece.height}, {place.x, place.y, piece.width, piece.height},
         projection.flip);
    return;
  }
  const Vec2 growth{1 + 2 * kBorder / pieceSize.x, 1 + 2 * kBorder / pieceSize.y};
  CopyTransformed(piece, {0, 0, piece.width + 2 * kBorder, piece.height + 2 * kBorder},
                  projection.toPixels(rect.Center()), size * growth, projection);
}

void Blitter::ProjectPart(const Piece& piece, SDL_Rect part, const Rect& rect, const Projection& projection) {
  if (projection.degrees == 0) {
    Copy(piece, part, SnapToPixels(projection.toPixels.Bounds(rect)), projection.flip);
    return;
  }
  CopyTransformed(piece, InsideBorder(part), projection.toPixels(rect.Center()),
                  rect.Size() * projection.scale, projection);
}

// The software renderer scales an upright copy that a clip cuts from a rounded part of its source, so that
// its pixels depend on the clip. A turned or mirrored one it scales whole before it clips.
bool Blitter::IsCutOtherwise(bool isScaledUpright, SDL_RendererFlip flip) const {
  return isSoftware_ && isScaledUpright && flip == SDL_FLIP_NONE;
}

SDL_Surface* Blitter::Target() const {
  if (!isSoftware_ || SDL_GetRenderTarget(&renderer_) != nullptr) return nullptr;
  if (surface_ != nullptr) return surface_;
  SDL_Window* window = SDL_RenderGetWindow(&renderer_);
  return window != nullptr ? SDL_GetWindowSurface(window) : nullptr;
}

// The software renderer fills with stores that pass the cache by, so that what is then drawn over the fill,
// as most is, waits for memory.
bool Blitter::FillOnTarget(const SDL_Rect& area, Pixel pixel) {
  if (area.w * area.h < kLeastFillOnTarget) return false;
  SDL_Surface* target = Target();
  if (target == nullptr || target->format->BytesPerPixel != sizeof(Uint32)) return false;
  SDL_Rect inClip{};
  const SDL_Rect whole{0, 0, target->w, target->h};
  if (SDL_IntersectRect(&area, &clip_, &inClip) != SDL_TRUE ||
      SDL_IntersectRect(&inClip, &whole, &inClip) != SDL_TRUE)
    return true;
  // What the renderer still holds must reach the surface first.
  SDL_RenderFlush(&renderer_);
  const Uint32 value = SDL_MapRGBA(target->format, pixel.r, pixel.g, pixel.b, pixel.a);
  for (int y = inClip.y; y < inClip.y + inClip.h; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(target->pixels) +
                                          static_cast<std::ptrdiff_t>(y) * target->pitch);
    std::fill_n(row + inClip.x, inClip.w, value);
  }
  return true;
}

bool Blitter::BlendOnTarget(const SDL_Rect& area, Pixel pixel) {
  if (pixel.a == 0 || area.w * area.h < kLeastFillOnTarget) return false;
  SDL_Surface* target = Target();
  if (target == nullptr) return false;
  const SDL_Color color{pixel.r, pixel.g, pixel.b, pixel.a};
  auto blend = std::find_if(blends_.begin(), blends_.end(), [&](const SolidBlend& known) {
    return known.IsFor(target->format->format, color);
  });
  if (blend == blends_.end()) {
    std::optional<SolidBlend> made = SolidBlend::Of(target->format->format, color);
    if (!made) return false;
    if (blends_.size() == kMostBlends) blends_.erase(blends_.begin());
    blend = blends_.insert(blends_.end(), *made);
  }
  SDL_Rect inClip{};
  if (SDL_IntersectRect(&area, &clip_, &inClip) != SDL_TRUE) return true;
  // What the renderer still holds must reach the surface first.
  SDL_RenderFlush(&renderer_);
  blend->Over(*target, inClip);
  return true;
}

// Exactly as the software renderer blends a faded copy onto a surface without alpha, a pixel at a time, but
// without its tests of what to do for each pixel. A pixel that lets all through, or nothing, comes out of the
// same arithmetic as it would out of those tests, so four pixels at a time are worked out alike.
bool Blitter::FadeOnTarget(const Piece& piece, const SDL_Rect& texels, const SDL_Rect& area, Uint8 alpha) {
  SDL_Surface* target = Target();
  if (target == nullptr || target->format->format != SDL_PIXELFORMAT_RGB888) return false;
  SDL_Rect bounds{0, 0, target->w, target->h};
  SDL_Rect visible{};
  if (SDL_IntersectRect(&area, &clip_, &visible) != SDL_TRUE ||
      SDL_IntersectRect(&visible, &bounds, &visible) != SDL_TRUE)
    return true;
  void* source = nullptr;
  int sourcePitch = 0;
  if (SDL_LockTexture(piece.texture.get(), nullptr, &source, &sourcePitch) != 0) return false;
  // What the renderer still holds must reach the surface first.
  SDL_RenderFlush(&renderer_);
  for (int y = 0; y < visible.h; ++y) {
    const auto* from = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(source) +
                                                       (texels.y + visible.y - area.y + y) * sourcePitch) +
                       (texels.x + visible.x - area.x);
    auto* to =
        reinterpret_cast<Uint32*>(static_cast<Uint8*>(target->pixels) + (visible.y + y) * target->pitch) +
        visible.x;
    int x = 0;
#if defined(__SSE2__)
    for (; x + kFadedAtOnce <= visible.w; x += kFadedAtOnce) FadeFour(from + x, to + x, alpha);
#endif
    for (; x < visible.w; ++x) to[x] = Faded(from[x], to[x], alpha);
  }
  SDL_UnlockTexture(piece.texture.get());
  return true;
}

Piece Blitter::Upload(const Bitmap& bitmap) {
  // The software renderer's own fading blend is slow; a piece whose pixels can be read is faded here instead.
  const int access = isSoftware_ ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC;
  SdlOwned<SDL_Texture> texture =
      Own(SDL_CreateTexture(&renderer_, Pixel::kFormat, access, bitmap.width(), bitmap.height()),
          "make a texture");
  SDL_UpdateTexture(texture.get(), nullptr, &bitmap.At(0, 0), bitmap.Pitch());
  SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
  bool opaque = true;
  for (int y = kBorder; opaque && y < bitmap.height() - kBorder; ++y) {
    for (int x = kBorder; opaque && x < bitmap.width() - kBorder; ++x)
      opaque = bitmap.At(x, y).a == SDL_ALPHA_OPAQUE;
  }
  return {std::move(texture), bitmap.width() - 2 * kBorder, bitmap.height() - 2 * kBorder, opaque};
}

void Blitter::CopyTransformed(const Piece& piece, const SDL_Rect& texels, Vec2 center, Vec2 size,
                              const Projection& projection) {
  if (!(size.x >= 1 && size.y >= 1 && size.Length() + center.Length() < kLargestCopy)) return;
  // The software renderer cuts its coordinates off instead of rounding them.
  const float bias = isSoftware_ ? 0.5f : 0;
  const SDL_FRect area{center.x - size.x / 2 + bias, center.y - size.y / 2 + bias, size.x + bias,
                       size.y + bias};
  if (!Note(TurnedBounds(area, projection.degrees), IsCutOtherwise(projection.degrees == 0, projection.flip),
            kFilterReach))
    return;
  SDL_SetTextureBlendMode(piece.texture.get(), SDL_BLENDMODE_BLEND);
  SDL_RenderCopyExF(&renderer_, piece.texture.get(), &texels, &area, projection.degrees, nullptr,
                    projection.flip);
}
