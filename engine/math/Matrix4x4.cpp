/*
 * Builds rotation, placement, projection and view matrices, and computes determinants, inverses
 * and projected points. The builders start from an identity or all-zero matrix and write only the
 * entries that differ, so the untouched ones matter too. TRS and WorldToCamera both take their
 * rotation from Rotate. Determinant and Inverse share one cofactor expansion and keep no state
 * between calls.
 */
#include "engine/math/Matrix4x4.h"

#include <cmath>

namespace engine {

// Expects a unit q, since the formulas don't divide by its length; a longer or shorter one also
// distorts scale. Yaw +90 has y = w = 0.7071, so yy and wy are 0.5, r(0, 0) is 0 and r(0, 2) is 1:
// +Z lands on +X.
Matrix4x4 Matrix4x4::Rotate(Quaternion q) {
  const float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
  const float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
  const float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
  Matrix4x4 r = Identity();
  r(0, 0) = 1.0f - 2.0f * (yy + zz);
  r(0, 1) = 2.0f * (xy - wz);
  r(0, 2) = 2.0f * (xz + wy);
  r(1, 0) = 2.0f * (xy + wz);
  r(1, 1) = 1.0f - 2.0f * (xx + zz);
  r(1, 2) = 2.0f * (yz - wx);
  r(2, 0) = 2.0f * (xz - wy);
  r(2, 1) = 2.0f * (yz + wx);
  r(2, 2) = 1.0f - 2.0f * (xx + yy);
  return r;
}

Matrix4x4 Matrix4x4::TRS(Vector3 pos, Quaternion rot, Vector3 scale) {
  Matrix4x4 r = Rotate(rot);
  const float s[3] = {scale.x, scale.y, scale.z};
  for (int c = 0; c < 3; ++c) {
    // Multiplying on the right by a scale matrix scales whole columns, so each axis is stretched
    // before it is rotated. The translation is written afterwards and stays unscaled.
    for (int row = 0; row < 3; ++row) r.m[c * 4 + row] *= s[c];
  }
  r.m[12] = pos.x;
  r.m[13] = pos.y;
  r.m[14] = pos.z;
  return r;
}

Matrix4x4 Matrix4x4::Perspective(float fovYDeg, float aspect, float near, float far) {
  const float f = 1.0f / std::tan(fovYDeg * Mathf::kDeg2Rad * 0.5f);
  // Starts from zeros, not Identity, because r(3, 3) must be 0 for clip w to be exactly -z.
  Matrix4x4 r;
  r(0, 0) = f / aspect;
  r(1, 1) = f;
  // After the divide by w, depth runs from -1 at z = -near to 1 at z = -far: at the near plane
  // clip z is -near and w is near.
  r(2, 2) = (far + near) / (near - far);
  r(2, 3) = 2.0f * far * near / (near - far);
  r(3, 2) = -1.0f;
  return r;
}

Matrix4x4 Matrix4x4::Ortho(float left, float right, float bottom, float top, float near,
                           float far) {
  Matrix4x4 r = Identity();
  // Each axis is scaled to a width of 2 and then shifted: with left 0 and right 800, x = 800 gives
  // 800 * 0.0025 - 1 = 1. The bottom row stays (0, 0, 0, 1), so w remains 1.
  r(0, 0) = 2.0f / (right - left);
  r(1, 1) = 2.0f / (top - bottom);
  r(2, 2) = -2.0f / (far - near);
  r(0, 3) = -(right + left) / (right - left);
  r(1, 3) = -(top + bottom) / (top - bottom);
  r(2, 3) = -(far + near) / (far - near);
  return r;
}

Matrix4x4 Matrix4x4::WorldToCamera(Vector3 position, Quaternion rotation) {
  // The inverse of a rigid transform is the transposed rotation and the rotated-back offset;
  // no general inverse needed. The flipped third row turns the camera's +Z into GL's -Z.
  const Matrix4x4 rot = Rotate(rotation.Normalized());
  Matrix4x4 r = Identity();
  for (int row = 0; row < 3; ++row) {
    for (int c = 0; c < 3; ++c) r(row, c) = rot(c, row);
  }
  const Vector3 t = r.MultiplyVector(position);
  r(0, 3) = -t.x;
  r(1, 3) = -t.y;
  r(2, 3) = -t.z;
  // Runs after the offset is stored so that r(2, 3) flips too. An unrotated camera at (0, 0, -10)
  // stores 10, flipped to -10, which puts the world origin 10 units ahead along -Z.
  for (int c = 0; c < 4; ++c) r(2, c) = -r(2, c);
  return r;
}

namespace {

// Cofactors of the column-major matrix a, laid out so that inv = cof / det
// (the classic expansion, transposed adjugate included).
void Cofactors(const float* a, float* inv) {
  // Entries of a are still read after inv has been partly written, so the two arrays must not
  // overlap.
  inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
           a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
  inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] -
           a[8] * a[7] * a[14] - a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
  inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
           a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
  inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] -
            a[8] * a[6] * a[13] - a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
  inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] -
           a[9] * a[3] * a[14] - a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
  inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
           a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
  inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
           a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
  inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
            a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
  inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
           a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
  inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
           a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
  inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
            a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
  inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
            a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
  inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
           a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
  inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
           a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
  inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
            a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
  inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
            a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
}

}  // namespace

float Matrix4x4::Determinant() const {
  float cof[16];
  Cofactors(m, cof);
  // Row 0 of the cofactor layout times column 0 of the matrix gives the determinant; Inverse
  // repeats this sum to reuse its cofactors.
  return m[0] * cof[0] + m[1] * cof[4] + m[2] * cof[8] + m[3] * cof[12];
}

Matrix4x4 Matrix4x4::Inverse() const {
  Matrix4x4 r;
  Cofactors(m, r.m);
  const float det = m[0] * r.m[0] + m[1] * r.m[4] + m[2] * r.m[8] + m[3] * r.m[12];
  // No inverse exists; a zero matrix is easier to spot than a matrix full of infinities.
  if (det == 0.0f || !std::isfinite(det)) return Matrix4x4{};
  const float invDet = 1.0f / det;
  for (float& v : r.m) v *= invDet;
  return r;
}

Vector3 Matrix4x4::MultiplyPoint(Vector3 p) const {
  const Vector4 h = *this * Vector4::FromPoint(p);
  // Under Perspective, w is 0 for points level with the camera. Points behind it have negative w
  // and are still divided, which mirrors x and y.
  if (h.w == 0.0f) return h.XYZ();
  return h.XYZ() / h.w;
}

}  // namespace engine
