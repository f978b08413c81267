// Draws the engine's frames on an SDL renderer, accelerated or not.
#pragma once

#include "platform/desktop/blitter.h"
#include "platform/desktop/sprite_library.h"
#include "platform/desktop/typesetter.h"
#include "platform/engine/runtime.h"

class SdlPainter : private Painter {
 public:
  SdlPainter(SDL_Renderer& renderer, const Host& host);

  // The whole frame, letterboxed into the renderer's output. The caller presents it.
  void Draw(Runtime& runtime);
  // For a renderer that has lost its textures.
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
  // False when nothing is left to draw on.
  bool ClipTo(const Rect& onCanvas);

  void DrawPanel(const Rect& rect, float corner, const Brush& brush);
  void DrawTurnedPanel(const Rect& rect, float corner, const Brush& brush);
  void DrawFitted(const Sprite& sprite, const Rect& rect, Vec2 alignment, const Brush& brush);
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
};
