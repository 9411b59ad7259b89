/*
 * Checks the easing curves that turn a tween's linear progress into its shaped progress. One test
 * runs over the whole name table of Ease and holds every entry to the same end points. Another
 * compares chosen points with values worked out by hand, and the last converts between names and
 * enum values.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

TEST(TweenEase, EveryEaseStartsAtZeroAndEndsAtOne) {
  // Iterating over the name table means that an ease added there is tested without touching this
  // loop.
  for (const EnumName& entry : EnumNamesOf<Ease>()) {
    const Ease ease = static_cast<Ease>(entry.value);
    // The ends are compared exactly, not within a tolerance, so that a finished tween can land on
    // its precise end value.
    EXPECT_EQ(EaseValue(ease, 0.0f), 0.0f) << entry.name;
    EXPECT_EQ(EaseValue(ease, 1.0f), 1.0f) << entry.name;
    EXPECT_EQ(EaseValue(ease, -0.5f), 0.0f) << entry.name << " clamps below 0";
    EXPECT_EQ(EaseValue(ease, 1.5f), 1.0f) << entry.name << " clamps above 1";
    // An arbitrary inner point, to catch a formula that yields NaN or infinity between its ends.
    EXPECT_TRUE(std::isfinite(EaseValue(ease, 0.37f))) << entry.name;
  }
}

TEST(TweenEase, MiddleAndQuarterValuesMatchTheirFormulas) {
  struct Case {
    Ease ease;
    float t;
    float expected;
  };
  // For example, OutQuad at 0.25 is 1 - 0.75^2 = 0.4375, and InExpo at 0.5 is 2^-5 = 1/32. The In
  // form mirrors the Out form, so InBack at 0.5 is 1 - 1.0876975 = -0.0876975. OutBounce has rows
  // at 0.2 and 0.5 because these fall on different arcs of the bounce.
  const Case cases[] = {
      {Ease::Linear, 0.5f, 0.5f},
      {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::OutQuad, 0.25f, 0.4375f},
      {Ease::InOutQuad, 0.5f, 0.5f},
      {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InOutQuad, 0.75f, 0.875f},
      {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutCubic, 0.25f, 0.0625f},
      {Ease::InOutCubic, 0.5f, 0.5f},
      {Ease::InSine, 0.5f, 1.0f - std::sqrt(0.5f)},
      {Ease::OutSine, 0.5f, std::sqrt(0.5f)},
      {Ease::InOutSine, 0.5f, 0.5f},
      {Ease::InOutSine, 0.25f, (1.0f - std::sqrt(0.5f)) / 2.0f},
      {Ease::OutQuart, 0.5f, 0.9375f},
      {Ease::InExpo, 0.5f, 1.0f / 32.0f},
      {Ease::OutExpo, 0.5f, 1.0f - 1.0f / 32.0f},
      // 1 + 2.70158 (t-1)^3 + 1.70158 (t-1)^2: overshoots the end on the way.
      {Ease::OutBack, 0.5f, 1.0876975f},
      {Ease::InBack, 0.5f, -0.0876975f},
      {Ease::OutBounce, 0.5f, 0.765625f},
      {Ease::OutBounce, 0.2f, 7.5625f * 0.04f},
      {Ease::InBounce, 0.5f, 1.0f - 0.765625f},
      // 2^-5 sin((5 - 0.75) 2pi/3) + 1 = 1/32 * sin(17pi/6) + 1.
      {Ease::OutElastic, 0.5f, 1.015625f},
      {Ease::InOutBack, 0.5f, 0.5f},
      {Ease::InOutElastic, 0.5f, 0.5f},
      {Ease::InOutBounce, 0.5f, 0.5f},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-5f) << EnumToName(c.ease) << " at " << c.t;
  }
}

TEST(TweenEase, NamesTravelBothWays) {
  EXPECT_EQ(EnumFromName<Ease>("OutBack"), Ease::OutBack);
  EXPECT_EQ(EnumFromName<Ease>("InOutBounce"), Ease::InOutBounce);
  EXPECT_EQ(EnumToName(Ease::OutQuad), "OutQuad");
  // An unknown name gives an empty optional rather than some default ease.
  EXPECT_FALSE(EnumFromName<Ease>("Wobble").has_value());
}

}  // namespace
}  // namespace engine
