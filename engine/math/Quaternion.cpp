#include "engine/math/Quaternion.h"

#include <cmath>

namespace engine {

namespace {

// Rotation matrix (columns are the images of Right, Up, Forward) to quaternion. Picks the
// largest diagonal term to divide by, so nearly-180-degree rotations stay accurate.
Quaternion FromBasis(Vector3 right, Vector3 up, Vector3 forward) {
  const float m00 = right.x, m10 = right.y, m20 = right.z;
  const float m01 = up.x, m11 = up.y, m21 = up.z;
  const float m02 = forward.x, m12 = forward.y, m22 = forward.z;
  const float trace = m00 + m11 + m22;
  Quaternion q;
  if (trace > 0.0f) {
    const float s = std::sqrt(trace + 1.0f) * 2.0f;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return q.Normalized();
}

float WrapDegrees(float deg) {
  float r = std::fmod(deg, 360.0f);
  if (r < 0.0f) r += 360.0f;
  // A tiny negative input rounds up to exactly 360 after the add.
  if (r >= 360.0f) r -= 360.0f;
  return r;
}

Quaternion Scaled(Quaternion q, float s) {
  return {q.x * s, q.y * s, q.z * s, q.w * s};
}

Quaternion Sum(Quaternion a, Quaternion b) {
  return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}

}  // namespace

Quaternion Quaternion::Normalized() const {
  const float n = std::sqrt(Dot(*this, *this));
  if (n < Mathf::kEpsilon) return Identity();
  return {x / n, y / n, z / n, w / n};
}

Quaternion Quaternion::AngleAxis(float angleDeg, Vector3 axis) {
  const Vector3 n = axis.Normalized();
  if (n == Vector3::Zero()) return Identity();
  const float half = angleDeg * Mathf::kDeg2Rad * 0.5f;
  const float s = std::sin(half);
  return {n.x * s, n.y * s, n.z * s, std::cos(half)};
}

Quaternion Quaternion::Euler(float xDeg, float yDeg, float zDeg) {
  const float hx = xDeg * Mathf::kDeg2Rad * 0.5f;
  const float hy = yDeg * Mathf::kDeg2Rad * 0.5f;
  const float hz = zDeg * Mathf::kDeg2Rad * 0.5f;
  const Quaternion qx{std::sin(hx), 0.0f, 0.0f, std::cos(hx)};
  const Quaternion qy{0.0f, std::sin(hy), 0.0f, std::cos(hy)};
  const Quaternion qz{0.0f, 0.0f, std::sin(hz), std::cos(hz)};
  return qy * qx * qz;
}

Vector3 Quaternion::EulerAngles() const {
  const Quaternion q = Normalized();
  // Entries of the rotation matrix R = Ry * Rx * Rz that the decomposition needs.
  const float r12 = 2.0f * (q.y * q.z - q.w * q.x);
  const float sinX = Mathf::Clamp(-r12, -1.0f, 1.0f);
  float ex = std::asin(sinX);
  float ey = 0.0f;
  float ez = 0.0f;
  if (std::fabs(sinX) < 0.9999f) {
    const float r02 = 2.0f * (q.x * q.z + q.w * q.y);
    const float r22 = 1.0f - 2.0f * (q.x * q.x + q.y * q.y);
    const float r10 = 2.0f * (q.x * q.y + q.w * q.z);
    const float r11 = 1.0f - 2.0f * (q.x * q.x + q.z * q.z);
    ey = std::atan2(r02, r22);
    ez = std::atan2(r10, r11);
  } else {
    // Gimbal lock: Y and Z turn about the same line, so all of it is reported as Y.
    const float r20 = 2.0f * (q.x * q.z - q.w * q.y);
    const float r00 = 1.0f - 2.0f * (q.y * q.y + q.z * q.z);
    ex = sinX > 0.0f ? Mathf::kPi * 0.5f : -Mathf::kPi * 0.5f;
    ey = std::atan2(-r20, r00);
  }
  return {WrapDegrees(ex * Mathf::kRad2Deg), WrapDegrees(ey * Mathf::kRad2Deg),
          WrapDegrees(ez * Mathf::kRad2Deg)};
}

void Quaternion::ToAngleAxis(float& angleDeg, Vector3& axis) const {
  const Quaternion q = Normalized();
  const float cw = Mathf::Clamp(q.w, -1.0f, 1.0f);
  angleDeg = WrapDegrees(2.0f * std::acos(cw) * Mathf::kRad2Deg);
  const float s = std::sqrt(1.0f - cw * cw);
  axis = s < Mathf::kEpsilon ? Vector3::Right() : Vector3{q.x / s, q.y / s, q.z / s};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
  const Vector3 f = forward.Normalized();
  if (f == Vector3::Zero()) return Identity();
  const Vector3 r = Vector3::Cross(up.Normalized(), f);
  // Looking straight along up leaves no sideways direction to build a frame from.
  if (r.SqrMagnitude() < Mathf::kEpsilon * Mathf::kEpsilon) {
    return FromToRotation(Vector3::Forward(), f);
  }
  const Vector3 right = r.Normalized();
  return FromBasis(right, Vector3::Cross(f, right), f);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
  const Vector3 a = from.Normalized();
  const Vector3 b = to.Normalized();
  if (a == Vector3::Zero() || b == Vector3::Zero()) return Identity();
  const float d = Vector3::Dot(a, b);
  if (d >= 1.0f - 1e-6f) return Identity();
  if (d <= -1.0f + 1e-6f) {
    // Half a turn about any axis perpendicular to a.
    Vector3 axis = Vector3::Cross(Vector3::Right(), a);
    if (axis.SqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::Up(), a);
    axis = axis.Normalized();
    return {axis.x, axis.y, axis.z, 0.0f};
  }
  // Half-way quaternion: (a x b, 1 + a.b) normalised has half the angle between a and b.
  const Vector3 c = Vector3::Cross(a, b);
  return Quaternion{c.x, c.y, c.z, 1.0f + d}.Normalized();
}

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
  if (Dot(a, b) < 0.0f) b = Scaled(b, -1.0f);
  return Sum(Scaled(a, 1.0f - t), Scaled(b, t)).Normalized();
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
  return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
  a = a.Normalized();
  b = b.Normalized();
  float d = Dot(a, b);
  if (d < 0.0f) {
    b = Scaled(b, -1.0f);
    d = -d;
  }
  // Nearly equal rotations: sin(theta) is too small to divide by, and a plain blend is exact
  // enough.
  if (d > 0.9995f) return LerpUnclamped(a, b, t);
  const float theta = std::acos(d);
  const float sinTheta = std::sin(theta);
  const float wa = std::sin((1.0f - t) * theta) / sinTheta;
  const float wb = std::sin(t * theta) / sinTheta;
  return Sum(Scaled(a, wa), Scaled(b, wb)).Normalized();
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
  return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
  // atan2 of the relative rotation stays accurate for tiny angles, unlike acos of the dot.
  const Quaternion r = a.Normalized().Inverse() * b.Normalized();
  const float s = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z);
  return 2.0f * std::atan2(s, std::fabs(r.w)) * Mathf::kRad2Deg;
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
  const float angle = Angle(from, to);
  if (angle == 0.0f) return to;
  if (!(maxDegrees > 0.0f)) return from;
  if (maxDegrees >= angle) return to;
  return SlerpUnclamped(from, to, maxDegrees / angle);
}

}  // namespace engine
