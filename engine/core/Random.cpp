/*
 * Turns raw 32-bit generator words into integers, floats and yes/no draws, with every draw going
 * through NextUInt.
 */
#include "engine/core/Random.h"

#include <algorithm>

namespace engine {

Random::Random(uint32_t seed) : engine_(seed) {}

void Random::Seed(uint32_t seed) {
  engine_.seed(seed);
}

uint32_t Random::NextUInt() {
  return static_cast<uint32_t>(engine_());
}

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // Widened first, because the distance from INT_MIN to INT_MAX does not fit an int.
  const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) -
                                              static_cast<int64_t>(minInclusive));
  // Reject the top partial block so every value is equally likely.
  const uint64_t limit = (uint64_t{1} << 32) / span * span;
  // For a span of 10 the limit is 4294967290, so the top six words are drawn again and one call
  // may use several words.
  uint64_t draw = NextUInt();
  while (draw >= limit) draw = NextUInt();
  return static_cast<int>(static_cast<int64_t>(minInclusive) + static_cast<int64_t>(draw % span));
}

float Random::Value() {
  // 24 bits fill a float's mantissa exactly; dividing by 2^24 - 1 reaches 1 itself.
  return static_cast<float>(NextUInt() >> 8) / 16777215.0f;
}

float Random::Range(float min, float max) {
  const double t = Value();
  const double value = static_cast<double>(min) + (static_cast<double>(max) - min) * t;
  const float lo = std::min(min, max);
  const float hi = std::max(min, max);
  return std::clamp(static_cast<float>(value), lo, hi);
}

bool Random::Chance(float p) {
  // Written as a negation so NaN also lands here. Neither early return consumes a word of the
  // sequence.
  if (!(p > 0.0f)) return false;
  if (p >= 1.0f) return true;
  return Value() < p;
}

}  // namespace engine
