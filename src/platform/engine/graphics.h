// What a node can look like: images, texts, group opacity and particles.
// A setter that changes nothing asks for no redraw.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/geometry.h"

// A picture by name: "jobs/cashier" is art/jobs/cashier.svg of the content. The empty name is no picture.
struct Sprite {
  Sprite() = default;
  Sprite(const char* name) : name(name) {}
  Sprite(std::string name) : name(std::move(name)) {}

  explicit operator bool() const { return !name.empty(); }
  bool operator==(const Sprite&) const = default;

  std::string name;
};

enum class ImageMode {
  Fit,      // keeps the picture's proportions, inside the rectangle
  Stretch,  // covers the rectangle
  Tiled,    // as high as the rectangle, repeated from its left edge
  Sliced,   // the picture is cut in thirds both ways; its corners are drawn `corner` units wide
  Filled,   // sliced, and only the left `fill` share of the rectangle is shown
};

enum class Material { Default, Grayscale };

// The sprite multiplied by the colour. Without a sprite it is a plain rectangle whose corners are rounded by
// `corner`, except in Fit mode, where it draws nothing. A corner is at most half of the shorter side.
class Image final : public Copyable<Image> {
 public:
  Image() = default;
  explicit Image(Sprite sprite, ImageMode mode = ImageMode::Fit, float corner = 0);
  explicit Image(Color color, float corner = 0);

  const Sprite& sprite() const { return sprite_; }
  void SetSprite(const Sprite& sprite);
  Color color() const { return color_; }
  void SetColor(Color color);
  ImageMode mode() const { return mode_; }
  void SetMode(ImageMode mode);
  float corner() const { return corner_; }
  void SetCorner(float corner);
  float fill() const { return fill_; }
  // Clamped to [0, 1]. The picture stays as it was; only more or less of it shows.
  void SetFill(float fill);
  // The part of `rect`, the node's own, outside which nothing of the picture shows, if there is such a part.
  std::optional<Rect> Crop(Rect rect) const;
  // Where a fitted picture sits in the room left over; (0.5, 0) stands it on the bottom edge.
  Vec2 alignment() const { return alignment_; }
  void SetAlignment(Vec2 alignment);
  Material material() const { return material_; }
  void SetMaterial(Material material);
  // A small picture that spins, such as a particle, may be drawn turned to the nearest of a few angles, each
  // drawn once and kept: turning a picture afresh every frame costs a software renderer dearly.
  bool turnsInSteps() const { return turnsInSteps_; }
  void SetTurnsInSteps(bool turnsInSteps);

  // Also while it is fully transparent.
  bool catchesTaps = true;

 private:
  void PaintSelf(Painter& painter, const PaintArea& area) const override;

  Sprite sprite_;
  Color color_ = kWhite;
  ImageMode mode_ = ImageMode::Fit;
  float corner_ = 0;
  float fill_ = 1;
  Vec2 alignment_{0.5f, 0.5f};
  Material material_ = Material::Default;
  bool turnsInSteps_ = false;
};

struct Font {
  std::string family = "Lato";
  bool bold = false;

  bool operator==(const Font&) const = default;
};

enum class Align { Left, Center, Right };
enum class VerticalAlign { Top, Middle, Bottom };

struct TextStyle {
  Font font = {};
  float size = 36;
  // Text that does not fit its rectangle shrinks, down to this size.
  float minSize = 30;
  Color color = kBlack;
  Align align = Align::Left;
  VerticalAlign verticalAlign = VerticalAlign::Middle;
  bool wraps = true;
  // One line that does not fit even at the least size is cut short, and ends in an ellipsis.
  bool shortens = false;
  // Knows <size=N%>, </size> and <sprite=N>. Off for whatever a player or a stranger wrote.
  bool rich = true;
  bool upperCase = false;
  // Multiplies the colour, from the bottom of each line to its top.
  std::optional<Gradient> gradient = std::nullopt;
  // What <sprite=N> shows, untinted, as high as the line.
  std::vector<Sprite> sprites = {};

  bool operator==(const TextStyle&) const = default;

  TextStyle Sized(float newSize) const;
  TextStyle Colored(Color newColor) const;
  TextStyle Centered() const;
  TextStyle RightAligned() const;
  TextStyle AtTop() const;
  TextStyle OneLine() const;
  // One line, cut short when it has to be.
  TextStyle Shortened() const;
  TextStyle Plain() const;
  TextStyle WithSprites(std::vector<Sprite> newSprites) const;
};

// Catches no taps.
class Text final : public Copyable<Text> {
 public:
  Text() = default;
  explicit Text(TextStyle style, std::string text = {});

  const std::string& text() const { return text_; }
  void SetText(std::string text);
  const TextStyle& style() const { return style_; }
  void SetStyle(TextStyle style);
  Color color() const { return style_.color; }
  void SetColor(Color color);
  void SetFontSize(float size);
  void SetFont(const Font& font);

 private:
  void PaintSelf(Painter& painter, const PaintArea& area) const override;

  TextStyle style_;
  std::string text_;
};

// Fades its node and everything below it.
class OpacityGroup : public Copyable<OpacityGroup> {
 public:
  float alpha() const { return alpha_; }
  // Clamped to [0, 1].
  void SetAlpha(float alpha);

  // When false, nothing in the group catches taps.
  bool catchesTaps = true;

 private:
  Color PaintTint() const override { return kWhite.WithAlpha(alpha_); }

  float alpha_ = 1;
};

// One burst of small pictures, thrown from random points of the node's rectangle, that fade as they age.
struct ParticleBurst {
  Sprite sprite = {};
  // Each particle takes one of them; none means white.
  std::vector<Color> colors = {};
  int count = 8;
  float emitSeconds = 0;
  float lifeSeconds = 1;
  float size = 48;
  float speed = 200;
  // Degrees, anticlockwise from the right, and the whole width of the cone around that direction.
  float direction = 90;
  float spread = 60;
  float gravity = 0;
  // Degrees a second, at most, either way.
  float spin = 0;
};

// Draws from a random source of its own, so that looks never change the game's luck.
class ParticleEffect : public Copyable<ParticleEffect> {
 public:
  explicit ParticleEffect(ParticleBurst burst, bool playsWhenShown = false);

  // Does nothing while hidden. Hiding ends the particles.
  void Play();
  bool IsPlaying() const;

 private:
  struct Particle {
    // In game time.
    double birth;
    Vec2 origin;
    Vec2 velocity;
    float spin;
    Color color;
  };

  void OnShow() override;
  void OnFrame() override;
  void OnHide() override { particles_.clear(); }
  void Relink(const Relinker& /*relink*/) override { particles_.clear(); }
  void PaintSelf(Painter& painter, const PaintArea& area) const override;

  ParticleBurst burst_;
  bool playsWhenShown_;
  std::vector<Particle> particles_;
};
