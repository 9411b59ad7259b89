/*
 * Pins down the scalar helpers of Mathf with small tables of inputs and hand-computed results. The
 * cases concentrate on the places where implementations tend to differ: halves, negative input,
 * values outside the int range, angle wrap-around and zero-length ranges. The two SmoothDamp tests
 * instead run a simulated 60 Hz loop, feeding each returned value and the velocity reference into
 * the next call.
 */
#include "engine/math/Mathf.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine {
namespace {

struct RoundCase {
  float in;
  float rounded;
};

TEST(MathMathf, RoundSendsHalvesToEvenNeighbour) {
  // Halves go to the even neighbour, so 2.5 falls to 2 while 3.5 rises to 4. The last entry guards
  // against rounding by adding 0.5: at 10000001 floats are 1 apart, so the sum would land on
  // 10000002.
  const RoundCase cases[] = {
      {2.5f, 2.0f},   {3.5f, 4.0f},   {-2.5f, -2.0f}, {-3.5f, -4.0f}, {0.5f, 0.0f},
      {1.5f, 2.0f},   {-0.5f, 0.0f},  {-1.5f, -2.0f}, {2.4f, 2.0f},   {2.6f, 3.0f},
      {-2.6f, -3.0f}, {-2.4f, -2.0f}, {0.0f, 0.0f},   {7.0f, 7.0f},   {1e7f + 1.0f, 1e7f + 1.0f},
  };
  for (const RoundCase& c : cases) {
    EXPECT_EQ(Mathf::Round(c.in), c.rounded) << "Round(" << c.in << ")";
    EXPECT_EQ(Mathf::RoundToInt(c.in), static_cast<int>(c.rounded)) << "RoundToInt(" << c.in << ")";
  }
}

TEST(MathMathf, IntConversionsPickTheirDirection) {
  struct Case {
    float in;
    int floor, ceil, trunc;
  };
  // Negative fractions tell the three apart: -1.5 floors to -2, while ceil and trunc both give -1.
  // The whole number 2 must pass through unchanged in each direction.
  const Case cases[] = {
      {1.5f, 1, 2, 1}, {-1.5f, -2, -1, -1}, {2.0f, 2, 2, 2}, {-0.2f, -1, 0, 0}, {0.2f, 0, 1, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(Mathf::FloorToInt(c.in), c.floor) << c.in;
    EXPECT_EQ(Mathf::CeilToInt(c.in), c.ceil) << c.in;
    EXPECT_EQ(Mathf::TruncToInt(c.in), c.trunc) << c.in;
  }
}

TEST(MathMathf, IntConversionsSaturateInsteadOfOverflowing) {
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  // Casting an out-of-range float to int is undefined behaviour in C++, so the conversions have to
  // clamp before they cast. NaN has no nearest limit and maps to 0.
  EXPECT_EQ(Mathf::RoundToInt(1e10f), kMax);
  EXPECT_EQ(Mathf::FloorToInt(-1e10f), kMin);
  EXPECT_EQ(Mathf::CeilToInt(Mathf::kInfinity), kMax);
  EXPECT_EQ(Mathf::TruncToInt(std::numeric_limits<float>::quiet_NaN()), 0);
}

TEST(MathMathf, MoveTowardsStepsAndNeverOvershoots) {
  struct Case {
    float current, target, maxDelta, expected;
  };
  // When the remaining distance is smaller than maxDelta the result is the target: 9 toward 10 by
  // 3 gives 10, not 12. The third and fourth rows repeat this for a falling value.
  const Case cases[] = {
      {0.0f, 10.0f, 3.0f, 3.0f}, {9.0f, 10.0f, 3.0f, 10.0f}, {10.0f, 0.0f, 3.0f, 7.0f},
      {1.0f, 0.0f, 5.0f, 0.0f},  {4.0f, 4.0f, 1.0f, 4.0f},
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(c.current, c.target, c.maxDelta), c.expected)
        << c.current << " -> " << c.target;
  }
}

TEST(MathMathf, AnglesWrapTheShortWay) {
  // The result lies in (-180, 180]. From 10 to 350 the raw difference of 340 becomes -20, and an
  // exact half turn is reported as +180 even when the input difference is -180.
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10.0f, 350.0f), -20.0f);
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350.0f, 10.0f), 20.0f);
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0.0f, 190.0f), -170.0f);
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0.0f, 540.0f), 180.0f);
  EXPECT_FLOAT_EQ(Mathf::DeltaAngle(0.0f, -180.0f), 180.0f);

  // Crossing 0 goes through 360 rather than the long way round, and lands exactly.
  EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f);
  // Only 20 degrees remain and the step allows 30, so the target itself is returned; hence the
  // exact comparison.
  EXPECT_EQ(Mathf::MoveTowardsAngle(350.0f, 10.0f, 30.0f), 10.0f);
}

