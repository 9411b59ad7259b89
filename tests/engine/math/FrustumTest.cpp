/*
 * Takes the six planes of a camera's view volume from its view-projection matrix and tests boxes
 * against them. The normals point inward, so a point is in view when it lies on the positive side
 * of all six, and a box is rejected once it is wholly behind one of them. The box test accepts any
 * span of planes, so a caller can check just a few.
 */
#include "engine/math/Frustum.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/engine/math/MathExpect.h"

namespace engine {
namespace {

using test::Near;

// Camera at the origin looking along +Z, 90 degrees each way, seeing depths 1 to 100.
class MathFrustum : public ::testing::Test {
 protected:
  // The right-hand matrix applies first: world to camera, then projection. Planes taken from the
  // product are therefore in world space and can be compared with world boxes directly.
  const Matrix4x4 viewProjection =
      Matrix4x4::Perspective(90.0f, 1.0f, 1.0f, 100.0f) *
      Matrix4x4::WorldToCamera(Vector3::Zero(), Quaternion::Identity());
  // Computed from viewProjection, so it must stay declared after it.
  const std::array<Plane, 6> planes = CalculateFrustumPlanes(viewProjection);
};

TEST_F(MathFrustum, PlanesComeInOrderFacingInward) {
  const float h = std::sqrt(0.5f);
  struct Expected {
    FrustumPlane which;
    Vector3 normal;
    float distance;
  };
  // The side planes lean 45 degrees and pass through the camera at the origin, hence distance 0. A
  // point's side is the sign of dot(normal, point) + distance: at z = 50 the near plane gives 50 -
  // 1 = 49 and the far plane -50 + 100 = 50, both inside.
  const Expected expected[] = {
      {FrustumPlane::Left, {h, 0.0f, h}, 0.0f},        {FrustumPlane::Right, {-h, 0.0f, h}, 0.0f},
      {FrustumPlane::Bottom, {0.0f, h, h}, 0.0f},      {FrustumPlane::Top, {0.0f, -h, h}, 0.0f},
      {FrustumPlane::Near, Vector3::Forward(), -1.0f}, {FrustumPlane::Far, Vector3::Back(), 100.0f},
  };
  for (const Expected& e : expected) {
    const Plane& p = planes[static_cast<int>(e.which)];
    EXPECT_TRUE(Near(p.normal, e.normal)) << static_cast<int>(e.which);
    EXPECT_NEAR(p.distance, e.distance, 1e-2f) << static_cast<int>(e.which);
  }
  for (const Plane& p : planes) EXPECT_TRUE(p.GetSide({0.0f, 0.0f, 50.0f}));
}

TEST_F(MathFrustum, BoxesInsideOutsideAndStraddling) {
  struct Case {
    const char* what;
    Bounds box;
    bool visible;
  };
  const Vector3 one = Vector3::One();
  // At 90 degrees the view reaches as far to each side as it is deep. At z = 10 the left edge is x
  // = -10, so the box centred there straddles it, while the one at -100 is outside. A box
  // enclosing the whole volume counts as visible although its corners are all outside.
  const Case cases[] = {
      {"centre", {{0.0f, 0.0f, 50.0f}, one}, true},
      {"behind", {{0.0f, 0.0f, -10.0f}, one}, false},
      {"far left", {{-100.0f, 0.0f, 10.0f}, one}, false},
      {"above", {{0.0f, 30.0f, 10.0f}, one}, false},
      {"beyond far", {{0.0f, 0.0f, 200.0f}, one}, false},
      {"between camera and near", {{0.0f, 0.0f, 0.5f}, one * 0.2f}, false},
      {"across near", {{0.0f, 0.0f, 1.0f}, one * 0.5f}, true},
      {"across left", {{-10.0f, 0.0f, 10.0f}, one}, true},
      {"across far", {{0.0f, 0.0f, 100.0f}, one * 5.0f}, true},
      {"encloses all", {Vector3::Zero(), one * 1000.0f}, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TestPlanesAABB(planes, c.box), c.visible) << c.what;
  }
}

TEST_F(MathFrustum, TurnedCameraAndPlaneSubsets) {
  // The camera stands at x = 5 looking along +X, so the box at x = 20 is 15 ahead, while those at
  // x = 0 and x = -20 are behind it.
  const Matrix4x4 turned =
      Matrix4x4::Perspective(60.0f, 1.5f, 0.5f, 50.0f) *
      Matrix4x4::WorldToCamera({5.0f, 0.0f, 0.0f}, Quaternion::LookRotation(Vector3::Right()));
  const auto p = CalculateFrustumPlanes(turned);
  EXPECT_TRUE(TestPlanesAABB(p, {{20.0f, 0.0f, 0.0f}, Vector3::One()}));
  EXPECT_FALSE(TestPlanesAABB(p, {{0.0f, 0.0f, 20.0f}, Vector3::One()}));
  EXPECT_FALSE(TestPlanesAABB(p, {{-20.0f, 0.0f, 0.0f}, Vector3::One()}));

  // Only the near plane: anything in front passes, however far to the side.
  const std::span<const Plane> nearOnly(&planes[static_cast<int>(FrustumPlane::Near)], 1);
  EXPECT_TRUE(TestPlanesAABB(nearOnly, {{-500.0f, 0.0f, 10.0f}, Vector3::One()}));
  EXPECT_FALSE(TestPlanesAABB(nearOnly, {{0.0f, 0.0f, -5.0f}, Vector3::One()}));
}

}  // namespace
}  // namespace engine
