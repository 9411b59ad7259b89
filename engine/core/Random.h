#pragma once
// A seedable pseudo-random generator (Mersenne Twister). Draws are computed here rather than
// with the standard distributions, so one seed gives the same sequence on every platform.
// The engine's shared global generator lives in the runtime, not here.

#include <cstdint>
#include <random>

namespace engine {

/// A pseudo-random generator with a fixed, platform-independent sequence per seed.
class Random {
 public:
  /// Starts the sequence of the seed.
  explicit Random(uint32_t seed);

  /// Restarts the sequence of the seed.
  void Seed(uint32_t seed);
  /// An integer in [minInclusive, maxExclusive), uniform; returns minInclusive when max <= min.
  int Range(int minInclusive, int maxExclusive);
  /// A float between min and max, both ends included (either order).
  float Range(float min, float max);
  /// A float in [0, 1], both ends included.
  float Value();
  /// True with probability p: never for p <= 0 (or NaN), always for p >= 1.
  bool Chance(float p);
  /// The next raw 32-bit word of the sequence.
  uint32_t NextUInt();

 private:
  std::mt19937 engine_;
};

}  // namespace engine
