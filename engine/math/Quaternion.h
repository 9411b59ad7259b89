#pragma once

// Rotations of the left-handed world (+X right, +Y up, +Z forward). A positive angle turns
// clockwise as seen from the tip of the axis: yaw +90 about Up maps Forward to Right.
// Euler angles are degrees applied Z, then X, then Y:
//   Euler(x, y, z) == AngleAxis(y, Up) * AngleAxis(x, Right) * AngleAxis(z, Forward).

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

namespace engine {

/// Rotation as a unit quaternion {x, y, z, w}; defaults to identity; == compares exactly.
struct Quaternion {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 1.0f;

  /// The rotation that changes nothing.
  static constexpr Quaternion Identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

  /// Four-component dot product; 1 or -1 for equal unit rotations.
  static constexpr float Dot(Quaternion a, Quaternion b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  /// Rotation of angleDeg degrees about axis (any length; zero axis gives identity).
  static Quaternion AngleAxis(float angleDeg, Vector3 axis);
  /// Rotation from Euler degrees, applied Z, then X, then Y.
  static Quaternion Euler(float xDeg, float yDeg, float zDeg);
  /// Rotation from Euler degrees packed as (x, y, z).
  static Quaternion Euler(Vector3 eulerDeg) { return Euler(eulerDeg.x, eulerDeg.y, eulerDeg.z); }
  /// Rotation whose Forward points along forward and whose Up is as close to up as possible.
  /// Zero forward gives identity; forward parallel to up falls back to FromToRotation.
  static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());
  /// Smallest rotation that turns direction from into direction to (identity if either is zero).
  static Quaternion FromToRotation(Vector3 from, Vector3 to);
  /// Normalised blend along the shorter way; t clamped to [0, 1]. Cheaper than Slerp.
  static Quaternion Lerp(Quaternion a, Quaternion b, float t);
  /// Normalised blend along the shorter way; t may leave [0, 1].
  static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
  /// Constant-speed blend along the shorter arc; t clamped to [0, 1].
  static Quaternion Slerp(Quaternion a, Quaternion b, float t);
  /// Constant-speed blend along the shorter arc; t may leave [0, 1].
  static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
  /// Angle in degrees, [0, 180], of the rotation that takes a to b.
  static float Angle(Quaternion a, Quaternion b);
  /// Turn from toward to by at most maxDegrees (negative means no turn), never past to.
  static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);
  /// Inverse rotation (conjugate over squared norm); a zero quaternion gives identity.
  static Quaternion Inverse(Quaternion q) { return q.Inverse(); }
  /// Same as q.Normalized().
  static Quaternion Normalize(Quaternion q) { return q.Normalized(); }

  /// Inverse rotation (conjugate over squared norm); a zero quaternion gives identity.
  constexpr Quaternion Inverse() const {
    const float n = x * x + y * y + z * z + w * w;
    if (n < Mathf::kEpsilon * Mathf::kEpsilon) return Identity();
    return {-x / n, -y / n, -z / n, w / n};
  }
  /// Unit-length copy; a near-zero quaternion gives identity.
  Quaternion Normalized() const;
  /// Euler degrees (x, y, z), each in [0, 360), such that Euler(result) gives this rotation.
  /// At x = +-90 (gimbal lock) z is reported as 0 and the whole turn goes into y.
  Vector3 EulerAngles() const;
  /// Splits the rotation into an angle in degrees [0, 360) and a unit axis (Right if none).
  void ToAngleAxis(float& angleDeg, Vector3& axis) const;
};

/// Exact componentwise equality (q and -q are the same rotation but compare unequal).
constexpr bool operator==(Quaternion a, Quaternion b) {
  return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
}
/// Exact componentwise inequality.
constexpr bool operator!=(Quaternion a, Quaternion b) {
  return !(a == b);
}

/// Composition: (a * b) applies b first, then a.
constexpr Quaternion operator*(Quaternion a, Quaternion b) {
  return {
      a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
      a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

/// v rotated by the unit quaternion q.
constexpr Vector3 operator*(Quaternion q, Vector3 v) {
  // v' = v + 2w (u x v) + 2 u x (u x v), with u the vector part: no trig, no matrix.
  const Vector3 u{q.x, q.y, q.z};
  const Vector3 t = Vector3::Cross(u, v) * 2.0f;
  return v + t * q.w + Vector3::Cross(u, t);
}

/// Compose in place: q *= r applies r first, then the old q.
constexpr Quaternion& operator*=(Quaternion& q, Quaternion r) {
  q = q * r;
  return q;
}

}  // namespace engine
