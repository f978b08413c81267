// How the engine hands a frame to the host: back to front, in canvas units.
#pragma once

#include <optional>

#include "platform/engine/graphics.h"

struct PaintArea {
  // In the node's own space.
  Rect rect;
  Affine toCanvas;
  // On the canvas.
  Rect clip;
  // Multiplies everything drawn, inline sprites too: group opacity, and a control's pressed or faded look.
  Color tint;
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
};
