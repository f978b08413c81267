/*
 * Checks a screen in two passes that add to one list of findings. The first walks the shown nodes
 * and tests each for a repeated path, its texts, its sprites and its size as a target. The second
 * has the runtime paint into a listener, which learns from the order of painting what lands on
 * what, so overlaps come last in the list.
 */
#include "drive/audit.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "drive/player.h"

namespace {

// In canvas units.
constexpr long kLeastTargetSide = 110;
constexpr long kLeastTextSize = 30;
constexpr float kHarmlessOverlap = 2;
// An image this opaque starts a new layer, as a dialog's dimmed backdrop does. A fainter text is fading.
constexpr float kCoveringAlpha = 0.3f;

// Listens to a frame being painted, and notes each text that lands on an earlier one with no image between.
class OverlapFinder : public Painter {
 public:
  OverlapFinder(Typesetter& typesetter, std::vector<Finding>& findings)
      : typesetter_(typesetter), findings_(findings) {}

  void PaintImage(const Image& image, const PaintArea& area) override {
    // An image in Fit mode without a sprite hides nothing. In any other mode it counts as a cover
    // even without one.
    const bool isBlank = image.mode() == ImageMode::Fit && !image.sprite();
    if (isBlank || image.color().a * area.tint.a < kCoveringAlpha) return;
    const Rect cover = area.toCanvas.Bounds(area.rect).Intersection(area.clip);
    // Only texts painted so far are in the list, so an image never covers a text that comes after
    // it.
    for (Ink& ink : inks_) {
      if (!ink.bounds.Intersection(cover).IsEmpty()) ink.covers.push_back(cover);
    }
  }

  void PaintText(const Text& text, const PaintArea& area, std::optional<std::size_t> /*caret*/) override {
    if (area.tint.a < kCoveringAlpha) return;
    // A set, because several parts of this text may land on the same earlier one, which is then
    // reported once.
    std::set<std::string> overlapped;
    for (const Rect& part : typesetter_.Layout(text, area.rect.Size()).InkBounds()) {
      const Rect bounds =
          area.toCanvas.Bounds({part.min + area.rect.min, part.max + area.rect.min}).Intersection(area.clip);
      for (const Ink& ink : inks_) {
        // The same words twice are a text and its shadow.
        if (ink.text->text() != text.text() && ink.ShowsIn(bounds))
          overlapped.insert(ink.text->node().Path());
      }
      // The next parts of this text meet this entry too, but their words are the same, so a text
      // never overlaps itself.
      inks_.push_back({&text, bounds, {}});
    }
    for (const std::string& path : overlapped) findings_.push_back({"overlap", text.node().Path(), path});
  }

 private:
  struct Ink {
    // An overlap of 40 by 2 is let pass and one of 40 by 3 is not. A cover hides the overlap only
    // if it contains its centre.
    bool ShowsIn(const Rect& area) const {
      const Rect shared = bounds.Intersection(area);
      if (shared.Width() <= kHarmlessOverlap || shared.Height() <= kHarmlessOverlap) return false;
      return std::none_of(covers.begin(), covers.end(),
                          [&shared](const Rect& cover) { return cover.Contains(shared.Center()); });
    }

    const Text* text = nullptr;
    Rect bounds;
    std::vector<Rect> covers;
  };

  Typesetter& typesetter_;
  std::vector<Finding>& findings_;
  std::vector<Ink> inks_;
};

void AuditNode(const Node& node, SdlPainter& painter, std::vector<Finding>& findings) {
  std::vector<Sprite> sprites;
  if (const auto* image = node.Get<Image>()) sprites.push_back(image->sprite());
  if (const auto* text = node.Get<Text>()) {
    sprites.insert(sprites.end(), text->style().sprites.begin(), text->style().sprites.end());
    const TextLayout& layout = painter.typesetter().Layout(*text, node.Size());
    if (layout.overflows) findings.push_back({"overflow", node.Path(), text->text()});
    // Rounded first, so a size of 29.5 passes as 30 and 29.4 is small.
    const auto isSmall = [](const TextLayout::Run& run) { return std::lround(run.size) < kLeastTextSize; };
    if (std::ranges::any_of(layout.runs, isSmall))
      findings.push_back({"smallText", node.Path(), text->text()});
  }
  for (const Sprite& sprite : sprites) {
    if (sprite && !painter.sprites().SizeOf(sprite))
      findings.push_back({"missingSprite", node.Path(), sprite.name});
  }
  const long width = std::lround(node.Size().x);
  const long height = std::lround(node.Size().y);
  // The shorter side decides: 200 x 100 is reported, 110 x 110 is not.
  if (ControlOn(node) != nullptr && std::min(width, height) < kLeastTargetSide) {
    findings.push_back({"smallControl", node.Path(), std::to_string(width) + " x " + std::to_string(height)});
  }
}

}  // namespace

std::vector<Finding> AuditScreen(Runtime& runtime, SdlPainter& painter) {
  std::vector<Finding> findings;
  std::multiset<std::string> paths;
  for (const Node* node : runtime.ShownNodes()) {
    if (node->parent() == nullptr) continue;
    const std::string& path = *paths.insert(node->Path());
    // Tests for exactly 2, so that a path shared by three nodes is reported once, at the second.
    if (paths.count(path) == 2) findings.push_back({"duplicatePath", path, ""});
    AuditNode(*node, painter, findings);
  }
  OverlapFinder overlaps(painter.typesetter(), findings);
  runtime.Paint(overlaps);
  return findings;
}
