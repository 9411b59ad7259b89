#pragma once
// A signed length of time in ticks of 100 ns. Arithmetic saturates at MinValue()/MaxValue()
// instead of overflowing, and conversions from double round to the nearest tick (NaN gives 0).

#include <compare>
#include <cstdint>

namespace engine {

/// A signed duration in 100 ns ticks.
class TimeSpan {
 public:
  /// Ticks in one unit of time.
  static constexpr int64_t kTicksPerMillisecond = 10'000;
  static constexpr int64_t kTicksPerSecond = 1'000 * kTicksPerMillisecond;
  static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

  /// Zero length.
  constexpr TimeSpan() = default;

  /// A span of exactly that many ticks.
  static constexpr TimeSpan FromTicks(int64_t ticks) { return TimeSpan(ticks); }
  /// Milliseconds to the nearest tick, saturating.
  static TimeSpan FromMilliseconds(double milliseconds);
  /// Seconds to the nearest tick, saturating.
  static TimeSpan FromSeconds(double seconds);
  /// Minutes to the nearest tick, saturating.
  static TimeSpan FromMinutes(double minutes);
  /// Hours to the nearest tick, saturating.
  static TimeSpan FromHours(double hours);
  /// Days to the nearest tick, saturating.
  static TimeSpan FromDays(double days);
  /// Zero length.
  static constexpr TimeSpan Zero() { return TimeSpan(); }
  /// The longest span.
  static constexpr TimeSpan MaxValue() { return TimeSpan(INT64_MAX); }
  /// The most negative span.
  static constexpr TimeSpan MinValue() { return TimeSpan(INT64_MIN); }

  /// The length in ticks.
  constexpr int64_t Ticks() const { return ticks_; }
  /// Whole days, truncated toward zero.
  constexpr int Days() const { return static_cast<int>(ticks_ / kTicksPerDay); }
  /// The hours part (-23..23), with the sign of the span.
  constexpr int Hours() const { return static_cast<int>(ticks_ / kTicksPerHour % 24); }
  /// The minutes part (-59..59), with the sign of the span.
  constexpr int Minutes() const { return static_cast<int>(ticks_ / kTicksPerMinute % 60); }
  /// The seconds part (-59..59), with the sign of the span.
  constexpr int Seconds() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }
  /// The milliseconds part (-999..999), with the sign of the span.
  constexpr int Milliseconds() const {
    return static_cast<int>(ticks_ / kTicksPerMillisecond % 1000);
  }
  /// The whole length in days.
  double TotalDays() const { return static_cast<double>(ticks_) / kTicksPerDay; }
  /// The whole length in hours.
  double TotalHours() const { return static_cast<double>(ticks_) / kTicksPerHour; }
  /// The whole length in minutes.
  double TotalMinutes() const { return static_cast<double>(ticks_) / kTicksPerMinute; }
  /// The whole length in seconds.
  double TotalSeconds() const { return static_cast<double>(ticks_) / kTicksPerSecond; }
  /// The whole length in milliseconds.
  double TotalMilliseconds() const { return static_cast<double>(ticks_) / kTicksPerMillisecond; }

  /// The negated span (MinValue() negates to MaxValue()).
  constexpr TimeSpan operator-() const {
    return TimeSpan(ticks_ == INT64_MIN ? INT64_MAX : -ticks_);
  }
  /// Saturating sum.
  friend constexpr TimeSpan operator+(TimeSpan a, TimeSpan b) {
    return TimeSpan(SaturatingAdd(a.ticks_, b.ticks_));
  }
  /// Saturating difference.
  friend constexpr TimeSpan operator-(TimeSpan a, TimeSpan b) {
    return TimeSpan(SaturatingSub(a.ticks_, b.ticks_));
  }
  /// Saturating sum in place.
  constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
  /// Saturating difference in place.
  constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }
  /// Scaled to the nearest tick, saturating.
  friend TimeSpan operator*(TimeSpan span, double factor);
  /// Scaled to the nearest tick, saturating.
  friend TimeSpan operator*(double factor, TimeSpan span) { return span * factor; }
  /// Divided to the nearest tick, saturating (division by zero saturates by sign, 0/0 gives 0).
  friend TimeSpan operator/(TimeSpan span, double divisor);

  /// Equal lengths.
  friend constexpr bool operator==(TimeSpan, TimeSpan) = default;
  /// Orders by length.
  friend constexpr auto operator<=>(TimeSpan, TimeSpan) = default;

  /// a + b clamped to the int64 range; shared with DateTime.
  static constexpr int64_t SaturatingAdd(int64_t a, int64_t b) {
    int64_t result = 0;
    if (__builtin_add_overflow(a, b, &result)) return b > 0 ? INT64_MAX : INT64_MIN;
    return result;
  }
  /// a - b clamped to the int64 range; shared with DateTime.
  static constexpr int64_t SaturatingSub(int64_t a, int64_t b) {
    int64_t result = 0;
    if (__builtin_sub_overflow(a, b, &result)) return b < 0 ? INT64_MAX : INT64_MIN;
    return result;
  }

 private:
  constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}

  int64_t ticks_ = 0;
};

}  // namespace engine
