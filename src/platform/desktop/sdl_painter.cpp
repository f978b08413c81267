/*
 * Turns the engine's images and texts into pixels through an SDL renderer. Draw settles the
 * viewport and hands this painter to the runtime, whose calls back open a region and paint in it.
 * Each painting call cuts its clip to that region, then places rasters that the blitter keeps
 * under a key, which must name all that the raster's shape depends on. When the output is a
 * surface, layers can also go to a backdrop texture, from which regions are copied.
 */
#include "platform/desktop/sdl_painter.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr Color kLetterbox = Color::Hex(0x2B2D42);
constexpr Rect kCanvas{{0, 0}, kCanvasSize};
// Larger text is rasterised at this size and magnified.
constexpr float kLargestFontPixels = 1000;
// Turned panels are told apart to this share of a pixel.
constexpr float kSubpixelSteps = 4;
// Smaller shares of a pixel are rounding errors.
constexpr float kTolerance = 1e-3f;
// A picture that turns in steps takes one of 360 / this many turns.
constexpr float kTurnStepDegrees = 3;
// The longer side in pixels. A picture can take 120 turns, each a raster of its own, so only small
// ones are kept this way.
constexpr int kLargestTurnedInSteps = 160;

Rect Moved(const Rect& rect, Vec2 by) { return {rect.min + by, rect.max + by}; }

// To the nearest quarter, so 2.3 becomes 2.25 and panels that differ by less can share a raster.
float ToSubpixels(float pixels) { return std::round(pixels * kSubpixelSteps) / kSubpixelSteps; }
Vec2 ToSubpixels(Vec2 pixels) { return {ToSubpixels(pixels.x), ToSubpixels(pixels.y)}; }

// Rounded up, so that pictures that touch leave no gap.
int RasterSide(float pixels) { return std::clamp(WholePixels(pixels + 0.45f), 1, Bitmap::kMaxSide); }

// A texture of any other format is drawn on in one of these and shows through a copy, so that strokes blended
// on it would come out otherwise than on the output; and the texture still claims the format it was asked
// for.
bool MakesTexturesOf(SDL_Renderer& renderer, Uint32 format) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(&renderer, &info) != 0) return false;
  const Uint32* begin = std::begin(info.texture_formats);
  const Uint32* end = begin + info.num_texture_formats;
  return std::find(begin, end, format) != end;
}

}  // namespace

SdlPainter::SdlPainter(SDL_Renderer& renderer, const Host& host, SDL_Surface* surface)
    : renderer_(renderer), sprites_(host), blitter_(renderer, surface) {}

void SdlPainter::Draw(Runtime& runtime) {
  int width = 0;
  int height = 0;
  SDL_GetRendererOutputSize(&renderer_, &width, &height);
  const Viewport viewport = Viewport::Letterboxed(width, height);
  // The density of rasters follows this scale, so a new one calls for a reset, while a shift of
  // the corner alone does not. The blitter is told the canvas's area in pixels.
  if (!viewport_ || viewport_->pixelsPerUnit != viewport.pixelsPerUnit) {
    const Vec2 pixels = kCanvasSize * viewport.pixelsPerUnit;
    blitter_.Reset(static_cast<std::size_t>(pixels.x * pixels.y));
  }
  // Any change of viewport, even of the corner alone, makes this a whole drawing.
  if (viewport_ != viewport) memory_.Forget();
  viewport_ = viewport;
  output_ = region_ = {0, 0, width, height};
  changed_.clear();
  // This calls back into the painter, so the viewport, the output and the emptied list of changes
  // have to be in place first.
  runtime.Paint(*this, memory_);
}

void SdlPainter::DrawWhole(Runtime& runtime) {
  memory_.Forget();
  Draw(runtime);
}

void SdlPainter::ForgetTextures() {
  // Without a viewport the next Draw resets the blitter too, and until then Hides promises
  // nothing.
  viewport_.reset();
  backdrop_.reset();
  memory_.Forget();
}

Rect SdlPainter::BeginRegion(const Rect& region, const Rect& paintedOver) {
  SetRegion(region);
  ClearAround(region_, paintedOver);
  // The whole canvas is returned as it came, because its region also takes in the bars around it
  // and would convert to something larger.
  return region == kCanvas ? region : ToCanvas(region_);
}

