/*
 * Verifies the three ways to build a plane and the queries made on it. They share one convention:
 * the signed distance of a point is Dot(normal, point) + distance, with a unit normal and the
 * front side positive. A plane through y = 3 facing up therefore stores distance -3.
 */
#include "engine/math/Plane.h"

#include <gtest/gtest.h>

#include "tests/engine/math/MathExpect.h"

namespace engine {
namespace {

using test::Near;

TEST(MathPlane, ConstructionNormalisesAndFollowsTheSignConvention) {
  const Plane fromPoint({0.0f, 2.0f, 0.0f}, Vector3{0.0f, 3.0f, 0.0f});
  EXPECT_TRUE(Near(fromPoint.normal, Vector3::Up()));
  EXPECT_FLOAT_EQ(fromPoint.distance, -3.0f);
  // 5 - 3 = 2. Without normalising the length-2 normal the result would be scaled as well.
  EXPECT_FLOAT_EQ(fromPoint.GetDistanceToPoint({7.0f, 5.0f, -1.0f}), 2.0f);
  EXPECT_FLOAT_EQ(fromPoint.GetDistanceToPoint({0.0f, 1.0f, 0.0f}), -2.0f);
  EXPECT_TRUE(fromPoint.GetSide({0.0f, 4.0f, 0.0f}));
  EXPECT_FALSE(fromPoint.GetSide({0.0f, 3.0f, 0.0f}));  // on the plane is not the front
  EXPECT_TRUE(Near(fromPoint.ClosestPointOnPlane({1.0f, 9.0f, 2.0f}), {1.0f, 3.0f, 2.0f}));
  EXPECT_FLOAT_EQ(fromPoint.Flipped().GetDistanceToPoint({0.0f, 4.0f, 0.0f}), -1.0f);

  // Cross(b - a, c - a): forward then right gives up.
  const Plane fromTriangle({0.0f, 1.0f, 0.0f}, {0.0f, 1.0f, 1.0f}, {1.0f, 1.0f, 0.0f});
  EXPECT_TRUE(Near(fromTriangle.normal, Vector3::Up()));
  EXPECT_FLOAT_EQ(fromTriangle.distance, -1.0f);

  const Plane fromDistance({0.0f, 0.0f, 4.0f}, 2.0f);
  EXPECT_TRUE(Near(fromDistance.normal, Vector3::Forward()));
  // The given distance is kept as 2 although the normal is shortened from 4 to 1; at z = -2 this
  // gives -2 + 2 = 0.
  EXPECT_FLOAT_EQ(fromDistance.GetDistanceToPoint({0.0f, 0.0f, -2.0f}), 0.0f);
}

TEST(MathPlane, Raycast) {
  const Plane ground(Vector3::Up(), Vector3::Zero());
  struct Case {
    const char* what;
    Vector3 origin, direction;
    bool hit;
    float enter;
  };
  // enter counts multiples of the direction as passed, not world units. From y = -2 with a
  // direction of length 2 the plane is met at 1.
  const Case cases[] = {
      {"straight down", {0.0f, 5.0f, 0.0f}, Vector3::Down(), true, 5.0f},
      {"slanted", {0.0f, 4.0f, 0.0f}, Vector3{1.0f, -1.0f, 0.0f}, true, 4.0f},
      {"from below", {0.0f, -2.0f, 0.0f}, Vector3::Up() * 2.0f, true, 1.0f},
      {"parallel", {0.0f, 1.0f, 0.0f}, Vector3::Forward(), false, 0.0f},
      {"pointing away", {0.0f, 3.0f, 0.0f}, Vector3::Up(), false, -3.0f},
  };
  for (const Case& c : cases) {
    // A value no case expects, so the test also proves that a miss writes enter: 0 when parallel
    // and the negative distance when pointing away.
    float enter = 99.0f;
    EXPECT_EQ(ground.Raycast(c.origin, c.direction, enter), c.hit) << c.what;
    EXPECT_NEAR(enter, c.enter, 1e-5f) << c.what;
  }
}

}  // namespace
}  // namespace engine
