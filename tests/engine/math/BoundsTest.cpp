/*
 * Checks an axis-aligned box: corner and size conversions, containment, overlap, growth, distance
 * to a point and ray hits. The tests share one fixture box with faces on small whole numbers, so
 * expected values can be worked out by hand. Faces belong to the box: a point on one is contained,
 * and boxes that only touch intersect.
 */
#include "engine/math/Bounds.h"

#include <gtest/gtest.h>

#include "tests/engine/math/MathExpect.h"

namespace engine {
namespace {

using test::Near;

// A box from (0, 0, 0) to (2, 4, 6).
class MathBounds : public ::testing::Test {
 protected:
  // The two vectors are the centre and the extents, which are half the size: (1, 2, 3) plus and
  // minus (1, 2, 3).
  Bounds box{{1.0f, 2.0f, 3.0f}, {1.0f, 2.0f, 3.0f}};
};

TEST_F(MathBounds, CornersAndContainment) {
  EXPECT_EQ(box.Min(), Vector3::Zero());
  EXPECT_EQ(box.Max(), (Vector3{2.0f, 4.0f, 6.0f}));
  EXPECT_EQ(box.Size(), (Vector3{2.0f, 4.0f, 6.0f}));
  // The corners are sorted per axis, so passing the larger one first gives the same box.
  EXPECT_EQ(Bounds::FromMinMax({2.0f, 4.0f, 6.0f}, Vector3::Zero()), box);
  EXPECT_EQ(Bounds::FromCenterSize({1.0f, 2.0f, 3.0f}, {2.0f, 4.0f, 6.0f}), box);
  EXPECT_TRUE(box.Contains({1.0f, 1.0f, 1.0f}));
  EXPECT_TRUE(box.Contains({2.0f, 4.0f, 6.0f}));  // faces count
  EXPECT_FALSE(box.Contains({2.01f, 1.0f, 1.0f}));
  EXPECT_FALSE(box.Contains({1.0f, 1.0f, -0.01f}));
}

TEST_F(MathBounds, IntersectsIncludesTouching) {
  EXPECT_TRUE(box.Intersects(Bounds::FromMinMax({1.0f, 1.0f, 1.0f}, {5.0f, 5.0f, 5.0f})));
  // These boxes share only the plane x = 2, which is enough; the next one starts at 2.5 and leaves
  // a gap.
  EXPECT_TRUE(box.Intersects(Bounds::FromMinMax({2.0f, 0.0f, 0.0f}, {3.0f, 1.0f, 1.0f})));
  EXPECT_FALSE(box.Intersects(Bounds::FromMinMax({2.5f, 0.0f, 0.0f}, {3.0f, 1.0f, 1.0f})));
  EXPECT_FALSE(box.Intersects(Bounds::FromMinMax({0.0f, 0.0f, 7.0f}, {1.0f, 1.0f, 8.0f})));
}

TEST_F(MathBounds, EncapsulateGrowsOnlyAsNeeded) {
  Bounds b = box;
  b.Encapsulate(Vector3{1.0f, 1.0f, 1.0f});
  EXPECT_EQ(b, box);
  // Only the sides the point lies beyond move: x min goes to -2 and y max to 5, while z = 3 is
  // already inside.
  b.Encapsulate(Vector3{-2.0f, 5.0f, 3.0f});
  EXPECT_EQ(b.Min(), (Vector3{-2.0f, 0.0f, 0.0f}));
  EXPECT_EQ(b.Max(), (Vector3{2.0f, 5.0f, 6.0f}));
  // This box spans (-1, -1, 9) to (1, 1, 11), so it lowers y min to -1 and raises z max to 11; its
  // x range is already covered.
  b.Encapsulate(Bounds{{0.0f, 0.0f, 10.0f}, Vector3::One()});
  EXPECT_EQ(b.Min(), (Vector3{-2.0f, -1.0f, 0.0f}));
  EXPECT_EQ(b.Max(), (Vector3{2.0f, 5.0f, 11.0f}));
  // The amount is added to the full size, so 2 moves each face out by 1.
  b.Expand(2.0f);
  EXPECT_EQ(b.Min(), (Vector3{-3.0f, -2.0f, -1.0f}));
}

TEST_F(MathBounds, ClosestPointAndSqrDistance) {
  EXPECT_EQ(box.ClosestPoint({1.0f, 1.0f, 1.0f}), (Vector3{1.0f, 1.0f, 1.0f}));
  EXPECT_EQ(box.SqrDistance({1.0f, 1.0f, 1.0f}), 0.0f);
  // Each axis is clamped by itself: 5 becomes 2, -1 becomes 0 and 3 stays. The offsets 3 and 1
  // give the squared distance 10.
  EXPECT_EQ(box.ClosestPoint({5.0f, -1.0f, 3.0f}), (Vector3{2.0f, 0.0f, 3.0f}));
  EXPECT_FLOAT_EQ(box.SqrDistance({5.0f, -1.0f, 3.0f}), 9.0f + 1.0f);
  EXPECT_FLOAT_EQ(box.SqrDistance({-3.0f, 8.0f, 10.0f}), 9.0f + 16.0f + 16.0f);
}

TEST_F(MathBounds, IntersectRay) {
  struct Case {
    const char* what;
    Vector3 origin, direction;
    bool hit;
    float distance;
  };
  // Distances are measured along the normalised direction, so a tenfold longer vector still gives
  // 3 from x = -3 to the face at 0. The diagonal ray meets the edge at (0, 0) after sqrt(2), the
  // one from z = 20 reaches z = 6 after 14, and a start inside gives 0.
  const Case cases[] = {
      {"head on", {-3.0f, 1.0f, 1.0f}, Vector3::Right(), true, 3.0f},
      {"long direction is normalised", {-3.0f, 1.0f, 1.0f}, Vector3::Right() * 10.0f, true, 3.0f},
      {"diagonal", {-1.0f, -1.0f, 1.0f}, {1.0f, 1.0f, 0.0f}, true, 1.41421f},
      {"from inside", {1.0f, 1.0f, 1.0f}, Vector3::Left(), true, 0.0f},
      {"pointing away", {-3.0f, 1.0f, 1.0f}, Vector3::Left(), false, 0.0f},
      {"passes beside", {-3.0f, 5.0f, 1.0f}, Vector3::Right(), false, 0.0f},
      {"parallel outside a slab", {-3.0f, 1.0f, 7.0f}, Vector3::Right(), false, 0.0f},
      {"zero direction outside", {-3.0f, 1.0f, 1.0f}, Vector3::Zero(), false, 0.0f},
      {"from the far side", {1.0f, 1.0f, 20.0f}, Vector3::Back(), true, 14.0f},
  };
  for (const Case& c : cases) {
    // No case expects -1, so a hit that leaves the output unset is caught. After a miss the value
    // is not checked.
    float distance = -1.0f;
    EXPECT_EQ(box.IntersectRay(c.origin, c.direction, distance), c.hit) << c.what;
    if (c.hit) {
      EXPECT_NEAR(distance, c.distance, 1e-4f) << c.what;
    }
    EXPECT_EQ(box.IntersectRay(c.origin, c.direction), c.hit) << c.what;
  }
}

}  // namespace
}  // namespace engine
