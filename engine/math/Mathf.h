#pragma once

// Scalar helpers shared by the whole engine: clamping, blending, angle wrapping and the game's
// rounding rule (halves go to the even neighbour).

#include <cmath>
#include <limits>

namespace engine::Mathf {

/// Pi as a float.
inline constexpr float kPi = 3.14159265358979323846f;
/// Multiply degrees by this to get radians.
inline constexpr float kDeg2Rad = kPi / 180.0f;
/// Multiply radians by this to get degrees.
inline constexpr float kRad2Deg = 180.0f / kPi;
/// Lengths and weights below this count as zero (normalising, degenerate inputs).
inline constexpr float kEpsilon = 1e-5f;
/// Positive infinity, e.g. for an unlimited SmoothDamp speed.
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();

/// `value` limited to [min, max].
constexpr float Clamp(float value, float min, float max) {
  return value < min ? min : (value > max ? max : value);
}
/// `value` limited to [min, max].
constexpr int Clamp(int value, int min, int max) {
  return value < min ? min : (value > max ? max : value);
}
/// `value` limited to [0, 1].
constexpr float Clamp01(float value) {
  return Clamp(value, 0.0f, 1.0f);
}

/// Blend from a to b; t is clamped to [0, 1].
constexpr float Lerp(float a, float b, float t) {
  return a + (b - a) * Clamp01(t);
}
/// Blend from a to b; t may leave [0, 1] to extrapolate.
constexpr float LerpUnclamped(float a, float b, float t) {
  return a + (b - a) * t;
}
/// Where `value` lies between a and b as a clamped [0, 1] fraction; 0 when a == b.
constexpr float InverseLerp(float a, float b, float value) {
  return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
}

/// -1 for negative values, +1 otherwise (0 gives +1).
constexpr float Sign(float f) {
  return f < 0.0f ? -1.0f : 1.0f;
}

/// Step current toward target by at most maxDelta, never past it.
constexpr float MoveTowards(float current, float target, float maxDelta) {
  const float diff = target - current;
  if ((diff < 0.0f ? -diff : diff) <= maxDelta) return target;
  return current + Sign(diff) * maxDelta;
}

/// t wrapped into [0, length) (length > 0); works for negative t.
inline float Repeat(float t, float length) {
  return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

/// t bounced between 0 and length (length > 0).
inline float PingPong(float t, float length) {
  const float r = Repeat(t, length * 2.0f);
  return length - std::fabs(r - length);
}

/// Shortest signed difference from `current` to `target` in degrees, in (-180, 180].
inline float DeltaAngle(float current, float target) {
  float delta = Repeat(target - current, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}

/// MoveTowards for angles in degrees: takes the short way round and lands exactly on target.
inline float MoveTowardsAngle(float current, float target, float maxDelta) {
  const float delta = DeltaAngle(current, target);
  if (-maxDelta < delta && delta < maxDelta) return target;
  return MoveTowards(current, current + delta, maxDelta);
}

/// True when a and b are equal up to a relative tolerance (absolute near zero).
inline bool Approximately(float a, float b) {
  const float scale = std::fmax(std::fabs(a), std::fabs(b));
  return std::fabs(b - a) < std::fmax(1e-6f * scale, 8.0f * std::numeric_limits<float>::epsilon());
}

/// Hermite ease between from and to; t is clamped to [0, 1].
constexpr float SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  t = -2.0f * t * t * t + 3.0f * t * t;
  return to * t + from * (1.0f - t);
}

/// Critically damped spring toward target that reaches it in about smoothTime seconds; updates
/// currentVelocity, never overshoots, caps speed at maxSpeed. deltaTime is the frame step.
float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                 float maxSpeed, float deltaTime);

/// Nearest whole number; exact halves go to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
inline float Round(float f) {
  const float lower = std::floor(f);
  const float frac = f - lower;
  if (frac < 0.5f) return lower;
  if (frac > 0.5f) return lower + 1.0f;
  return std::fmod(lower, 2.0f) == 0.0f ? lower : lower + 1.0f;
}

/// Float to int that saturates at the int range and maps NaN to 0 (a plain cast would be UB).
inline int SaturateToInt(float f) {
  if (std::isnan(f)) return 0;
  if (f >= 2147483648.0f) return std::numeric_limits<int>::max();
  if (f <= -2147483648.0f) return std::numeric_limits<int>::min();
  return static_cast<int>(f);
}

/// Round() as an int (halves to even), saturating.
inline int RoundToInt(float f) {
  return SaturateToInt(Round(f));
}
/// Largest int not above f, saturating.
inline int FloorToInt(float f) {
  return SaturateToInt(std::floor(f));
}
/// Smallest int not below f, saturating.
inline int CeilToInt(float f) {
  return SaturateToInt(std::ceil(f));
}
/// f with its fraction dropped (toward zero), saturating.
inline int TruncToInt(float f) {
  return SaturateToInt(std::trunc(f));
}

}  // namespace engine::Mathf
