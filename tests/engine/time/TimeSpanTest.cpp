/*
 * Checks TimeSpan as a signed 64-bit count of 100-nanosecond ticks. A parameterised table covers
 * the conversions from floating-point units, including rounding and values that do not fit. The
 * other tests cover splitting a span into components, arithmetic and ordering. The rule running
 * through them is that a result too large for the count sticks at MaxValue or MinValue instead of
 * wrapping round.
 */
#include "engine/time/TimeSpan.h"

#include <gtest/gtest.h>

#include <limits>

namespace engine {
namespace {

struct ConversionCase {
  // Printed on failure, since the tick count alone would not tell which row went wrong.
  const char* name;
  TimeSpan span;
  int64_t ticks;
};

class TimeSpanConversion : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(TimeSpanConversion, GivesTheNearestTick) {
  EXPECT_EQ(GetParam().span.Ticks(), GetParam().ticks) << GetParam().name;
}

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// 0.00005 ms is half a tick and must become 1, so conversion rounds to nearest with halves away
// from zero. NaN gives 0, and infinities or lengths beyond the range give the limit of the same
// sign.
INSTANTIATE_TEST_SUITE_P(
    TimeSpan, TimeSpanConversion,
    ::testing::Values(
        ConversionCase{"ms", TimeSpan::FromMilliseconds(1.5), 15'000},
        ConversionCase{"s", TimeSpan::FromSeconds(2), 20'000'000},
        ConversionCase{"0.3 s rounds, not truncates", TimeSpan::FromSeconds(0.3), 3'000'000},
        ConversionCase{"min", TimeSpan::FromMinutes(4), 2'400'000'000},
        ConversionCase{"h", TimeSpan::FromHours(-1.5), -54'000'000'000},
        ConversionCase{"d", TimeSpan::FromDays(1), 864'000'000'000},
        ConversionCase{"half tick rounds away", TimeSpan::FromMilliseconds(0.00005), 1},
        ConversionCase{"NaN", TimeSpan::FromSeconds(kNaN), 0},
        ConversionCase{"+inf", TimeSpan::FromSeconds(kInf), INT64_MAX},
        ConversionCase{"-inf", TimeSpan::FromDays(-kInf), INT64_MIN},
        ConversionCase{"too long", TimeSpan::FromDays(1e30), INT64_MAX}));

TEST(TimeSpan, TotalsAndComponents) {
  const TimeSpan span = TimeSpan::FromDays(1) + TimeSpan::FromHours(2) + TimeSpan::FromMinutes(3) +
                        TimeSpan::FromSeconds(4) + TimeSpan::FromMilliseconds(5);
  EXPECT_EQ(span.Days(), 1);
  EXPECT_EQ(span.Hours(), 2);
  EXPECT_EQ(span.Minutes(), 3);
  EXPECT_EQ(span.Seconds(), 4);
  EXPECT_EQ(span.Milliseconds(), 5);
  EXPECT_DOUBLE_EQ(TimeSpan::FromMinutes(90).TotalHours(), 1.5);
  EXPECT_DOUBLE_EQ(TimeSpan::FromSeconds(90).TotalMinutes(), 1.5);
  EXPECT_DOUBLE_EQ(TimeSpan::FromHours(36).TotalDays(), 1.5);
  EXPECT_DOUBLE_EQ(TimeSpan::FromMilliseconds(1500).TotalSeconds(), 1.5);
  // A millisecond is 10,000 ticks, so 15 ticks are 0.0015 ms: totals keep the fraction that
  // components drop.
  EXPECT_DOUBLE_EQ(TimeSpan::FromTicks(15).TotalMilliseconds(), 0.0015);

  // 3725 s is 3600 + 120 + 5, and the sign shows up on every component, not just on the largest.
  const TimeSpan negative = -TimeSpan::FromSeconds(3725);  // -1 h 2 min 5 s
  EXPECT_EQ(negative.Hours(), -1);
  EXPECT_EQ(negative.Minutes(), -2);
  EXPECT_EQ(negative.Seconds(), -5);
}

TEST(TimeSpan, ArithmeticSaturatesInsteadOfOverflowing) {
  const TimeSpan a = TimeSpan::FromSeconds(10);
  const TimeSpan b = TimeSpan::FromSeconds(4);
  EXPECT_EQ(a + b, TimeSpan::FromSeconds(14));
  EXPECT_EQ(a - b, TimeSpan::FromSeconds(6));
  EXPECT_EQ(b - a, -TimeSpan::FromSeconds(6));
  EXPECT_EQ(a * 1.5, TimeSpan::FromSeconds(15));
  EXPECT_EQ(0.5 * a, TimeSpan::FromSeconds(5));
  EXPECT_EQ(a / 4.0, TimeSpan::FromSeconds(2.5));
  TimeSpan c = a;
  c += b;
  c -= TimeSpan::FromSeconds(1);
  EXPECT_EQ(c, TimeSpan::FromSeconds(13));

  EXPECT_EQ(TimeSpan::MaxValue() + b, TimeSpan::MaxValue());
  EXPECT_EQ(TimeSpan::MinValue() - b, TimeSpan::MinValue());
  // Subtraction cannot be done by adding the negated operand: -MinValue saturates to MaxValue, and
  // MinValue + MaxValue would give -1 tick instead of zero.
  EXPECT_EQ(TimeSpan::MinValue() - TimeSpan::MinValue(), TimeSpan::Zero());
  EXPECT_EQ(TimeSpan::Zero() - TimeSpan::MinValue(), TimeSpan::MaxValue());
  // The positive counterpart of INT64_MIN is one more than INT64_MAX, so negation has to saturate
  // here.
  EXPECT_EQ(-TimeSpan::MinValue(), TimeSpan::MaxValue());
  EXPECT_EQ(TimeSpan::MaxValue() * 2.0, TimeSpan::MaxValue());
  // Dividing by zero follows floating point and then the conversion rules: infinity goes to the
  // limit with the sign of the span, and 0 / 0 is NaN, which becomes zero.
  EXPECT_EQ(a / 0.0, TimeSpan::MaxValue());
  EXPECT_EQ(-a / 0.0, TimeSpan::MinValue());
  EXPECT_EQ(TimeSpan::Zero() / 0.0, TimeSpan::Zero());
}

TEST(TimeSpan, ComparesByLength) {
  EXPECT_LT(TimeSpan::FromSeconds(59), TimeSpan::FromMinutes(1));
  EXPECT_EQ(TimeSpan::FromSeconds(60), TimeSpan::FromMinutes(1));
  EXPECT_GT(TimeSpan::Zero(), TimeSpan::FromTicks(-1));
  EXPECT_EQ(TimeSpan(), TimeSpan::Zero());
}

}  // namespace
}  // namespace engine
