#pragma once

// 4x4 float matrix stored column-major (m[col * 4 + row]) so `m` goes to OpenGL as is. Points
// are columns: (A * B) * p applies B first. Projections follow OpenGL clip space (z in [-1, 1],
// view space looking down -Z); WorldToCamera bridges from the +Z-forward world.

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"

namespace engine {

/// Column-major 4x4 matrix; defaults to all zeros (use Identity()); == compares exactly.
struct Matrix4x4 {
  float m[16] = {};

  /// The matrix that changes nothing.
  static constexpr Matrix4x4 Identity() {
    Matrix4x4 r;
    r.m[0] = r.m[5] = r.m[10] = r.m[15] = 1.0f;
    return r;
  }
  /// Translation by t.
  static constexpr Matrix4x4 Translate(Vector3 t) {
    Matrix4x4 r = Identity();
    r.m[12] = t.x;
    r.m[13] = t.y;
    r.m[14] = t.z;
    return r;
  }
  /// Componentwise scale by s.
  static constexpr Matrix4x4 Scale(Vector3 s) {
    Matrix4x4 r;
    r.m[0] = s.x;
    r.m[5] = s.y;
    r.m[10] = s.z;
    r.m[15] = 1.0f;
    return r;
  }
  /// Rotation by the unit quaternion q.
  static Matrix4x4 Rotate(Quaternion q);
  /// Translate(pos) * Rotate(rot) * Scale(scale): scale first, then rotate, then move.
  static Matrix4x4 TRS(Vector3 pos, Quaternion rot, Vector3 scale);
  /// OpenGL perspective projection; vertical field of view in degrees, near/far > 0 distances.
  static Matrix4x4 Perspective(float fovYDeg, float aspect, float near, float far);
  /// OpenGL orthographic projection of the view-space box (looking down -Z).
  static Matrix4x4 Ortho(float left, float right, float bottom, float top, float near, float far);
  /// View matrix of a camera at position looking along rotation * Forward:
  /// Scale(1, 1, -1) * Inverse(TRS(position, rotation, One)), ready for Perspective / Ortho.
  static Matrix4x4 WorldToCamera(Vector3 position, Quaternion rotation);

  /// Element at (row, col).
  constexpr float& operator()(int row, int col) { return m[col * 4 + row]; }
  /// Element at (row, col).
  constexpr float operator()(int row, int col) const { return m[col * 4 + row]; }
  /// Pointer to the 16 column-major floats.
  constexpr const float* Data() const { return m; }
  /// Column i (0..3).
  constexpr Vector4 GetColumn(int i) const {
    return {m[i * 4], m[i * 4 + 1], m[i * 4 + 2], m[i * 4 + 3]};
  }
  /// Row i (0..3).
  constexpr Vector4 GetRow(int i) const { return {m[i], m[4 + i], m[8 + i], m[12 + i]}; }

  /// Determinant of the full 4x4 matrix.
  float Determinant() const;
  /// General inverse; a singular matrix (determinant 0) gives the all-zero matrix.
  Matrix4x4 Inverse() const;
  /// Rows and columns swapped.
  constexpr Matrix4x4 Transpose() const {
    Matrix4x4 r;
    for (int c = 0; c < 4; ++c) {
      for (int row = 0; row < 4; ++row) r.m[row * 4 + c] = m[c * 4 + row];
    }
    return r;
  }

  /// Full transform of point p (w = 1) with the perspective divide; w of 0 skips the divide.
  Vector3 MultiplyPoint(Vector3 p) const;
  /// Affine transform of point p: ignores the bottom row, so no divide. Cheaper for TRS.
  constexpr Vector3 MultiplyPoint3x4(Vector3 p) const {
    return {m[0] * p.x + m[4] * p.y + m[8] * p.z + m[12],
            m[1] * p.x + m[5] * p.y + m[9] * p.z + m[13],
            m[2] * p.x + m[6] * p.y + m[10] * p.z + m[14]};
  }
  /// Direction v transformed without translation.
  constexpr Vector3 MultiplyVector(Vector3 v) const {
    return {m[0] * v.x + m[4] * v.y + m[8] * v.z, m[1] * v.x + m[5] * v.y + m[9] * v.z,
            m[2] * v.x + m[6] * v.y + m[10] * v.z};
  }
};

/// Matrix product: (a * b) applies b first.
constexpr Matrix4x4 operator*(const Matrix4x4& a, const Matrix4x4& b) {
  Matrix4x4 r;
  for (int c = 0; c < 4; ++c) {
    for (int row = 0; row < 4; ++row) {
      float s = 0.0f;
      for (int k = 0; k < 4; ++k) s += a.m[k * 4 + row] * b.m[c * 4 + k];
      r.m[c * 4 + row] = s;
    }
  }
  return r;
}

/// Matrix times column vector, no divide (clip-space result for projections).
constexpr Vector4 operator*(const Matrix4x4& a, Vector4 v) {
  return {a.m[0] * v.x + a.m[4] * v.y + a.m[8] * v.z + a.m[12] * v.w,
          a.m[1] * v.x + a.m[5] * v.y + a.m[9] * v.z + a.m[13] * v.w,
          a.m[2] * v.x + a.m[6] * v.y + a.m[10] * v.z + a.m[14] * v.w,
          a.m[3] * v.x + a.m[7] * v.y + a.m[11] * v.z + a.m[15] * v.w};
}

/// Exact elementwise equality.
constexpr bool operator==(const Matrix4x4& a, const Matrix4x4& b) {
  for (int i = 0; i < 16; ++i) {
    if (a.m[i] != b.m[i]) return false;
  }
  return true;
}
/// Exact elementwise inequality.
constexpr bool operator!=(const Matrix4x4& a, const Matrix4x4& b) {
  return !(a == b);
}

}  // namespace engine