void SdlPainter::SetRegion(const Rect& region) {
  // What is painted on the backdrop reaches the output only through the regions copied from it.
  if (region == kCanvas) {
    // Covers the bars beside the canvas too. As nothing lies outside it, it replaces the changes
    // listed so far.
    region_ = output_;
    if (!isOnBackdrop_) changed_.assign(1, output_);
    return;
  }
  const Rect pixels = viewport_->CanvasToPixels().Bounds(region.Intersection(kCanvas));
  // Whole pixels, so that a pixel is either painted afresh or left as it is. A region that is made of
  // reaches already is.
  const int left = static_cast<int>(std::floor(pixels.min.x + kTolerance));
  // The tolerance makes 10.9995 count as 11. Without it a rounding error would add a row to a
  // region that is whole already.
  const int top = static_cast<int>(std::floor(pixels.min.y + kTolerance));
  const SDL_Rect grown{left, top, static_cast<int>(std::ceil(pixels.max.x - kTolerance)) - left,
                       static_cast<int>(std::ceil(pixels.max.y - kTolerance)) - top};
  // An empty region makes each later ClipTo fail, so nothing is drawn in it.
  if (SDL_IntersectRect(&grown, &output_, &region_) != SDL_TRUE) region_ = {};
  if (!isOnBackdrop_) changed_.push_back(region_);
}

Painter::Backdrop SdlPainter::BeginBackdrop() {
  // Only a software renderer paints on the output itself, and is slow to paint many layers again.
  SDL_Surface* output = blitter_.Target();
  if (output == nullptr || !MakesTexturesOf(renderer_, output->format->format)) return Backdrop::None;
  Backdrop backdrop = Backdrop::Kept;
  int width = 0;
  int height = 0;
  Uint32 format = 0;
  if (backdrop_) SDL_QueryTexture(backdrop_.get(), &format, nullptr, &width, &height);
  if (!backdrop_ || format != output->format->format || width != output_.w || height != output_.h) {
    // Tells the caller that nothing has been painted on the texture yet, whereas a kept one still
    // shows its earlier layers.
    backdrop = Backdrop::New;
    backdrop_.reset(SDL_CreateTexture(&renderer_, output->format->format, SDL_TEXTUREACCESS_TARGET, output_.w,
                                      output_.h));
  }
  // Either failure drops the texture, so that the next call tries afresh. The flag is still unset,
  // so painting goes on to the output as usual.
  if (!backdrop_ || SDL_SetRenderTarget(&renderer_, backdrop_.get()) != 0) {
    backdrop_.reset();
    return Backdrop::None;
  }
  // From here to EndBackdrop, regions are not listed as changes of the output.
  isOnBackdrop_ = true;
  return backdrop;
}

void SdlPainter::EndBackdrop() {
  // A null target is the renderer's own output again.
  SDL_SetRenderTarget(&renderer_, nullptr);
  isOnBackdrop_ = false;
}

Rect SdlPainter::BeginRegionFromBackdrop(const Rect& region) {
  SetRegion(region);
  blitter_.SetClip(region_);
  // The copy must replace the old pixels and not blend with them. Backdrop and output are equal in
  // size, so the same rectangle serves for both.
  SDL_SetTextureBlendMode(backdrop_.get(), SDL_BLENDMODE_NONE);
  SDL_RenderCopy(&renderer_, backdrop_.get(), &region_, &region_);
  return region == kCanvas ? region : ToCanvas(region_);
}

