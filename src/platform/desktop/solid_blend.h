// A translucent colour laid over a surface as the software renderer lays it, a table look-up a byte instead
// of a blend a pixel. The dims under dialogs cover the whole screen, and blended there cost a frame dearly.
#pragma once

#include <SDL.h>

#include <array>
#include <optional>

class SolidBlend {
 public:
  // The tables are read off the software renderer's own blend of every byte value, so the result is its
  // result. None for surfaces of other than four bytes a pixel, or if the renderer fails.
  static std::optional<SolidBlend> Of(Uint32 format, SDL_Color color);

  bool IsFor(Uint32 format, SDL_Color color) const;
  // `area` is clipped to the surface.
  void Over(SDL_Surface& surface, SDL_Rect area) const;

 private:
  // The bytes of `count` pixels from `byte` on, each through its table.
  void Look(Uint8* byte, int count) const;

  Uint32 format_ = 0;
  SDL_Color color_{};
  // What each byte of a pixel becomes, by the byte's place in the pixel.
  std::array<std::array<Uint8, 256>, 4> bytes_{};
  // When each table is a byte v becoming v * scale / 255 + offset, with the division rounded down, as a
  // blend's are: then four pixels at a time are worked out instead of looked up.
  bool isLinear_ = false;
  std::array<Uint8, 4> scales_{};
  std::array<Uint8, 4> offsets_{};
};
