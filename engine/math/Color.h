#pragma once

// Linear RGBA colour with float channels in [0, 1] (not enforced, so HDR values pass through).

#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Mathf.h"

namespace engine {

/// RGBA colour; r, g, b default to 0 and a to 1 (opaque black); == compares exactly.
struct Color {
  float r = 0.0f;
  float g = 0.0f;
  float b = 0.0f;
  float a = 1.0f;

  /// (1, 1, 1, 1).
  static constexpr Color White() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
  /// (0, 0, 0, 1).
  static constexpr Color Black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
  /// (1, 0, 0, 1).
  static constexpr Color Red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
  /// (0, 1, 0, 1).
  static constexpr Color Green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
  /// (0, 0, 1, 1).
  static constexpr Color Blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
  /// (1, 1, 0, 1).
  static constexpr Color Yellow() { return {1.0f, 1.0f, 0.0f, 1.0f}; }
  /// (0, 1, 1, 1).
  static constexpr Color Cyan() { return {0.0f, 1.0f, 1.0f, 1.0f}; }
  /// (1, 0, 1, 1).
  static constexpr Color Magenta() { return {1.0f, 0.0f, 1.0f, 1.0f}; }
  /// (0.5, 0.5, 0.5, 1).
  static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
  /// (0, 0, 0, 0), fully transparent.
  static constexpr Color Clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }

  /// Channelwise blend including alpha; t may leave [0, 1].
  static constexpr Color LerpUnclamped(Color x, Color y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
            x.a + (y.a - x.a) * t};
  }
  /// Channelwise blend including alpha; t clamped to [0, 1].
  static constexpr Color Lerp(Color x, Color y, float t) {
    return LerpUnclamped(x, y, Mathf::Clamp01(t));
  }
  /// Parses "#RRGGBB" or "#RRGGBBAA" (hex digits of either case; the '#' may be left out);
  /// anything else gives nullopt.
  static std::optional<Color> FromHex(std::string_view hex);
  /// "#RRGGBBAA" in upper case, channels clamped to [0, 1] and rounded.
  std::string ToHex() const;

  /// The same colour with alpha replaced.
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
};

/// Exact channelwise equality.
constexpr bool operator==(Color x, Color y) {
  return x.r == y.r && x.g == y.g && x.b == y.b && x.a == y.a;
}
/// Exact channelwise inequality.
constexpr bool operator!=(Color x, Color y) {
  return !(x == y);
}
/// Channelwise sum.
constexpr Color operator+(Color x, Color y) {
  return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a};
}
/// Channelwise difference.
constexpr Color operator-(Color x, Color y) {
  return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a};
}
/// Channelwise product (tinting).
constexpr Color operator*(Color x, Color y) {
  return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a};
}
/// Every channel, alpha included, scaled by s.
constexpr Color operator*(Color c, float s) {
  return {c.r * s, c.g * s, c.b * s, c.a * s};
}
/// Every channel, alpha included, scaled by s.
constexpr Color operator*(float s, Color c) {
  return c * s;
}
/// Every channel, alpha included, divided by s.
constexpr Color operator/(Color c, float s) {
  return {c.r / s, c.g / s, c.b / s, c.a / s};
}

}  // namespace engine
