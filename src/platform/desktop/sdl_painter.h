// Draws the engine's frames on an SDL renderer, accelerated or not.
#pragma once

#include <vector>

#include "platform/desktop/blitter.h"
#include "platform/desktop/sprite_library.h"
#include "platform/desktop/typesetter.h"
#include "platform/engine/runtime.h"

class SdlPainter : private Painter {
 public:
  // `surface`, if any, is what a software renderer draws on.
  SdlPainter(SDL_Renderer& renderer, const Host& host, SDL_Surface* surface = nullptr);

  // What has changed since the last drawing, letterboxed into the renderer's output, which must still hold
  // that drawing. The caller presents it.
  void Draw(Runtime& runtime);
  // The whole frame.
  void DrawWhole(Runtime& runtime);
  // The parts of the output that the last drawing changed.
  const std::vector<SDL_Rect>& Changed() const { return changed_; }
  // For a renderer that has lost its textures, and with them the picture.
  void ForgetTextures();

  SpriteLibrary& sprites() { return sprites_; }
  Typesetter& typesetter() { return typesetter_; }

 private:
  // How one image or text is being drawn.
  struct Brush {
    Projection projection;
    Color color;
    bool grayscale = false;
  };

  void PaintImage(const Image& image, const PaintArea& area) override;
  void PaintText(const Text& text, const PaintArea& area, std::optional<std::size_t> caret) override;
  std::optional<Rect> Hides(const Image& image, const PaintArea& area) override;
  Rect BeginRegion(const Rect& region, const Rect& paintedOver) override;
  Backdrop BeginBackdrop() override;
  void EndBackdrop() override;
  Rect BeginRegionFromBackdrop(const Rect& region) override;
  // Sets the part of the output that is painted afresh: whole pixels around the region, on the canvas.
  void SetRegion(const Rect& region);
  // The part of the output that has to be cleared, but for what lies wholly inside the rectangle.
  void ClearAround(const SDL_Rect& part, const Rect& paintedOver);
  void StartMeasuring(bool draws) override;
  std::optional<PaintReach> StopMeasuring() override;
  Rect ToCanvas(const SDL_Rect& pixels) const;
  // False when nothing is left to draw on.
  bool ClipTo(const Rect& onCanvas);

  void DrawPanel(const Rect& rect, float corner, const Brush& brush);
  void DrawTurnedPanel(const Rect& rect, float corner, const Brush& brush);
  void DrawFitted(const Sprite& sprite, const Rect& rect, Vec2 alignment, const Brush& brush,
                  bool turnsInSteps = false);
  // Where a fitted picture lands in its rectangle.
  std::optional<Rect> Fitted(const Sprite& sprite, const Rect& rect, Vec2 alignment);
  void DrawTiled(const Sprite& sprite, const Rect& rect, const Rect& visible, const Brush& brush);
  void DrawSliced(const Sprite& sprite, const Rect& rect, float corner, const Brush& brush);
  void DrawRun(const TextLayout::Run& run, Vec2 origin, const std::optional<Gradient>& gradient,
               const Brush& brush);
  const Piece& SpritePiece(const Sprite& sprite, Vec2 size, const Brush& brush);

  SDL_Renderer& renderer_;
  SpriteLibrary sprites_;
  Typesetter typesetter_;
  Blitter blitter_;
  std::optional<Viewport> viewport_;
  PaintMemory memory_;
  SDL_Rect output_{};
  // The part of the output that is being painted afresh.
  SDL_Rect region_{};
  // Where the stroke being painted may draw, whatever the region.
  SDL_Rect strokeClip_{};
  std::vector<SDL_Rect> changed_;
  // A software renderer's copy of the output, in its format, with all but the overlays.
  SdlOwned<SDL_Texture> backdrop_;
  bool isOnBackdrop_ = false;
};
