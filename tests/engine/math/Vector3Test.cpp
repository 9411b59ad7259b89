/*
 * Checks the 3D vector helpers, including the left-handed axes that the signed angles and
 * rotations depend on. Expected values are simple enough to work out by hand, with extra rows for
 * zero, opposite and non-unit vectors. The last test runs SmoothDamp as a frame loop, where the
 * velocity reference carries the state from one call to the next.
 */
#include "engine/math/Vector3.h"

#include <gtest/gtest.h>

#include "tests/engine/math/MathExpect.h"

namespace engine {
namespace {

using test::Near;

TEST(MathVector3, CrossFollowsTheLeftHandedAxes) {
  // Right, Up, Forward form a cycle: the product of two neighbours gives the third, and swapping
  // the operands negates it.
  EXPECT_EQ(Vector3::Cross(Vector3::Right(), Vector3::Up()), Vector3::Forward());
  EXPECT_EQ(Vector3::Cross(Vector3::Up(), Vector3::Forward()), Vector3::Right());
  EXPECT_EQ(Vector3::Cross(Vector3::Forward(), Vector3::Right()), Vector3::Up());
  EXPECT_EQ(Vector3::Cross(Vector3::Up(), Vector3::Right()), Vector3::Back());
}

TEST(MathVector3, SignedAngleMatchesYawDirection) {
  struct Case {
    Vector3 from, to, axis;
    float expected;
  };
  // The axis decides the sign: the same turn from Forward to Right is +90 seen about Up and -90
  // about Down. For opposite vectors the cross product gives no sign, and +180 is expected.
  const Case cases[] = {
      {Vector3::Forward(), Vector3::Right(), Vector3::Up(), 90.0f},
      {Vector3::Forward(), Vector3::Left(), Vector3::Up(), -90.0f},
      {Vector3::Forward(), {1.0f, 0.0f, 1.0f}, Vector3::Up(), 45.0f},
      {Vector3::Forward(), Vector3::Right(), Vector3::Down(), -90.0f},
      {Vector3::Forward(), Vector3::Back(), Vector3::Up(), 180.0f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(Vector3::SignedAngle(c.from, c.to, c.axis), c.expected, 1e-3f);
  }
  EXPECT_EQ(Vector3::Angle(Vector3::Zero(), Vector3::Up()), 0.0f);
}

TEST(MathVector3, ProjectionsSplitAVector) {
  const Vector3 v{3.0f, 4.0f, 5.0f};
  const Vector3 n{0.0f, 2.0f, 0.0f};  // not unit on purpose
  // Dividing by the squared length of n makes its length irrelevant: Dot is 8, over 4 gives 2,
  // times n gives y = 4. The two parts add up to v again.
  EXPECT_TRUE(Near(Vector3::Project(v, n), {0.0f, 4.0f, 0.0f}));
  EXPECT_TRUE(Near(Vector3::ProjectOnPlane(v, n), {3.0f, 0.0f, 5.0f}));
  // The zero vector has squared length 0, so the projection must return zero instead of dividing.
  EXPECT_EQ(Vector3::Project(v, Vector3::Zero()), Vector3::Zero());
  EXPECT_TRUE(Near(Vector3::Reflect({1.0f, -1.0f, 0.0f}, Vector3::Up()), {1.0f, 1.0f, 0.0f}));
  EXPECT_EQ(Vector3::Scale({1.0f, 2.0f, 3.0f}, {4.0f, 5.0f, 6.0f}), (Vector3{4.0f, 10.0f, 18.0f}));
}

TEST(MathVector3, MoveTowardsAndClampMagnitudeStopAtTheLimit) {
  const Vector3 target{0.0f, 0.0f, 10.0f};
  EXPECT_TRUE(Near(Vector3::MoveTowards(Vector3::Zero(), target, 4.0f), {0.0f, 0.0f, 4.0f}));
  EXPECT_EQ(Vector3::MoveTowards({0.0f, 0.0f, 8.0f}, target, 4.0f), target);
  // Already at the target with no step allowed: the distance is 0 and must not be used as a
  // divisor.
  EXPECT_EQ(Vector3::MoveTowards(target, target, 0.0f), target);
  EXPECT_TRUE(Near(Vector3::ClampMagnitude({0.0f, 6.0f, 8.0f}, 5.0f), {0.0f, 3.0f, 4.0f}));
  EXPECT_TRUE(Near(Vector3{0.0f, 0.0f, -7.0f}.Normalized(), Vector3::Back()));
  EXPECT_EQ(Vector3::Zero().Normalized(), Vector3::Zero());
}

TEST(MathVector3, RotateTowardsLimitsTurnAndLength) {
  // The turn limit is in radians, while Vector3::Angle reports degrees.
  const float quarter = Mathf::kPi / 4.0f;
  const Vector3 r =
      Vector3::RotateTowards(Vector3::Forward() * 2.0f, Vector3::Right() * 4.0f, quarter, 1.0f);
  // Direction and length are limited separately: the length goes from 2 toward 4 by at most 1,
  // giving 3.
  EXPECT_NEAR(r.Magnitude(), 3.0f, 1e-4f);
  EXPECT_NEAR(Vector3::Angle(r, Vector3::Forward()), 45.0f, 1e-2f);
  EXPECT_GT(r.x, 0.0f);  // turned toward the target, not away

  const Vector3 target{0.0f, 3.0f, 0.0f};
  // Both limits exceed what is needed, a quarter turn of about 1.57 radians and 2 units of length,
  // so the result stops at the target.
  EXPECT_TRUE(Near(Vector3::RotateTowards(Vector3::Forward(), target, 10.0f, 10.0f), target));

  // Opposite directions still make progress.
  const Vector3 o = Vector3::RotateTowards(Vector3::Forward(), Vector3::Back(), quarter, 0.0f);
  // Opposite vectors have a zero cross product, so some perpendicular axis has to be chosen. Only
  // the angle turned is checked, not the side.
  EXPECT_NEAR(Vector3::Angle(o, Vector3::Forward()), 45.0f, 1e-2f);
  EXPECT_NEAR(o.Magnitude(), 1.0f, 1e-4f);
}

TEST(MathVector3, SmoothDampConvergesWithoutOvershoot) {
  const Vector3 target{10.0f, 0.0f, -5.0f};
  Vector3 value;
  Vector3 velocity;
  for (int frame = 0; frame < 300; ++frame) {
    value = Vector3::SmoothDamp(value, target, velocity, 0.25f, Mathf::kInfinity, 1.0f / 60.0f);
    // x rises to its target and z falls to its own, so the overshoot bounds point in opposite
    // directions.
    ASSERT_LE(value.x, target.x) << "frame " << frame;
    ASSERT_GE(value.z, target.z) << "frame " << frame;
  }
  EXPECT_TRUE(Near(value, target, 1e-3f));
}

}  // namespace
}  // namespace engine
