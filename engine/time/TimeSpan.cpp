/*
 * Builds spans from floating-point amounts by scaling them to ticks and passing them through one
 * shared helper that rounds and saturates.
 */
#include "engine/time/TimeSpan.h"

#include <cmath>

namespace engine {
namespace {

TimeSpan FromDoubleTicks(double ticks) {
  // NaN fails both limit checks below and would reach the integer cast, which is undefined for it.
  if (std::isnan(ticks)) return TimeSpan();
  const double rounded = std::round(ticks);
  // 2^63 is exactly representable; anything at or beyond it saturates.
  constexpr double kLimit = 9223372036854775808.0;
  if (rounded >= kLimit) return TimeSpan::MaxValue();
  // Strict, unlike the upper check, because -2^63 itself fits in int64.
  if (rounded < -kLimit) return TimeSpan::MinValue();
  return TimeSpan::FromTicks(static_cast<int64_t>(rounded));
}

}  // namespace

TimeSpan TimeSpan::FromMilliseconds(double milliseconds) {
  return FromDoubleTicks(milliseconds * static_cast<double>(kTicksPerMillisecond));
}
TimeSpan TimeSpan::FromSeconds(double seconds) {
  return FromDoubleTicks(seconds * static_cast<double>(kTicksPerSecond));
}
TimeSpan TimeSpan::FromMinutes(double minutes) {
  return FromDoubleTicks(minutes * static_cast<double>(kTicksPerMinute));
}
TimeSpan TimeSpan::FromHours(double hours) {
  return FromDoubleTicks(hours * static_cast<double>(kTicksPerHour));
}
TimeSpan TimeSpan::FromDays(double days) {
  return FromDoubleTicks(days * static_cast<double>(kTicksPerDay));
}

// The ticks pass through double, which holds whole numbers exactly up to 2^53, about 28.5 years of
// ticks.
TimeSpan operator*(TimeSpan span, double factor) {
  return FromDoubleTicks(static_cast<double>(span.Ticks()) * factor);
}

TimeSpan operator/(TimeSpan span, double divisor) {
  return FromDoubleTicks(static_cast<double>(span.Ticks()) / divisor);
}

}  // namespace engine