void SdlPainter::ClearAround(const SDL_Rect& part, const Rect& paintedOver) {
  blitter_.SetClip(part);
  // The pixels that lie wholly inside.
  const Rect pixels = viewport_->CanvasToPixels().Bounds(paintedOver);
  // Rounds inwards, the opposite of SetRegion: a left edge at 10.3 gives 11. Pixel 10 is covered
  // only in part, so it needs a fresh ground under it.
  const int left = static_cast<int>(std::ceil(pixels.min.x - kTolerance));
  const int top = static_cast<int>(std::ceil(pixels.min.y - kTolerance));
  const SDL_Rect inside{left, top, static_cast<int>(std::floor(pixels.max.x + kTolerance)) - left,
                        static_cast<int>(std::floor(pixels.max.y + kTolerance)) - top};
  SDL_Rect kept{};
  if (paintedOver.IsEmpty() || SDL_IntersectRect(&inside, &part, &kept) != SDL_TRUE) {
    blitter_.Fill(part, kLetterbox);
    return;
  }
  const int right = part.x + part.w;
  const int bottom = part.y + part.h;
  // Full strips above and below, then the sides at the kept height, so no pixel is filled twice.
  // With 20 to 80 kept of 0 to 100 both ways, they are two of 100 by 20 and two of 20 by 60.
  blitter_.Fill({part.x, part.y, part.w, kept.y - part.y}, kLetterbox);
  blitter_.Fill({part.x, kept.y + kept.h, part.w, bottom - kept.y - kept.h}, kLetterbox);
  blitter_.Fill({part.x, kept.y, kept.x - part.x, kept.h}, kLetterbox);
  blitter_.Fill({kept.x + kept.w, kept.y, right - kept.x - kept.w, kept.h}, kLetterbox);
}

Rect SdlPainter::ToCanvas(const SDL_Rect& pixels) const {
  const Vec2 corner{static_cast<float>(pixels.x), static_cast<float>(pixels.y)};
  const Vec2 size{static_cast<float>(pixels.w), static_cast<float>(pixels.h)};
  // The inverse turns y over, and taking the bounds puts the lower and upper edges back in order.
  return viewport_->CanvasToPixels().Inverse().Bounds({corner, corner + size});
}

void SdlPainter::StartMeasuring(bool draws) { blitter_.StartMeasuring(draws); }

std::optional<PaintReach> SdlPainter::StopMeasuring() {
  const std::optional<Blitter::Reach> reach = blitter_.StopMeasuring();
  // Having no reach is reported as an empty one, so the result always holds a value.
  if (!reach) return PaintReach{};
  PaintReach onCanvas{ToCanvas(reach->pixels), {}, reach->isIndivisible};
  for (const SDL_Rect& part : reach->parts) onCanvas.parts.push_back(ToCanvas(part));
  return onCanvas;
}

void SdlPainter::PaintImage(const Image& image, const PaintArea& area) {
  const Rect& rect = area.rect;
  // The scene's walk has cut the clip to the crop already; a picture painted otherwise is cut here.
  const std::optional<Rect> crop = image.Crop(rect);
  const Rect clip = crop ? area.clip.Intersection(area.toCanvas.Bounds(*crop)) : area.clip;
  // ClipTo also sets the clip that all the drawing below relies on, so it has to come first.
  if (rect.IsEmpty() || !ClipTo(clip)) return;

  const Brush brush{Projection(*viewport_, area.toCanvas), image.color() * area.tint,
                    image.material() == Material::Grayscale};
  // Half the shorter side is the most a corner can take: 40 on a rectangle of 100 by 50 becomes
  // 25. Negative corners become 0.
  const float corner = std::min({std::max(0.0f, image.corner()), rect.Width() / 2, rect.Height() / 2});
  const Sprite& sprite = image.sprite();
  if (!sprite) {
    // Without a sprite the rectangle is a plain panel, except that Fit has no picture to take its
    // proportions from and draws nothing.
    if (image.mode() != ImageMode::Fit) DrawPanel(rect, corner, brush);
  } else if (image.mode() == ImageMode::Fit) {
    DrawFitted(sprite, rect, image.alignment(), brush, image.turnsInSteps());
  } else if (image.mode() == ImageMode::Tiled) {
    // The clip is brought back into the node's own space, so that tiles out of sight can be
    // skipped.
    DrawTiled(sprite, rect, area.toCanvas.Inverse().Bounds(clip.Intersection(kCanvas)), brush);
  } else if (image.mode() == ImageMode::Stretch || corner == 0) {
    blitter_.Project(SpritePiece(sprite, rect.Size(), brush), rect, brush.projection);
  } else {
    DrawSliced(sprite, rect, corner, brush);
  }
}

