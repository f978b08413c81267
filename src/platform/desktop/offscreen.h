// Draws frames into memory with the software renderer: for screenshots, tests and benchmarks.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/desktop/sdl_painter.h"

class Offscreen {
 public:
  explicit Offscreen(const Host& host, int width = 540, int height = 960,
                     Uint32 format = SDL_PIXELFORMAT_RGB888);

  // Only what has changed since the last drawing.
  void Draw(Runtime& runtime);
  void DrawWhole(Runtime& runtime);
  // What was drawn last, at a point of the canvas.
  Pixel At(Vec2 point) const;
  // Every pixel of what was drawn last, row by row from the top, in the surface's own format, whatever its
  // size.
  std::vector<std::uint32_t> Pixels() const;
  // Throws std::runtime_error when the file cannot be written.
  void SavePng(const std::filesystem::path& file) const;

  SdlPainter& painter() { return painter_; }

 private:
  // The pixel's bytes as they lie in the surface.
  std::uint32_t Raw(int x, int y) const;

  SdlOwned<SDL_Surface> surface_;
  SdlOwned<SDL_Renderer> renderer_;
  SdlPainter painter_;
};
