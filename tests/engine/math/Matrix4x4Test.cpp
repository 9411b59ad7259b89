/*
 * Checks matrix storage, composition order, inversion and the camera and projection builders.
 * Expected results come from independent routes: the same transform done with Quaternion and
 * Vector3, a product that must give identity, or points whose place in the clip cube is known by
 * geometry. Together the tests fix the conventions that other code has to share: column-major
 * storage, column vectors on the right, and a view space that looks along -Z.
 */
#include "engine/math/Matrix4x4.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/math/MathExpect.h"

namespace engine {
namespace {

using test::Near;

::testing::AssertionResult NearMatrix(const Matrix4x4& a, const Matrix4x4& b, float tol = 1e-4f) {
  // Storage is column-major, so a flat index splits into row i % 4 and column i / 4: element 12 is
  // row 0, column 3, the x translation.
  for (int i = 0; i < 16; ++i) {
    if (std::fabs(a.m[i] - b.m[i]) > tol) {
      return ::testing::AssertionFailure() << "element " << i << " (row " << i % 4 << ", col "
                                           << i / 4 << "): " << a.m[i] << " vs " << b.m[i];
    }
  }
  return ::testing::AssertionSuccess();
}

// Does the perspective divide by hand, giving the tests a result to hold against MultiplyPoint.
// The point must not have a clip w of 0, which means not lying in the camera's own plane.
Vector3 ToNdc(const Matrix4x4& m, Vector3 p) {
  const Vector4 clip = m * Vector4::FromPoint(p);
  return clip.XYZ() / clip.w;
}

TEST(MathMatrix4x4, LayoutIsColumnMajor) {
  const Matrix4x4 t = Matrix4x4::Translate({1.0f, 2.0f, 3.0f});
  // Translation fills the fourth column, which is elements 12 to 14 in memory. The call operator
  // takes row first, then column, so (0, 3) reads the same cell as m[12].
  EXPECT_EQ(t.m[12], 1.0f);
  EXPECT_EQ(t.m[13], 2.0f);
  EXPECT_EQ(t.m[14], 3.0f);
  EXPECT_EQ(t(0, 3), 1.0f);
  EXPECT_EQ(t.Data(), &t.m[0]);
  EXPECT_EQ(t.Transpose()(3, 0), 1.0f);
  EXPECT_EQ(t.Transpose().Transpose(), t);
  // A default-constructed matrix is all zeros, not identity; the singular inverse test relies on
  // this.
  EXPECT_EQ(Matrix4x4{}.m[0], 0.0f);
}

TEST(MathMatrix4x4, ProductAppliesRightOperandFirst) {
  const Matrix4x4 t = Matrix4x4::Translate({10.0f, 0.0f, 0.0f});
  const Matrix4x4 s = Matrix4x4::Scale({2.0f, 2.0f, 2.0f});
  // Scaling first takes x from 1 to 2 and the move makes it 12. In the other order the move gives
  // 11, which is then doubled to 22.
  EXPECT_TRUE(Near((t * s).MultiplyPoint3x4({1.0f, 1.0f, 1.0f}), {12.0f, 2.0f, 2.0f}));
  EXPECT_TRUE(Near((s * t).MultiplyPoint3x4({1.0f, 1.0f, 1.0f}), {22.0f, 2.0f, 2.0f}));
  EXPECT_EQ(Matrix4x4::Identity() * t, t);
}

TEST(MathMatrix4x4, TRSMatchesScaleThenRotateThenMove) {
  const Vector3 pos{1.0f, 2.0f, 3.0f};
  const Quaternion rot = Quaternion::Euler(30.0f, 60.0f, 10.0f);
  const Vector3 scale{2.0f, 3.0f, 0.5f};
  const Matrix4x4 m = Matrix4x4::TRS(pos, rot, scale);
  const Vector3 p{-1.0f, 0.5f, 4.0f};
  // Computed without any matrix, so an error in how TRS fills its cells cannot hide in the
  // expected value.
  const Vector3 expected = rot * Vector3::Scale(p, scale) + pos;
  EXPECT_TRUE(Near(m.MultiplyPoint3x4(p), expected));
  EXPECT_TRUE(Near(m.MultiplyPoint(p), expected));
  // Directions take the scale and rotation but not the translation, so pos is absent here.
  EXPECT_TRUE(Near(m.MultiplyVector(p), rot * Vector3::Scale(p, scale)));
  EXPECT_TRUE(Near(Matrix4x4::Rotate(rot).MultiplyVector(p), rot * p));
}

TEST(MathMatrix4x4, InverseRoundTrips) {
  const Matrix4x4 trs = Matrix4x4::TRS({5.0f, -2.0f, 7.0f}, Quaternion::Euler(10.0f, 200.0f, 45.0f),
                                       {1.5f, 0.5f, 2.0f});
  const Matrix4x4 proj = Matrix4x4::Perspective(60.0f, 1.5f, 0.3f, 500.0f);
  Matrix4x4 general;
  // Fills the columns in turn. The bottom row becomes 3, 1, 2, 5 rather than 0, 0, 0, 1, so an
  // inverse that assumes an affine matrix fails on it. The determinant is 98, well away from
  // singular.
  const float values[16] = {2, 0, 1, 3, 1, 4, 0, 1, 0, 1, 3, 2, 1, 2, 0, 5};
  for (int i = 0; i < 16; ++i) general.m[i] = values[i];

  for (const Matrix4x4& m : {trs, proj, general, proj * trs}) {
    // Both orders are checked, since an inverse has to cancel from the left and from the right.
    EXPECT_TRUE(NearMatrix(m * m.Inverse(), Matrix4x4::Identity()));
    EXPECT_TRUE(NearMatrix(m.Inverse() * m, Matrix4x4::Identity()));
  }
  const Vector3 p{3.0f, 1.0f, -4.0f};
  EXPECT_TRUE(Near(trs.Inverse().MultiplyPoint(trs.MultiplyPoint(p)), p));
  // The determinant of a scale is the volume factor, 2 * 3 * 4.
  EXPECT_NEAR(Matrix4x4::Scale({2.0f, 3.0f, 4.0f}).Determinant(), 24.0f, 1e-4f);
}

TEST(MathMatrix4x4, SingularInverseIsZero) {
  // Flattening y to 0 loses information, so no inverse exists. The agreed answer is the zero
  // matrix, which a caller can recognise, instead of infinities from dividing by a zero
  // determinant.
  const Matrix4x4 flat = Matrix4x4::Scale({1.0f, 0.0f, 1.0f});
  EXPECT_EQ(flat.Determinant(), 0.0f);
  EXPECT_EQ(flat.Inverse(), Matrix4x4{});
}

TEST(MathMatrix4x4, PerspectiveMapsTheViewVolumeToClipCube) {
  // 90 degrees vertical, twice as wide as high: at depth 2 the view is 4 high and 8 wide.
  const Matrix4x4 p = Matrix4x4::Perspective(90.0f, 2.0f, 1.0f, 10.0f);
  // The camera looks along -Z, so the near plane at distance 1 is z = -1. Near maps to depth -1
  // and far to +1.
  EXPECT_TRUE(Near(ToNdc(p, {0.0f, 0.0f, -1.0f}), {0.0f, 0.0f, -1.0f}));
  EXPECT_TRUE(Near(ToNdc(p, {0.0f, 0.0f, -10.0f}), {0.0f, 0.0f, 1.0f}));
  // This is the top right corner of the view at depth 2: half of 8 wide and half of 4 high. The
  // depth is taken from a point on the axis because it depends on distance alone.
  EXPECT_TRUE(Near(ToNdc(p, {4.0f, 2.0f, -2.0f}), {1.0f, 1.0f, ToNdc(p, {0.0f, 0.0f, -2.0f}).z}));
  EXPECT_TRUE(Near(p.MultiplyPoint({-2.0f, -1.0f, -2.0f}), ToNdc(p, {-2.0f, -1.0f, -2.0f})));
  // Depth between near and far stays strictly inside and increases with distance.
  const float z5 = ToNdc(p, {0.0f, 0.0f, -5.0f}).z;
  EXPECT_GT(z5, -1.0f);
  EXPECT_LT(z5, 1.0f);
  // Depth is not linear in distance: at 2 it is about 0.11 and at 5 already about 0.78.
  EXPECT_GT(z5, ToNdc(p, {0.0f, 0.0f, -2.0f}).z);
}

TEST(MathMatrix4x4, OrthoMapsTheBoxCorners) {
  const Matrix4x4 o = Matrix4x4::Ortho(-4.0f, 4.0f, -2.0f, 2.0f, 1.0f, 11.0f);
  // Near and far are passed as positive distances, while the points in front of the camera have
  // negative z. Halfway between 1 and 11 is z = -6, which lands at depth 0.
  EXPECT_TRUE(Near(o.MultiplyPoint({-4.0f, -2.0f, -1.0f}), {-1.0f, -1.0f, -1.0f}));
  EXPECT_TRUE(Near(o.MultiplyPoint({4.0f, 2.0f, -11.0f}), {1.0f, 1.0f, 1.0f}));
  EXPECT_TRUE(Near(o.MultiplyPoint({0.0f, 0.0f, -6.0f}), {0.0f, 0.0f, 0.0f}));
}

TEST(MathMatrix4x4, WorldToCameraPutsForwardIntoTheScreen) {
  // Camera at x = 10 looking toward the origin (world -X); its right is then world +Z.
  const Quaternion look = Quaternion::LookRotation(Vector3::Left());
  const Matrix4x4 view = Matrix4x4::WorldToCamera({10.0f, 0.0f, 0.0f}, look);
  // The origin is 10 units straight ahead, and ahead is -Z in view space.
  EXPECT_TRUE(Near(view.MultiplyPoint3x4({0.0f, 0.0f, 0.0f}), {0.0f, 0.0f, -10.0f}));
  EXPECT_TRUE(Near(view.MultiplyPoint3x4({10.0f, 0.0f, 5.0f}), {5.0f, 0.0f, 0.0f}));
  EXPECT_TRUE(Near(view.MultiplyPoint3x4({10.0f, 3.0f, 0.0f}), {0.0f, 3.0f, 0.0f}));

  // The inverse of the camera's transform leaves forward on +Z. The scale by -1 stands on the
  // left, so it is applied last and turns forward to -Z.
  const Matrix4x4 expected = Matrix4x4::Scale({1.0f, 1.0f, -1.0f}) *
                             Matrix4x4::TRS({10.0f, 0.0f, 0.0f}, look, Vector3::One()).Inverse();
  EXPECT_TRUE(NearMatrix(view, expected));

  // Through a projection: a point ahead and to the camera's right lands right of centre.
  const Matrix4x4 vp = Matrix4x4::Perspective(60.0f, 1.0f, 0.5f, 100.0f) * view;
  // In view space this point is 1 to the right and 10 ahead.
  const Vector4 ahead = vp * Vector4::FromPoint({0.0f, 0.0f, 1.0f});
  EXPECT_GT(ahead.w, 0.0f);
  EXPECT_GT(ahead.x / ahead.w, 0.0f);
  EXPECT_NEAR(ahead.y / ahead.w, 0.0f, 1e-5f);
  // 10 units behind the camera. The sign of w has to be tested before the divide, because dividing
  // by a negative w mirrors the point back into a plausible position.
  const Vector4 behind = vp * Vector4::FromPoint({20.0f, 0.0f, 0.0f});
  EXPECT_LT(behind.w, 0.0f);
}

}  // namespace
}  // namespace engine
