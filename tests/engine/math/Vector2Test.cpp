/*
 * Covers the 2D vector helpers, with angles in degrees and counter-clockwise turns positive. Exact
 * equality marks the results that must be returned unchanged or have no rounding, while Near
 * covers those that go through a square root.
 */
#include "engine/math/Vector2.h"

#include <gtest/gtest.h>

#include "tests/engine/math/MathExpect.h"

namespace engine {
namespace {

using test::Near;

TEST(MathVector2, NormalizedKeepsDirectionAndZeroStaysZero) {
  EXPECT_TRUE(Near(Vector2{3.0f, 4.0f}.Normalized(), {0.6f, 0.8f}));
  EXPECT_EQ(Vector2::Zero().Normalized(), Vector2::Zero());
  // Lengths this small count as zero; dividing by them would blow rounding noise up into a
  // direction.
  EXPECT_EQ((Vector2{1e-7f, 0.0f}.Normalized()), Vector2::Zero());
  EXPECT_FLOAT_EQ((Vector2{3.0f, 4.0f}).Magnitude(), 5.0f);
}

TEST(MathVector2, AnglesAreCounterClockwisePositive) {
  struct Case {
    Vector2 from, to;
    float unsignedDeg, signedDeg;
  };
  // Angle gives the size of the turn and SignedAngle adds its sense, so swapping the operands
  // flips only the latter. Opposite vectors give +180, and a zero vector has no direction and
  // gives 0.
  const Case cases[] = {
      {Vector2::Right(), Vector2::Up(), 90.0f, 90.0f},
      {Vector2::Up(), Vector2::Right(), 90.0f, -90.0f},
      {Vector2::Right(), {1.0f, 1.0f}, 45.0f, 45.0f},
      {Vector2::Right(), {2.0f, -2.0f}, 45.0f, -45.0f},
      {Vector2::Right(), Vector2::Left(), 180.0f, 180.0f},
      {Vector2::Zero(), Vector2::Up(), 0.0f, 0.0f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(Vector2::Angle(c.from, c.to), c.unsignedDeg, 1e-3f);
    EXPECT_NEAR(Vector2::SignedAngle(c.from, c.to), c.signedDeg, 1e-3f);
  }
}

TEST(MathVector2, MoveTowardsAndClampMagnitudeStopAtTheLimit) {
  EXPECT_TRUE(Near(Vector2::MoveTowards({0.0f, 0.0f}, {10.0f, 0.0f}, 4.0f), {4.0f, 0.0f}));
  // One unit remains and four are allowed, so the target is returned.
  EXPECT_EQ(Vector2::MoveTowards({9.0f, 0.0f}, {10.0f, 0.0f}, 4.0f), (Vector2{10.0f, 0.0f}));
  // The length 10 is cut to 5, which halves both components; a vector already below the limit
  // passes through untouched.
  EXPECT_TRUE(Near(Vector2::ClampMagnitude({6.0f, 8.0f}, 5.0f), {3.0f, 4.0f}));
  EXPECT_EQ(Vector2::ClampMagnitude({0.3f, 0.4f}, 5.0f), (Vector2{0.3f, 0.4f}));
}

TEST(MathVector2, LerpClampsAndArithmeticWorksBothSides) {
  const Vector2 a{1.0f, 2.0f};
  const Vector2 b{3.0f, 6.0f};
  EXPECT_EQ(Vector2::Lerp(a, b, 0.5f), (Vector2{2.0f, 4.0f}));
  // t is clamped to 1 here, whereas the unclamped form runs on to twice the distance from a.
  EXPECT_EQ(Vector2::Lerp(a, b, 3.0f), b);
  EXPECT_EQ(Vector2::LerpUnclamped(a, b, 2.0f), (Vector2{5.0f, 10.0f}));
  EXPECT_EQ(2.0f * a, a * 2.0f);
  EXPECT_EQ(b / 2.0f, (Vector2{1.5f, 3.0f}));
  EXPECT_EQ(-a + a, Vector2::Zero());
  EXPECT_FLOAT_EQ(Vector2::Distance(a, b), (Vector2{2.0f, 4.0f}).Magnitude());
}

}  // namespace
}  // namespace engine
