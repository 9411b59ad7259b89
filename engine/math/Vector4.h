#pragma once

// Homogeneous 4D vector, mostly for clip-space results of Matrix4x4 products.

#include "engine/math/Vector3.h"

namespace engine {

/// Plain 4D vector of floats; defaults to zero; == compares exactly.
struct Vector4 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 0.0f;

  /// A point (w = 1) in homogeneous form.
  static constexpr Vector4 FromPoint(Vector3 p) { return {p.x, p.y, p.z, 1.0f}; }
  /// A direction (w = 0) in homogeneous form.
  static constexpr Vector4 FromVector(Vector3 v) { return {v.x, v.y, v.z, 0.0f}; }
  /// The x, y, z part, without dividing by w.
  constexpr Vector3 XYZ() const { return {x, y, z}; }
  /// Four-component dot product.
  static constexpr float Dot(Vector4 a, Vector4 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
};

/// Exact componentwise equality.
constexpr bool operator==(Vector4 a, Vector4 b) {
  return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}
/// Exact componentwise inequality.
constexpr bool operator!=(Vector4 a, Vector4 b) {
  return !(a == b);
}
/// Sum.
constexpr Vector4 operator+(Vector4 a, Vector4 b) {
  return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}
/// Difference.
constexpr Vector4 operator-(Vector4 a, Vector4 b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
}
/// Negation.
constexpr Vector4 operator-(Vector4 v) {
  return {-v.x, -v.y, -v.z, -v.w};
}
/// Scale by s.
constexpr Vector4 operator*(Vector4 v, float s) {
  return {v.x * s, v.y * s, v.z * s, v.w * s};
}
/// Scale by s.
constexpr Vector4 operator*(float s, Vector4 v) {
  return v * s;
}
/// Divide by s.
constexpr Vector4 operator/(Vector4 v, float s) {
  return {v.x / s, v.y / s, v.z / s, v.w / s};
}

}  // namespace engine
