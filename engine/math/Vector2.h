#pragma once

// 2D vector for screen, UI and plane maths. +X right, +Y up; positive angles turn
// counter-clockwise.

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

/// Plain 2D vector of floats; defaults to zero; == compares exactly.
struct Vector2 {
  float x = 0.0f;
  float y = 0.0f;

  /// (0, 0).
  static constexpr Vector2 Zero() { return {0.0f, 0.0f}; }
  /// (1, 1).
  static constexpr Vector2 One() { return {1.0f, 1.0f}; }
  /// (0, 1).
  static constexpr Vector2 Up() { return {0.0f, 1.0f}; }
  /// (0, -1).
  static constexpr Vector2 Down() { return {0.0f, -1.0f}; }
  /// (1, 0).
  static constexpr Vector2 Right() { return {1.0f, 0.0f}; }
  /// (-1, 0).
  static constexpr Vector2 Left() { return {-1.0f, 0.0f}; }

  /// Squared length; cheaper than Magnitude for comparisons.
  constexpr float SqrMagnitude() const { return x * x + y * y; }
  /// Length.
  float Magnitude() const { return std::sqrt(SqrMagnitude()); }
  /// Unit vector in the same direction; vectors shorter than kEpsilon give zero.
  Vector2 Normalized() const {
    const float m = Magnitude();
    return m > Mathf::kEpsilon ? Vector2{x / m, y / m} : Zero();
  }

  /// Same as v.Normalized().
  static Vector2 Normalize(Vector2 v) { return v.Normalized(); }
  /// Dot product.
  static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  /// Distance between two points.
  static float Distance(Vector2 a, Vector2 b) { return Vector2{a.x - b.x, a.y - b.y}.Magnitude(); }
  /// Componentwise product.
  static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  /// Componentwise minimum.
  static constexpr Vector2 Min(Vector2 a, Vector2 b) {
    return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y};
  }
  /// Componentwise maximum.
  static constexpr Vector2 Max(Vector2 a, Vector2 b) {
    return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y};
  }
  /// Blend from a to b; t may leave [0, 1].
  static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  }
  /// Blend from a to b; t is clamped to [0, 1].
  static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
  }
  /// Step current toward target by at most maxDistanceDelta, never past it.
  static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    const Vector2 d{target.x - current.x, target.y - current.y};
    const float dist = d.Magnitude();
    if (dist <= maxDistanceDelta || dist == 0.0f) return target;
    const float k = maxDistanceDelta / dist;
    return {current.x + d.x * k, current.y + d.y * k};
  }
  /// v shortened to maxLength if longer; direction kept.
  static Vector2 ClampMagnitude(Vector2 v, float maxLength) {
    const float sq = v.SqrMagnitude();
    if (sq <= maxLength * maxLength) return v;
    const float k = maxLength / std::sqrt(sq);
    return {v.x * k, v.y * k};
  }
  /// Unsigned angle between the directions in degrees, [0, 180]; 0 if either is zero.
  static float Angle(Vector2 from, Vector2 to) {
    const float denom = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (denom < Mathf::kEpsilon * Mathf::kEpsilon) return 0.0f;
    return std::acos(Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f)) * Mathf::kRad2Deg;
  }
  /// Angle in degrees, positive when `to` lies counter-clockwise of `from`, in [-180, 180].
  static float SignedAngle(Vector2 from, Vector2 to) {
    return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
  }
  /// v turned 90 degrees counter-clockwise.
  static constexpr Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
  /// v mirrored about the line with the given unit normal.
  static constexpr Vector2 Reflect(Vector2 v, Vector2 normal) {
    const float k = -2.0f * Dot(normal, v);
    return {v.x + k * normal.x, v.y + k * normal.y};
  }
  /// Spring toward target like Mathf::SmoothDamp; maxSpeed limits the vector's length of travel.
  static Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime);

  constexpr Vector2& operator+=(Vector2 o) {
    x += o.x;
    y += o.y;
    return *this;
  }
  constexpr Vector2& operator-=(Vector2 o) {
    x -= o.x;
    y -= o.y;
    return *this;
  }
  constexpr Vector2& operator*=(float s) {
    x *= s;
    y *= s;
    return *this;
  }
  constexpr Vector2& operator/=(float s) {
    x /= s;
    y /= s;
    return *this;
  }
};

/// Exact componentwise equality.
constexpr bool operator==(Vector2 a, Vector2 b) {
  return a.x == b.x && a.y == b.y;
}
/// Exact componentwise inequality.
constexpr bool operator!=(Vector2 a, Vector2 b) {
  return !(a == b);
}
/// Sum.
constexpr Vector2 operator+(Vector2 a, Vector2 b) {
  return {a.x + b.x, a.y + b.y};
}
/// Difference.
constexpr Vector2 operator-(Vector2 a, Vector2 b) {
  return {a.x - b.x, a.y - b.y};
}
/// Negation.
constexpr Vector2 operator-(Vector2 v) {
  return {-v.x, -v.y};
}
/// Scale by s.
constexpr Vector2 operator*(Vector2 v, float s) {
  return {v.x * s, v.y * s};
}
/// Scale by s.
constexpr Vector2 operator*(float s, Vector2 v) {
  return {v.x * s, v.y * s};
}
/// Divide by s.
constexpr Vector2 operator/(Vector2 v, float s) {
  return {v.x / s, v.y / s};
}
/// s divided by each component.
constexpr Vector2 operator/(float s, Vector2 v) {
  return {s / v.x, s / v.y};
}

}  // namespace engine
