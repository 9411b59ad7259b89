#pragma once

// Axis-aligned 2D rectangle from a corner (x, y) and a size, for UI layout and hit tests.

#include "engine/math/Vector2.h"

namespace engine {

/// Rectangle {x, y, width, height}; (x, y) is the minimum corner; == compares exactly.
struct Rect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  /// Rectangle spanning the two corners (in any order).
  static constexpr Rect MinMaxRect(Vector2 a, Vector2 b) {
    const Vector2 lo = Vector2::Min(a, b), hi = Vector2::Max(a, b);
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
  }

  /// (x, y).
  constexpr Vector2 Min() const { return {x, y}; }
  /// (x + width, y + height).
  constexpr Vector2 Max() const { return {x + width, y + height}; }
  /// Middle point.
  constexpr Vector2 Center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  /// (width, height).
  constexpr Vector2 Size() const { return {width, height}; }
  /// (x, y), same as Min().
  constexpr Vector2 Position() const { return {x, y}; }

  /// True when point lies in [Min, Max) on both axes; a negative size is read as flipped.
  constexpr bool Contains(Vector2 point) const {
    const Rect n = MinMaxRect(Min(), Max());
    return point.x >= n.x && point.x < n.x + n.width && point.y >= n.y && point.y < n.y + n.height;
  }
  /// True when the rectangles share some area (touching edges do not count).
  constexpr bool Overlaps(const Rect& other) const {
    const Rect a = MinMaxRect(Min(), Max());
    const Rect b = MinMaxRect(other.Min(), other.Max());
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
  }
};

/// Exact equality of all four fields.
constexpr bool operator==(const Rect& a, const Rect& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
/// Exact inequality.
constexpr bool operator!=(const Rect& a, const Rect& b) {
  return !(a == b);
}

}  // namespace engine
