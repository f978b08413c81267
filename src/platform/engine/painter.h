// How the engine hands a frame to the host: back to front, in canvas units.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "platform/engine/graphics.h"

struct PaintArea {
  bool operator==(const PaintArea&) const = default;

  // In the node's own space.
  Rect rect;
  Affine toCanvas;
  // On the canvas.
  Rect clip;
  // Multiplies everything drawn, inline sprites too: group opacity, and a control's pressed or faded look.
  Color tint;
};

// What a component's strokes changed on the canvas.
struct PaintReach {
  Rect rect;
  // Far apart pieces of it, such as particles, when it is cheaper to paint those again than all of it.
  std::vector<Rect> parts = {};
  // They come out otherwise when the edge of a region cuts them, as some scaled copies do: a region that
  // meets them takes all of them.
  bool isIndivisible = false;
};

class Painter {
 public:
  virtual ~Painter() = default;

  virtual void PaintImage(const Image& image, const PaintArea& area) = 0;
  // `caret` is a byte offset into the text, for the label of the input field that has the keyboard.
  virtual void PaintText(const Text& text, const PaintArea& area, std::optional<std::size_t> caret) = 0;
  // The part of the canvas that this picture, drawn here, leaves nothing of, when the painter can tell. Only
  // the painter knows which pictures are opaque.
  virtual std::optional<Rect> Hides(const Image& /*image*/, const PaintArea& /*area*/) {
    return std::nullopt;
  }

  // Before a part of the canvas is painted afresh: the painter clears it, but for what an opaque picture
  // will paint over, and paints only inside it until the next region. Gives the part that it will paint,
  // which may be larger: whole pixels, say.
  virtual Rect BeginRegion(const Rect& region, const Rect& /*paintedOver*/) { return region; }
  // What the painter keeps of what lies under the overlays, such as particles, so that where only they move
  // it need not paint all that again.
  enum class Backdrop {
    None,
    // Holds nothing yet.
    New,
    // As it was last painted.
    Kept,
  };
  // Until EndBackdrop, the painter paints its backdrop instead of the screen, where it can.
  virtual Backdrop BeginBackdrop() { return Backdrop::None; }
  virtual void EndBackdrop() {}
  // As BeginRegion, but the region shows the backdrop.
  virtual Rect BeginRegionFromBackdrop(const Rect& region) { return region; }
  // Between these two the painter notes where its strokes land, with the edges that its filtering blurs.
  // Unless `draws`, it only notes them.
  virtual void StartMeasuring(bool /*draws*/) {}
  // What the strokes since StartMeasuring changed, or none when the painter cannot tell.
  virtual std::optional<PaintReach> StopMeasuring() { return std::nullopt; }
};

// What one picture of the scene showed when it was last painted, so that the next paint of it redraws only
// what has changed since.
class PaintMemory {
 public:
  // The next paint redraws everything: for a picture that was lost, or drawn over by something else.
  void Forget() { isBlank_ = true; }

 private:
  friend class SceneGraph;

  // One component, as it was painted.
  struct Stroke {
    const Component* component;
    std::uint64_t look;
    PaintArea area;
    std::optional<std::size_t> caret;
    // Under an opaque picture, and so not drawn.
    bool hidden = false;
    // Painted over the backdrop, where the painter keeps one.
    bool isOverlay = false;
    // What its drawing changed. Empty for one that is hidden.
    PaintReach reach = {};
    // Its clip as the walk found it, before a cover cut it.
    Rect walkedClip = {};
    // Where it stood among the strokes last painted, when the walk found it there.
    std::size_t slot = std::numeric_limits<std::size_t>::max();
  };
  // One node as the last walk of the scene found it, with all under it.
  struct Walked {
    const Node* node;
    // What its parent handed down.
    PaintArea inherited;
    Rect bounds;
    // Where its own strokes and covers begin; those of the nodes under it follow.
    std::size_t firstStroke;
    std::size_t firstCover;
    // Past the last node under it.
    std::size_t end;
  };
  // A large opaque picture of a node, which hides what was drawn before it.
  struct Cover {
    std::size_t drawnAs;
    Rect rect;
  };

  std::vector<Stroke> strokes_;
  std::vector<Walked> walked_;
  std::vector<Cover> covers_;
  // The scene, and its revision, when it was walked.
  std::uint64_t walkedScene_ = 0;
  std::uint64_t walkedAt_ = 0;
  bool isBlank_ = true;
  // The painter's backdrop holds all but the overlays, as last painted.
  bool hasBackdrop_ = false;
};