// Gives the part of the canvas that the image surely covers with opaque pixels, so none is given
// in doubtful cases: another mode or material, a turn, or a raster that is not opaque. It fetches
// the same raster as the painting would, since opacity is known only from that.
std::optional<Rect> SdlPainter::Hides(const Image& image, const PaintArea& area) {
  const bool isWhole = image.mode() == ImageMode::Fit || image.mode() == ImageMode::Stretch;
  if (!viewport_ || !isWhole || image.material() != Material::Default) return std::nullopt;
  const std::optional<Rect> drawn =
      image.mode() == ImageMode::Fit ? Fitted(image.sprite(), area.rect, image.alignment()) : area.rect;
  if (!drawn || drawn->IsEmpty()) return std::nullopt;
  const Brush brush{Projection(*viewport_, area.toCanvas), image.color() * area.tint};
  const Piece& piece = SpritePiece(image.sprite(), drawn->Size(), brush);
  if (brush.projection.degrees != 0 || !piece.opaque) return std::nullopt;
  // A scaled picture's edge is blended with what lies under it; a copied one's is not.
  const Vec2 pieceSize{static_cast<float>(piece.width), static_cast<float>(piece.height)};
  // A copy needs an exact projection and a raster less than two pixels off the size it is drawn
  // at. Otherwise two canvas units are taken off each side.
  const bool isCopied =
      brush.projection.isExact && (drawn->Size() * brush.projection.scale - pieceSize).Length() < 2;
  const float edge = isCopied ? 0 : 2;
  const Rect bounds = area.toCanvas.Bounds(*drawn);
  return Rect{bounds.min + Vec2{edge, edge}, bounds.max - Vec2{edge, edge}};
}

void SdlPainter::PaintText(const Text& text, const PaintArea& area, std::optional<std::size_t> caret) {
  // An empty field still shows its caret.
  if (text.text().empty() && !caret) return;
  const TextStyle& style = text.style();
  const TextLayout& layout = typesetter_.Layout(text, area.rect.Size());

  Vec2 origin = area.rect.min;
  Rect clip = area.clip;
  if (caret && layout.overflows) {
    // A line that is longer than its field slides, to keep the caret in sight.
    const Rect mark = layout.CaretAt(*caret);
    // In a field 100 wide, a caret from 130 to 132 moves the text 32 to the left. One that starts
    // at -5 moves it 5 to the right.
    origin.x += std::max(-mark.min.x, 0.0f) - std::max(mark.max.x - area.rect.Width(), 0.0f);
    clip = clip.Intersection(area.toCanvas.Bounds(area.rect));
  }
  if (!ClipTo(clip)) return;

  const Brush brush{Projection(*viewport_, area.toCanvas), style.color * area.tint};
  for (const TextLayout::Run& run : layout.runs) DrawRun(run, origin + run.origin, style.gradient, brush);
  // Sprites within the text keep their own colours and take only the text's opacity and the area's
  // tint.
  const Brush untinted{brush.projection, area.tint * kWhite.WithAlpha(style.color.a)};
  for (const TextLayout::InlineSprite& sprite : layout.sprites) {
    DrawFitted(style.sprites.at(sprite.index), Moved(sprite.rect, origin), {0.5f, 0.5f}, untinted);
  }
  if (caret) DrawPanel(Moved(layout.CaretAt(*caret), origin), 0, brush);
}

bool SdlPainter::ClipTo(const Rect& onCanvas) {
  const Rect visible = onCanvas.Intersection(kCanvas);
  const SDL_Rect snapped = SnapToPixels(viewport_->CanvasToPixels().Bounds(visible));
  SDL_Rect clip{};
  // Kept before the region cuts it, so that DrawSliced makes the same choice whichever part of the
  // picture is being repainted.
  strokeClip_ = snapped;
  // On false the blitter's clip is left as it was, so the caller must not draw.
  if (visible.IsEmpty() || SDL_IntersectRect(&snapped, &region_, &clip) != SDL_TRUE) return false;
  blitter_.SetClip(clip);
  return true;
}