TEST(MathMathf, RepeatAndPingPong) {
  EXPECT_FLOAT_EQ(Mathf::Repeat(7.0f, 3.0f), 1.0f);
  // Repeat stays in the positive range for negative input, where std::fmod would return -1.
  EXPECT_FLOAT_EQ(Mathf::Repeat(-1.0f, 3.0f), 2.0f);
  EXPECT_FLOAT_EQ(Mathf::PingPong(1.0f, 3.0f), 1.0f);
  // PingPong has a period of twice the length: with length 3 it climbs to 3, is back at 2 for t =
  // 4 and reaches 0 at t = 6.
  EXPECT_FLOAT_EQ(Mathf::PingPong(4.0f, 3.0f), 2.0f);
  EXPECT_FLOAT_EQ(Mathf::PingPong(6.0f, 3.0f), 0.0f);
}

TEST(MathMathf, BlendsClampWhereTheySay) {
  EXPECT_FLOAT_EQ(Mathf::Lerp(2.0f, 4.0f, 1.5f), 4.0f);
  EXPECT_FLOAT_EQ(Mathf::Lerp(2.0f, 4.0f, -1.0f), 2.0f);
  EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(2.0f, 4.0f, 1.5f), 5.0f);
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(2.0f, 4.0f, 9.0f), 1.0f);
  // An empty range has no meaningful fraction; the result must be 0 rather than the NaN of 0 / 0.
  EXPECT_FLOAT_EQ(Mathf::InverseLerp(3.0f, 3.0f, 3.0f), 0.0f);
  EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 0.5f), 5.0f);
  EXPECT_FLOAT_EQ(Mathf::SmoothStep(0.0f, 10.0f, 2.0f), 10.0f);
  // A straight blend would give exactly 1 here; the cubic 3t² - 2t³ gives 0.28.
  EXPECT_LT(Mathf::SmoothStep(0.0f, 10.0f, 0.1f), 1.0f);  // eases in
  // Zero counts as positive, so Sign has no zero result for this input.
  EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
  EXPECT_EQ(Mathf::Sign(-0.1f), -1.0f);
}

TEST(MathMathf, Approximately) {
  EXPECT_TRUE(Mathf::Approximately(1.0f, 1.0f + 1e-7f));
  EXPECT_TRUE(Mathf::Approximately(0.0f, 1e-8f));
  // The tolerance has to grow with the operands. Near 1000 adjacent floats are about 6e-5 apart,
  // so this pair differs by roughly 1.2e-4, a gap larger than the one rejected against zero below.
  EXPECT_TRUE(Mathf::Approximately(1000.0f, 1000.0001f));
  EXPECT_FALSE(Mathf::Approximately(1.0f, 1.001f));
  EXPECT_FALSE(Mathf::Approximately(0.0f, 1e-4f));
}

TEST(MathMathf, SmoothDampReachesTargetWithoutOvershoot) {
  float value = 0.0f;
  float velocity = 0.0f;
  float previous = value;
  // 300 frames are five seconds, many times the 0.3 smoothing time, so the value has settled by
  // the end. The ASSERT macros stop at the first bad frame instead of reporting each later one
  // too.
  for (int frame = 0; frame < 300; ++frame) {
    value = Mathf::SmoothDamp(value, 10.0f, velocity, 0.3f, Mathf::kInfinity, 1.0f / 60.0f);
    ASSERT_GE(value, previous) << "frame " << frame;
    ASSERT_LE(value, 10.0f) << "frame " << frame;
    previous = value;
  }
  EXPECT_NEAR(value, 10.0f, 1e-3f);

  // Arriving fast, a plain spring would fly past the target; it must stop on it instead.
  velocity = 200.0f;
  EXPECT_EQ(Mathf::SmoothDamp(9.0f, 10.0f, velocity, 0.3f, Mathf::kInfinity, 0.1f), 10.0f);
  // The leftover speed must be cleared as well, or the next call would carry the value past the
  // target.
  EXPECT_EQ(velocity, 0.0f);
}

TEST(MathMathf, SmoothDampHonoursMaxSpeedAndZeroStep) {
  float value = 0.0f;
  float velocity = 0.0f;
  for (int frame = 0; frame < 60; ++frame) {
    value = Mathf::SmoothDamp(value, 100.0f, velocity, 0.1f, 2.0f, 1.0f / 60.0f);
  }
  // The speed cap bounds the distance: 60 frames of 1/60 s at 2 units per second. The lower bound
  // below shows that the cap slows the motion without stalling it.
  EXPECT_LE(value, 2.0f + 1e-3f);  // one second at 2 units per second at most
  EXPECT_GT(value, 1.0f);

  // A zero time step, as in a paused frame, must return the current value and keep the velocity,
  // with no division by the step leaking out as NaN.
  velocity = 3.0f;
  EXPECT_EQ(Mathf::SmoothDamp(5.0f, 100.0f, velocity, 0.1f, Mathf::kInfinity, 0.0f), 5.0f);
  EXPECT_EQ(velocity, 3.0f);
}

}  // namespace
}  // namespace engine
