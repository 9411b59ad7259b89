/*
 * Checks Rect as a position plus a size, with the lower edges inside and the upper edges outside.
 * Under that rule a point on the border between two adjacent rectangles belongs to just one of
 * them.
 */
#include "engine/math/Rect.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(MathRect, ContainsIsHalfOpen) {
  const Rect r{10.0f, 20.0f, 30.0f, 40.0f};
  EXPECT_EQ(r.Min(), (Vector2{10.0f, 20.0f}));
  // Position plus size: 10 + 30 and 20 + 40.
  EXPECT_EQ(r.Max(), (Vector2{40.0f, 60.0f}));
  EXPECT_EQ(r.Center(), (Vector2{25.0f, 40.0f}));
  struct Case {
    Vector2 point;
    bool inside;
  };
  const Case cases[] = {{{10.0f, 20.0f}, true},  {{25.0f, 40.0f}, true},  {{39.9f, 59.9f}, true},
                        {{40.0f, 30.0f}, false}, {{20.0f, 60.0f}, false}, {{9.9f, 30.0f}, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(r.Contains(c.point), c.inside) << c.point.x << ", " << c.point.y;
  }
  // A negative size reads as the same area flipped.
  const Rect flipped{40.0f, 60.0f, -30.0f, -40.0f};
  EXPECT_TRUE(flipped.Contains({25.0f, 40.0f}));
  // The corners are passed in swapped order and must be sorted into a rectangle with positive
  // size.
  EXPECT_EQ(Rect::MinMaxRect({40.0f, 60.0f}, {10.0f, 20.0f}), r);
}

TEST(MathRect, OverlapsNeedsSharedArea) {
  const Rect r{0.0f, 0.0f, 10.0f, 10.0f};
  EXPECT_TRUE(r.Overlaps({5.0f, 5.0f, 10.0f, 10.0f}));
  EXPECT_TRUE(r.Overlaps({2.0f, 2.0f, 1.0f, 1.0f}));      // inside
  EXPECT_TRUE(r.Overlaps({-5.0f, -5.0f, 20.0f, 20.0f}));  // around
  // The second rectangle starts at x = 10, where the first ends, so the shared strip has zero
  // width.
  EXPECT_FALSE(r.Overlaps({10.0f, 0.0f, 5.0f, 5.0f}));    // edge only
  EXPECT_FALSE(r.Overlaps({0.0f, 11.0f, 5.0f, 5.0f}));
}

}  // namespace
}  // namespace engine