void SdlPainter::DrawPanel(const Rect& rect, float corner, const Brush& brush) {
  const Projection& projection = brush.projection;
  if (projection.degrees != 0) return DrawTurnedPanel(rect, corner, brush);

  const Rect pixels = projection.toPixels.Bounds(rect);
  if (pixels.IsEmpty()) return;
  SDL_Rect box = SnapToPixels(pixels);
  // A hairline must not vanish between two pixels.
  box.w = std::max(box.w, 1);
  box.h = std::max(box.h, 1);
  // At most half of each side, so that the corners do not overlap: 8 in a box of 21 by 10 becomes
  // 5. The last limit keeps the disc, twice as wide, within a bitmap.
  const int radius = std::min({WholePixels(corner * std::min(projection.scale.x, projection.scale.y)),
                               box.w / 2, box.h / 2, Bitmap::kMaxSide / 2});
  // Fill takes a finished colour, so the grey is worked out here, and the disc below is fetched
  // without asking for it again.
  const Color color = brush.grayscale ? Grayscale(brush.color) : brush.color;
  const int right = box.x + box.w - radius;
  const int bottom = box.y + box.h - radius;
  // The middle band spans the full width. Two narrower strips and four quarters of a disc complete
  // a rounded panel, without overlapping and so without blending twice.
  blitter_.Fill({box.x, box.y + radius, box.w, box.h - 2 * radius}, color);
  if (radius == 0) return;

  blitter_.Fill({box.x + radius, box.y, box.w - 2 * radius, radius}, color);
  blitter_.Fill({box.x + radius, bottom, box.w - 2 * radius, radius}, color);
  // One disc serves all panels of this radius, whatever their size. The key holds nothing else, so
  // the raster must depend on nothing else.
  const Piece& disc = blitter_.Get(CacheKey("disc", radius), color, false, [radius] {
    const Vec2 center{static_cast<float>(radius), static_cast<float>(radius)};
    return Bitmap::RoundedRectangle(2 * radius, 2 * radius, center, center * 2, center.x, {1, 0});
  });
  for (const int top : {0, radius}) {
    for (const int left : {0, radius}) {
      blitter_.Copy(disc, {left, top, radius, radius},
                    {left == 0 ? box.x : right, top == 0 ? box.y : bottom, radius, radius});
    }
  }
}

// Rasterised as it lies on the screen: a turned texture would be too coarse for the thin segments of a chart.
void SdlPainter::DrawTurnedPanel(const Rect& rect, float corner, const Brush& brush) {
  const Projection& projection = brush.projection;
  const Rect pixels = projection.toPixels.Bounds(rect);
  // Put as a negation so that a length that is not a number is refused along with one that is too
  // large.
  if (pixels.IsEmpty() || !(pixels.Size().Length() < Bitmap::kMaxSide)) return;

  // The extra pixel on each side leaves room for the smoothed edge.
  const SDL_Rect box = SnapToPixels({pixels.min - Vec2{1, 1}, pixels.max + Vec2{1, 1}});
  // Relative to the box, so that a panel moved by whole pixels finds the same raster again.
  const Vec2 center =
      ToSubpixels(pixels.Center() - Vec2{static_cast<float>(box.x), static_cast<float>(box.y)});
  const Vec2 size = ToSubpixels(rect.Size() * projection.scale);
  const float radius = ToSubpixels(corner * std::min(projection.scale.x, projection.scale.y));
  // The node's x axis on the screen, brought to length 1, since the size already holds the scale.
  const Vec2 axis = projection.toPixels.xAxis * (1 / projection.scale.x);
  const Piece& piece =
      blitter_.Get(CacheKey("panel", box.w, box.h, center, size, radius, axis), brush.color, brush.grayscale,
                   [&] { return Bitmap::RoundedRectangle(box.w, box.h, center, size, radius, axis); });
  blitter_.Copy(piece, {0, 0, box.w, box.h}, box);
}

std::optional<Rect> SdlPainter::Fitted(const Sprite& sprite, const Rect& rect, Vec2 alignment) {
  const std::optional<Vec2> natural = sprites_.SizeOf(sprite);
  if (!natural) return std::nullopt;
  // The tighter side decides: 200 by 100 in a square of 100 becomes 100 by 50. An alignment of 0.5
  // then leaves 25 below and above.
  const Vec2 size = *natural * std::min(rect.Width() / natural->x, rect.Height() / natural->y);
  const Vec2 corner = rect.min + (rect.Size() - size) * alignment;
  return Rect{corner, corner + size};
}

