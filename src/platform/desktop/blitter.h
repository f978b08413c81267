// Puts rectangles and cached bitmaps on an SDL renderer. The software renderer is quick only at plain fills
// and at copies without tint or scaling, so a texture is made for each colour and size in which it is wanted.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/desktop/bitmap.h"
#include "platform/desktop/cache.h"
#include "platform/desktop/projection.h"
#include "platform/desktop/solid_blend.h"

// A bitmap on the renderer.
struct Piece {
  std::size_t Bytes() const { return static_cast<std::size_t>(width) * height * sizeof(Pixel); }

  SdlOwned<SDL_Texture> texture;
  int width = 0;
  int height = 0;
  // No pixel inside the border lets anything show through.
  bool opaque = false;
};

class Blitter {
 public:
  // `surface`, if any, is what a software renderer draws on; one drawing in a window finds its own.
  explicit Blitter(SDL_Renderer& renderer, SDL_Surface* surface = nullptr);

  // Forgets every piece, and sizes the caches for a canvas of that many pixels.
  void Reset(std::size_t canvasPixels);
  // The bitmap that `key` names, multiplied by the colour. `draw` runs once for the plain bitmap and once for
  // all its other colours. The reference holds until the next call.
  const Piece& Get(const std::string& key, Color color, bool grayscale, const std::function<Bitmap()>& draw);

  // Where a piece's texels land on the output.
  struct Cell {
    SDL_Rect from;
    SDL_Rect to;
  };
  static SDL_Rect Bounds(const std::vector<Cell>& cells);
  // The software renderer scales a copy that a clip cuts otherwise than a whole one. A picture made of
  // scaled cells is better composed once, as it lands on the output, and then copied.
  bool ComposesScaledCopies() const { return isSoftware_; }
  // The cells of `source` as they land, moved to the corner of their bounds, as one piece that a plain copy
  // puts where they would be. `key` names the source and the cells' sizes.
  const Piece& Composed(const std::string& key, Color color, bool grayscale, const Piece& source,
                        const std::vector<Cell>& cells);

  void Clear(Color color);
  // Until StopMeasuring, notes the pixels that each stroke changes, and draws it only if `draws`.
  void StartMeasuring(bool draws);
  struct Reach {
    // Within the clip.
    SDL_Rect pixels;
    // Those of each stroke, when they are few.
    std::vector<SDL_Rect> parts;
    // Some stroke would come out otherwise if a smaller clip cut it.
    bool isIndivisible = false;
  };
  // What the strokes since StartMeasuring changed, or none.
  std::optional<Reach> StopMeasuring();
  void SetClip(const SDL_Rect& clip);
  // The surface that the software renderer draws on now, if it can be reached.
  SDL_Surface* Target() const;
  void Fill(const SDL_Rect& area, Color color);
  void Copy(const Piece& piece, SDL_Rect part, const SDL_Rect& area, SDL_RendererFlip flip = SDL_FLIP_NONE);
  // The whole piece over a rectangle of a node's space, with smooth edges when it is scaled or turned.
  void Project(const Piece& piece, const Rect& rect, const Projection& projection);
  // With hard edges, for parts that must join without a seam.
  void ProjectPart(const Piece& piece, SDL_Rect part, const Rect& rect, const Projection& projection);

 private:
  Piece Upload(const Bitmap& bitmap);
  // Notes a stroke's pixels, and `blur` more around them, while measuring; false when it is not to be drawn.
  bool Note(const SDL_Rect& area, bool isIndivisible, int blur);
  bool IsCutOtherwise(bool isScaledUpright, SDL_RendererFlip flip) const;
  // Lays an opaque colour straight on the target; false if that cannot be done.
  bool FillOnTarget(const SDL_Rect& area, Pixel pixel);
  // Lays a translucent colour straight on the target; false if that cannot be done.
  bool BlendOnTarget(const SDL_Rect& area, Pixel pixel);
  // Lays a faded, unscaled copy straight on the target; false if that cannot be done.
  bool FadeOnTarget(const Piece& piece, const SDL_Rect& texels, const SDL_Rect& area, Uint8 alpha);
  void CopyTransformed(const Piece& piece, const SDL_Rect& texels, Vec2 center, Vec2 size,
                       const Projection& projection);

  SDL_Renderer& renderer_;
  SDL_Surface* surface_ = nullptr;
  bool isSoftware_ = false;
  // The dims use a colour or two.
  std::vector<SolidBlend> blends_;
  SDL_Rect clip_{};
  bool isMeasuring_ = false;
  bool draws_ = true;
  std::optional<Reach> reach_;
  Cache<Bitmap> untinted_{0};
  Cache<Piece> pieces_{0};
};
