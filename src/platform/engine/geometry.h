// Points, rectangles, transforms and colours. Space is a canvas of 1080 by 1920 units with y up.
#pragma once

#include <cstdint>

struct Vec2 {
  float x = 0;
  float y = 0;

  bool operator==(const Vec2&) const = default;
  Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
  Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
  Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
  Vec2 operator*(Vec2 factors) const { return {x * factors.x, y * factors.y}; }
  float Length() const;
};

inline constexpr Vec2 kCanvasSize{1080, 1920};
inline constexpr float kDegreesPerRadian = 57.29578f;

struct Rect {
  Vec2 min;
  Vec2 max;

  bool operator==(const Rect&) const = default;
  float Width() const { return max.x - min.x; }
  float Height() const { return max.y - min.y; }
  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  bool IsEmpty() const { return !(max.x > min.x && max.y > min.y); }
  float Area() const { return IsEmpty() ? 0 : Width() * Height(); }
  bool Contains(Vec2 point) const;
  Rect Intersection(const Rect& other) const;
  // The smallest rectangle around both; an empty one adds nothing.
  Rect Union(const Rect& other) const;
};

// Maps a point p to origin + xAxis * p.x + yAxis * p.y.
struct Affine {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin;

  bool operator==(const Affine&) const = default;
  // Degrees, anticlockwise.
  static Affine Rotation(float degrees);

  // Maps a distance, which the origin does not affect.
  Vec2 Stretch(Vec2 distance) const { return xAxis * distance.x + yAxis * distance.y; }
  Vec2 operator()(Vec2 point) const { return origin + xAxis * point.x + yAxis * point.y; }
  Affine operator*(const Affine& inner) const;
  // A collapsed transform maps everything to the origin.
  Affine Inverse() const;
  Rect Bounds(const Rect& rect) const;
};

struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  static constexpr Color Hex(std::uint32_t rgb, float alpha = 1) {
    return {static_cast<float>((rgb >> 16U) & 0xFFU) / 255, static_cast<float>((rgb >> 8U) & 0xFFU) / 255,
            static_cast<float>(rgb & 0xFFU) / 255, alpha};
  }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  bool operator==(const Color&) const = default;
  Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kGray{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

// Not a number counts as 0.
float Clamp01(float value);
// These three clamp t, or their result, to [0, 1].
float Lerp(float from, float to, float t);
Vec2 Lerp(Vec2 from, Vec2 to, float t);
Color Lerp(Color from, Color to, float t);
float InverseLerp(float from, float to, float value);
// Rises from 0 to `length` and falls back, over and over.
float PingPong(float t, float length);

struct Gradient {
  Color from;
  Color to;

  bool operator==(const Gradient&) const = default;
  Color Evaluate(float t) const { return Lerp(from, to, t); }
};