void SdlPainter::DrawFitted(const Sprite& sprite, const Rect& rect, Vec2 alignment, const Brush& brush,
                            bool turnsInSteps) {
  const std::optional<Rect> fitted = Fitted(sprite, rect, alignment);
  if (!fitted) return;
  const Projection& projection = brush.projection;
  const int width = RasterSide(fitted->Width() * projection.density);
  const int height = RasterSide(fitted->Height() * projection.density);
  // Turned as it stands, but for the turn, and small enough that each of its turns is worth keeping.
  const bool isTurnedCopy = turnsInSteps && projection.degrees != 0 && projection.flip == SDL_FLIP_NONE &&
                            std::abs(projection.scale.x / projection.density - 1) < kTolerance &&
                            std::abs(projection.scale.y / projection.density - 1) < kTolerance &&
                            std::max(width, height) <= kLargestTurnedInSteps;
  if (!isTurnedCopy) {
    blitter_.Project(SpritePiece(sprite, fitted->Size(), brush), *fitted, projection);
    return;
  }
  const float step = std::round(projection.degrees / kTurnStepDegrees);
  // Adding 360 before the remainder keeps the result from 0 up to 360. A turn of -4 becomes 357,
  // and -1 comes out as 0, sharing the upright raster's key.
  const float degrees = std::fmod(step * kTurnStepDegrees + 360, 360);
  const Piece& piece =
      blitter_.Get(CacheKey("turned", sprite.name, width, height, degrees), brush.color, brush.grayscale,
                   [&] { return sprites_.RasteriseTurned(sprite, width, height, degrees); });
  // Placed by its centre, about which it turns, using the raster's own size, which need not be
  // that of the upright picture.
  const Vec2 center = projection.toPixels(fitted->Center());
  const SDL_Rect place{WholePixels(center.x - static_cast<float>(piece.width) / 2),
                       WholePixels(center.y - static_cast<float>(piece.height) / 2), piece.width,
                       piece.height};
  blitter_.Copy(piece, {0, 0, piece.width, piece.height}, place);
}

void SdlPainter::DrawTiled(const Sprite& sprite, const Rect& rect, const Rect& visible, const Brush& brush) {
  const std::optional<Vec2> natural = sprites_.SizeOf(sprite);
  if (!natural) return;
  const Piece& tile = SpritePiece(sprite, *natural * (rect.Height() / natural->y), brush);
  // A whole number of pixels, so that every tile is a plain copy.
  const Vec2 size = Vec2{static_cast<float>(tile.width), static_cast<float>(tile.height)} *
                    std::max(1 / brush.projection.density, rect.Height() / static_cast<float>(tile.height));
  // Only tiles in sight are drawn. With tiles 40 wide and a view from 90 to 130, first is 2 and
  // end is 4, so tiles 2 and 3 are copied.
  const int first = WholePixels(std::floor((visible.min.x - rect.min.x) / size.x));
  const int end = WholePixels(std::ceil((visible.max.x - rect.min.x) / size.x));
  for (int index = first; index < end; ++index) {
    // Tiles hang from the top edge, as y points up here.
    const Vec2 corner{rect.min.x + static_cast<float>(index) * size.x, rect.max.y - size.y};
    blitter_.ProjectPart(tile, {0, 0, tile.width, tile.height}, {corner, corner + size}, brush.projection);
  }
}

