#pragma once

// 3D vector of the left-handed world: +X right, +Y up, +Z forward. Ship headings lie in X-Z.

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine {

/// Plain 3D vector of floats; defaults to zero; == compares exactly.
struct Vector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  /// (0, 0, 0).
  static constexpr Vector3 Zero() { return {0.0f, 0.0f, 0.0f}; }
  /// (1, 1, 1).
  static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }
  /// (0, 1, 0).
  static constexpr Vector3 Up() { return {0.0f, 1.0f, 0.0f}; }
  /// (0, -1, 0).
  static constexpr Vector3 Down() { return {0.0f, -1.0f, 0.0f}; }
  /// (0, 0, 1).
  static constexpr Vector3 Forward() { return {0.0f, 0.0f, 1.0f}; }
  /// (0, 0, -1).
  static constexpr Vector3 Back() { return {0.0f, 0.0f, -1.0f}; }
  /// (1, 0, 0).
  static constexpr Vector3 Right() { return {1.0f, 0.0f, 0.0f}; }
  /// (-1, 0, 0).
  static constexpr Vector3 Left() { return {-1.0f, 0.0f, 0.0f}; }

  /// Squared length; cheaper than Magnitude for comparisons.
  constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
  /// Length.
  float Magnitude() const { return std::sqrt(SqrMagnitude()); }
  /// Unit vector in the same direction; vectors shorter than kEpsilon give zero.
  Vector3 Normalized() const {
    const float m = Magnitude();
    return m > Mathf::kEpsilon ? Vector3{x / m, y / m, z / m} : Zero();
  }

  /// Same as v.Normalized().
  static Vector3 Normalize(Vector3 v) { return v.Normalized(); }
  /// Dot product.
  static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  /// Cross product; Cross(Right, Up) == Forward in this left-handed world.
  static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  /// Distance between two points.
  static float Distance(Vector3 a, Vector3 b) {
    return Vector3{a.x - b.x, a.y - b.y, a.z - b.z}.Magnitude();
  }
  /// Componentwise product.
  static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  /// Componentwise minimum.
  static constexpr Vector3 Min(Vector3 a, Vector3 b) {
    return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z};
  }
  /// Componentwise maximum.
  static constexpr Vector3 Max(Vector3 a, Vector3 b) {
    return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z};
  }
  /// Blend from a to b; t may leave [0, 1].
  static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
  }
  /// Blend from a to b; t is clamped to [0, 1].
  static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
  }
  /// Step current toward target by at most maxDistanceDelta, never past it.
  static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    const Vector3 d{target.x - current.x, target.y - current.y, target.z - current.z};
    const float dist = d.Magnitude();
    if (dist <= maxDistanceDelta || dist == 0.0f) return target;
    const float k = maxDistanceDelta / dist;
    return {current.x + d.x * k, current.y + d.y * k, current.z + d.z * k};
  }
  /// v shortened to maxLength if longer; direction kept.
  static Vector3 ClampMagnitude(Vector3 v, float maxLength) {
    const float sq = v.SqrMagnitude();
    if (sq <= maxLength * maxLength) return v;
    const float k = maxLength / std::sqrt(sq);
    return {v.x * k, v.y * k, v.z * k};
  }
  /// v projected onto the line along onNormal (any length); zero if onNormal is zero.
  static constexpr Vector3 Project(Vector3 v, Vector3 onNormal) {
    const float sq = Dot(onNormal, onNormal);
    if (sq < Mathf::kEpsilon * Mathf::kEpsilon) return Zero();
    const float k = Dot(v, onNormal) / sq;
    return {onNormal.x * k, onNormal.y * k, onNormal.z * k};
  }
  /// v with its component along planeNormal removed (planeNormal of any length).
  static constexpr Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal) {
    const Vector3 p = Project(v, planeNormal);
    return {v.x - p.x, v.y - p.y, v.z - p.z};
  }
  /// v mirrored about the plane with the given unit normal.
  static constexpr Vector3 Reflect(Vector3 v, Vector3 normal) {
    const float k = -2.0f * Dot(normal, v);
    return {v.x + k * normal.x, v.y + k * normal.y, v.z + k * normal.z};
  }
  /// Unsigned angle between the directions in degrees, [0, 180]; 0 if either is zero.
  static float Angle(Vector3 from, Vector3 to) {
    const float denom = std::sqrt(from.SqrMagnitude() * to.SqrMagnitude());
    if (denom < Mathf::kEpsilon * Mathf::kEpsilon) return 0.0f;
    return std::acos(Mathf::Clamp(Dot(from, to) / denom, -1.0f, 1.0f)) * Mathf::kRad2Deg;
  }
  /// Angle in degrees, signed like a rotation about axis (Forward to Right about Up is +90).
  static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
  }
  /// Turns current toward target by at most maxRadiansDelta and changes its length by at most
  /// maxMagnitudeDelta; lands exactly on target when both limits allow.
  static Vector3 RotateTowards(Vector3 current, Vector3 target, float maxRadiansDelta,
                               float maxMagnitudeDelta);
  /// Spring toward target like Mathf::SmoothDamp; maxSpeed limits the vector's length of travel.
  static Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime);

  constexpr Vector3& operator+=(Vector3 o) {
    x += o.x;
    y += o.y;
    z += o.z;
    return *this;
  }
  constexpr Vector3& operator-=(Vector3 o) {
    x -= o.x;
    y -= o.y;
    z -= o.z;
    return *this;
  }
  constexpr Vector3& operator*=(float s) {
    x *= s;
    y *= s;
    z *= s;
    return *this;
  }
  constexpr Vector3& operator/=(float s) {
    x /= s;
    y /= s;
    z /= s;
    return *this;
  }
};

/// Exact componentwise equality.
constexpr bool operator==(Vector3 a, Vector3 b) {
  return a.x == b.x && a.y == b.y && a.z == b.z;
}
/// Exact componentwise inequality.
constexpr bool operator!=(Vector3 a, Vector3 b) {
  return !(a == b);
}
/// Sum.
constexpr Vector3 operator+(Vector3 a, Vector3 b) {
  return {a.x + b.x, a.y + b.y, a.z + b.z};
}
/// Difference.
constexpr Vector3 operator-(Vector3 a, Vector3 b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z};
}
/// Negation.
constexpr Vector3 operator-(Vector3 v) {
  return {-v.x, -v.y, -v.z};
}
/// Scale by s.
constexpr Vector3 operator*(Vector3 v, float s) {
  return {v.x * s, v.y * s, v.z * s};
}
/// Scale by s.
constexpr Vector3 operator*(float s, Vector3 v) {
  return {v.x * s, v.y * s, v.z * s};
}
/// Divide by s.
constexpr Vector3 operator/(Vector3 v, float s) {
  return {v.x / s, v.y / s, v.z / s};
}
/// s divided by each component.
constexpr Vector3 operator/(float s, Vector3 v) {
  return {s / v.x, s / v.y, s / v.z};
}

}  // namespace engine
