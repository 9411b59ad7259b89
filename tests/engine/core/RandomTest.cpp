/*
 * Pins the contract of the random generator: equal seeds replay equal sequences, integer ranges
 * leave out the upper bound, float ranges stay within both ends, and Chance treats probabilities
 * beyond 0 and 1 as certain outcomes. Each test builds its own generator from a fixed seed, so the
 * statistical checks repeat the same draws and do not fail now and then.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <limits>
#include <vector>

namespace engine {
namespace {

std::vector<uint32_t> Draw(Random& random, int count) {
  std::vector<uint32_t> values;
  for (int i = 0; i < count; ++i) values.push_back(random.NextUInt());
  return values;
}

TEST(Random, SameSeedGivesTheSameSequenceAndSeedRestartsIt) {
  Random a(1881);
  Random b(1881);
  Random c(1882);
  const auto first = Draw(a, 20);
  EXPECT_EQ(first, Draw(b, 20));
  EXPECT_NE(first, Draw(c, 20));
  // c has already drawn 20 values, so a match now shows that seeding restarts the sequence
  // whatever was drawn before.
  c.Seed(1881);
  EXPECT_EQ(first, Draw(c, 20));
}

TEST(Random, IntRangeIsHalfOpenAndCoversEveryValueEvenly) {
  Random random(1881);
  std::array<int, 100> counts{};
  constexpr int kDraws = 200'000;
  for (int i = 0; i < kDraws; ++i) {
    const int roll = random.Range(0, 100);
    ASSERT_GE(roll, 0);
    ASSERT_LT(roll, 100);
    ++counts[static_cast<size_t>(roll)];
  }
  // Expected 2000 per value; the standard deviation is about 44.
  for (int count : counts) {
    // The margin of 250 is more than five standard deviations, wide enough for all 100 counts to
    // pass together.
    EXPECT_GT(count, 1750);
    EXPECT_LT(count, 2250);
  }
}

TEST(Random, IntRangeEdges) {
  Random random(7);
  // An empty or reversed integer range returns its first argument instead of failing.
  EXPECT_EQ(random.Range(5, 5), 5);
  EXPECT_EQ(random.Range(5, 2), 5);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(random.Range(-3, -2), -3);
  bool sawNegative = false;
  bool sawPositive = false;
  for (int i = 0; i < 1000; ++i) {
    // The width of this range is 4294967295, too large for a signed int, so a generator that
    // computed it as one would overflow.
    const int value = random.Range(INT_MIN, INT_MAX);
    EXPECT_LT(value, INT_MAX);
    sawNegative |= value < 0;
    sawPositive |= value > 0;
  }
  EXPECT_TRUE(sawNegative && sawPositive);
}

TEST(Random, ValueAndFloatRangeIncludeBothEnds) {
  Random random(3);
  float lowest = 1.0f;
  float highest = 0.0f;
  for (int i = 0; i < 100'000; ++i) {
    const float v = random.Value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    lowest = std::min(lowest, v);
    highest = std::max(highest, v);
    const float r = random.Range(0.7f, 1.3f);
    ASSERT_GE(r, 0.7f);
    ASSERT_LE(r, 1.3f);
    // Reversed float bounds describe the same interval, unlike the integer overload, where
    // Range(5, 2) is simply 5.
    const float reversed = random.Range(400.0f, 300.0f);
    ASSERT_GE(reversed, 300.0f);
    ASSERT_LE(reversed, 400.0f);
  }
  EXPECT_LT(lowest, 0.001f);
  EXPECT_GT(highest, 0.999f);
  EXPECT_EQ(random.Range(2.5f, 2.5f), 2.5f);
}

TEST(Random, ChanceHonoursItsProbability) {
  Random random(11);
  int hits = 0;
  for (int i = 0; i < 100'000; ++i) {
    ASSERT_FALSE(random.Chance(0.0f));
    ASSERT_FALSE(random.Chance(-1.0f));
    ASSERT_TRUE(random.Chance(1.0f));
    ASSERT_TRUE(random.Chance(2.0f));
    hits += random.Chance(0.25f) ? 1 : 0;
  }
  // The expected spread is sqrt(100000 * 0.25 * 0.75), about 137, so 600 allows more than four
  // standard deviations.
  EXPECT_NEAR(hits, 25'000, 600);
  EXPECT_FALSE(random.Chance(std::numeric_limits<float>::quiet_NaN()));
}

}  // namespace
}  // namespace engine