void SdlPainter::DrawSliced(const Sprite& sprite, const Rect& rect, float corner, const Brush& brush) {
  const Projection& projection = brush.projection;
  const float density = projection.density;
  // At least one pixel, and small enough that three of them fit a bitmap.
  const int third = std::clamp(WholePixels(corner * density), 1, Bitmap::kMaxSide / 3);
  // The division undoes the density that SpritePiece multiplies by, so the raster comes out three
  // thirds wide and high.
  const Piece& piece = SpritePiece(sprite, Vec2{3, 3} * (static_cast<float>(third) / density), brush);
  const std::array columns{rect.min.x, rect.min.x + corner, rect.max.x - corner, rect.max.x};
  // From the top down, as the raster's rows run. In canvas space the next row is therefore the
  // lower edge of a cell.
  const std::array rows{rect.max.y, rect.max.y - corner, rect.min.y + corner, rect.min.y};
  const auto cell = [&](int row, int column) {
    return Rect{{columns.at(column), rows.at(row + 1)}, {columns.at(column + 1), rows.at(row)}};
  };
  const auto source = [third](int row, int column) {
    return SDL_Rect{column * third, row * third, third, third};
  };
  // An exact and unflipped picture can be put together once and then copied whole.
  if (blitter_.ComposesScaledCopies() && projection.isExact && projection.flip == SDL_FLIP_NONE) {
    std::vector<Blitter::Cell> cells;
    for (int row = 0; row < 3; ++row) {
      for (int column = 0; column < 3; ++column)
        cells.push_back({source(row, column), SnapToPixels(projection.toPixels.Bounds(cell(row, column)))});
    }
    const SDL_Rect whole = Blitter::Bounds(cells);
    SDL_Rect inside{};
    // A picture that its own clip cuts is drawn as it always was, since its scaled cells would come out
    // otherwise than the composed ones.
    if (SDL_IntersectRect(&whole, &strokeClip_, &inside) == SDL_TRUE && SDL_RectEquals(&inside, &whole)) {
      // Cells 0, 4 and 8 lie on the diagonal, so between them they give the three column widths
      // and the three row heights. With the name and the third, these fix the composed picture.
      const std::array sides{cells.at(0).to.w, cells.at(4).to.w, cells.at(8).to.w,
                             cells.at(0).to.h, cells.at(4).to.h, cells.at(8).to.h};
      const std::string key = CacheKey("sliced", sprite.name, third, sides);
      blitter_.Copy(blitter_.Composed(key, brush.color, brush.grayscale, piece, cells),
                    {0, 0, whole.w, whole.h}, whole);
      return;
    }
  }
  // Otherwise each cell is projected by itself: the edges stretch one way, the middle both ways,
  // and the corners keep their proportions.
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column)
      blitter_.ProjectPart(piece, source(row, column), cell(row, column), projection);
  }
}

void SdlPainter::DrawRun(const TextLayout::Run& run, Vec2 origin, const std::optional<Gradient>& gradient,
                         const Brush& brush) {
  const float pixelSize = std::min(run.size * brush.projection.density, kLargestFontPixels);
  // Plain text gets a white pair, so that its key has the same form as that of shaded text. The
  // rows are then left as rendered.
  const Gradient shading = gradient.value_or(Gradient{kWhite, kWhite});
  const Piece& piece =
      blitter_.Get(CacheKey("text", run.typeface, pixelSize, shading, run.utf8), brush.color, false, [&] {
        Bitmap bitmap = run.typeface->Render(run.utf8, pixelSize);
        for (int y = 0; gradient && y < bitmap.height(); ++y) {
          // Row 0 is the top and takes the gradient at 1. Of 100 rows, row 25 takes it at 0.75.
          bitmap.MultiplyRow(
              y, gradient->Evaluate(1 - static_cast<float>(y) / static_cast<float>(bitmap.height())));
        }
        return bitmap;
      });
  // Leads from raster pixels back to the node's units, and makes up for a font size that was
  // capped.
  const float unitsPerPixel = run.size / pixelSize;
  const Vec2 size = Vec2{static_cast<float>(piece.width), static_cast<float>(piece.height)} * unitsPerPixel;
  // The origin lies on the baseline, and the raster's top is as many rows above it as BaselineRow
  // says.
  const float top = origin.y + static_cast<float>(Typeface::BaselineRow(pixelSize)) * unitsPerPixel;
  blitter_.Project(piece, {{origin.x, top - size.y}, {origin.x + size.x, top}}, brush.projection);
}

const Piece& SdlPainter::SpritePiece(const Sprite& sprite, Vec2 size, const Brush& brush) {
  // Sized by the density and not by the exact scale, so a node that grows a little keeps its key
  // and its raster.
  const int width = RasterSide(size.x * brush.projection.density);
  const int height = RasterSide(size.y * brush.projection.density);
  return blitter_.Get(CacheKey("sprite", sprite.name, width, height), brush.color, brush.grayscale,
                      [&] { return sprites_.Rasterise(sprite, width, height); });
}
