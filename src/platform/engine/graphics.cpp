/*
 * Keeps the looks of images, texts and opacity groups, and decides when they need drawing again.
 * The setters go through Change, and only a value that differs leads to a paint request. When a
 * node is painted, PaintSelf first drops what could not be seen and hands the rest to the Painter,
 * which reads the component's state.
 */
#include "platform/engine/graphics.h"

#include "platform/engine/internal/launch.h"

namespace {

// True when the value is new.
template <class T, class Value>
bool Change(T& field, Value&& value) {
  // Compared before the forward, so an equal value is not moved from and the field keeps its own
  // storage.
  if (field == value) return false;
  field = std::forward<Value>(value);
  return true;
}

// The style comes in by value, so the caller's stays as it was and calls can be chained. The
// member pointer names the one field to replace.
template <class T>
TextStyle With(TextStyle style, T TextStyle::*field, T value) {
  style.*field = std::move(value);
  return style;
}

bool IsClippedAway(const PaintArea& area) {
  // The clip is in canvas space, so the rectangle is taken there first. For a turned node this is
  // the box around it, which may overlap the clip when the shape itself does not. Merely touching
  // an edge counts as outside.
  const Rect bounds = area.toCanvas.Bounds(area.rect);
  return bounds.max.x <= area.clip.min.x || bounds.min.x >= area.clip.max.x ||
         bounds.max.y <= area.clip.min.y || bounds.min.y >= area.clip.max.y;
}

}  // namespace

// --- Image ---

Image::Image(Sprite sprite, ImageMode mode, float corner)
    : sprite_(std::move(sprite)), mode_(mode), corner_(corner) {}

// Sliced and not the default Fit, which draws nothing without a sprite.
Image::Image(Color color, float corner) : color_(color), mode_(ImageMode::Sliced), corner_(corner) {}

void Image::SetSprite(const Sprite& sprite) {
  if (Change(sprite_, sprite)) RequestPaint();
}

void Image::SetColor(Color color) {
  if (Change(color_, color)) RequestPaint();
}

void Image::SetMode(ImageMode mode) {
  if (Change(mode_, mode)) RequestPaint();
}

void Image::SetCorner(float corner) {
  if (Change(corner_, corner)) RequestPaint();
}

void Image::SetFill(float fill) {
  // Clamped before the comparison, so going from 1 to 1.5 asks for nothing. Only the part given by
  // Crop changes, hence the lighter request.
  if (Change(fill_, Clamp01(fill))) RequestPaintOfSameLook();
}

// A tiled picture is cut at the whole rectangle, where its last repeat may stick out. A filled one
// loses its right side: x from 100 to 300 with a fill of 0.25 ends at 150. The other modes, and a
// full fill, need no cut.
std::optional<Rect> Image::Crop(Rect rect) const {
  if (mode_ == ImageMode::Tiled) return rect;
  if (mode_ != ImageMode::Filled || fill_ == 1) return std::nullopt;
  rect.max.x = Lerp(rect.min.x, rect.max.x, fill_);
  return rect;
}

void Image::SetAlignment(Vec2 alignment) {
  if (Change(alignment_, alignment)) RequestPaint();
}

void Image::SetMaterial(Material material) {
  if (Change(material_, material)) RequestPaint();
}

void Image::SetTurnsInSteps(bool turnsInSteps) {
  if (Change(turnsInSteps_, turnsInSteps)) RequestPaint();
}

void Image::PaintSelf(Painter& painter, const PaintArea& area) const {
  // The cheap tests come first, so a blank image skips the work of mapping its corners to the
  // canvas.
  const bool isBlank = color_.a <= 0 || (mode_ == ImageMode::Fit && !sprite_) || area.rect.IsEmpty();
  if (!isBlank && !IsClippedAway(area)) painter.PaintImage(*this, area);
}

// --- Text ---

TextStyle TextStyle::Sized(float newSize) const { return With(*this, &TextStyle::size, newSize); }

TextStyle TextStyle::Colored(Color newColor) const { return With(*this, &TextStyle::color, newColor); }

TextStyle TextStyle::Centered() const { return With(*this, &TextStyle::align, Align::Center); }

TextStyle TextStyle::RightAligned() const { return With(*this, &TextStyle::align, Align::Right); }

TextStyle TextStyle::AtTop() const { return With(*this, &TextStyle::verticalAlign, VerticalAlign::Top); }

TextStyle TextStyle::OneLine() const { return With(*this, &TextStyle::wraps, false); }

// Builds on OneLine, because shortening applies to a single line.
TextStyle TextStyle::Shortened() const { return With(OneLine(), &TextStyle::shortens, true); }

TextStyle TextStyle::Plain() const { return With(*this, &TextStyle::rich, false); }

TextStyle TextStyle::WithSprites(std::vector<Sprite> newSprites) const {
  return With(*this, &TextStyle::sprites, std::move(newSprites));
}

Text::Text(TextStyle style, std::string text) : style_(std::move(style)), text_(std::move(text)) {}

void Text::SetText(std::string text) {
  // The text is taken by value and moved in, so a new string is not copied a second time.
  if (Change(text_, std::move(text))) RequestPaint();
}

void Text::SetStyle(TextStyle style) {
  if (Change(style_, std::move(style))) RequestPaint();
}

void Text::SetColor(Color color) {
  // Touches one field of the style, so the other fields need not be compared or copied.
  if (Change(style_.color, color)) RequestPaint();
}

void Text::SetFontSize(float size) {
  if (Change(style_.size, size)) RequestPaint();
}

void Text::SetFont(const Font& font) {
  if (Change(style_.font, font)) RequestPaint();
}

void Text::PaintSelf(Painter& painter, const PaintArea& area) const {
  if (style_.color.a <= 0 || IsClippedAway(area)) return;
  // An empty text is still painted while it holds the caret, so that an empty input field shows
  // where typing goes.
  const std::optional<std::size_t> caret = Launch::Current().input.CaretIn(*this);
  if (!text_.empty() || caret) painter.PaintText(*this, area, caret);
}

// --- OpacityGroup ---

void OpacityGroup::SetAlpha(float alpha) {
  // Clamped first, so values beyond either end count as that end and repeating them asks for no
  // redraw.
  if (Change(alpha_, Clamp01(alpha))) RequestPaint();
}
