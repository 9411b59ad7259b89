#pragma once
// A calendar moment: ticks of 100 ns since 0001-01-01 00:00:00 in the proleptic Gregorian
// calendar, tagged with its kind. Results of arithmetic are clamped to MinValue()..MaxValue().
// Comparisons and differences look at the ticks only, never at the kind.

#include <compare>
#include <cstdint>
#include <string>

#include "engine/time/TimeSpan.h"

namespace engine {

/// Which clock a DateTime was read from.
enum class DateTimeKind { Unspecified, Utc, Local };

/// A moment in 100 ns ticks since 0001-01-01 00:00:00, plus its kind.
struct DateTime {
  /// Ticks of 0001-01-01 00:00:00 .. 9999-12-31 23:59:59.9999999.
  static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;
  /// Ticks of 1970-01-01 00:00:00.
  static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

  /// 100 ns ticks since 0001-01-01 00:00:00.
  int64_t ticks = 0;
  /// Which clock the moment was read from.
  DateTimeKind kind = DateTimeKind::Unspecified;

  /// 0001-01-01 00:00:00, unspecified kind; also what a never-stored timestamp reads as.
  static constexpr DateTime MinValue() { return DateTime{}; }
  /// 9999-12-31 23:59:59.9999999, unspecified kind.
  static constexpr DateTime MaxValue() { return DateTime{kMaxTicks, DateTimeKind::Unspecified}; }
  /// The moment that many milliseconds after 1970-01-01 00:00:00 (clamped to the range).
  static DateTime FromUnixMilliseconds(int64_t milliseconds, DateTimeKind kind = DateTimeKind::Utc);
  /// A calendar date and time; out-of-range fields are clamped (month 13 -> 12, Feb 30 -> Feb
  /// 28/29).
  static DateTime FromCivil(int year, int month, int day, int hour = 0, int minute = 0,
                            int second = 0, DateTimeKind kind = DateTimeKind::Unspecified);

  /// Milliseconds since 1970-01-01 00:00:00, rounded down.
  int64_t ToUnixMilliseconds() const;
  /// The year (1..9999).
  int Year() const;
  /// The month (1..12).
  int Month() const;
  /// The day of the month (1..31).
  int Day() const;
  /// The hour (0..23).
  int Hour() const;
  /// The minute (0..59).
  int Minute() const;
  /// The second (0..59).
  int Second() const;
  /// The millisecond (0..999).
  int Millisecond() const;
  /// Midnight of the same day, same kind.
  DateTime Date() const;
  /// The time since midnight.
  TimeSpan TimeOfDay() const;

  /// This moment in UTC: a Local or Unspecified time minus the offset; a Utc time unchanged.
  DateTime ToUniversal(TimeSpan utcOffset) const;
  /// This moment in local time: a Utc or Unspecified time plus the offset; a Local time unchanged.
  DateTime ToLocal(TimeSpan utcOffset) const;
  /// "yyyy-MM-ddTHH:mm:ss", then ".fffffff" when there is a fraction and "Z" for UTC.
  std::string ToString() const;

  /// Later by the span, same kind, clamped to the range.
  friend DateTime operator+(DateTime time, TimeSpan span);
  /// Earlier by the span, same kind, clamped to the range.
  friend DateTime operator-(DateTime time, TimeSpan span);
  /// The span between two moments, ignoring their kinds.
  friend constexpr TimeSpan operator-(DateTime a, DateTime b) {
    return TimeSpan::FromTicks(TimeSpan::SaturatingSub(a.ticks, b.ticks));
  }
  /// Moves later by the span.
  DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
  /// Moves earlier by the span.
  DateTime& operator-=(TimeSpan span) { return *this = *this - span; }

  /// The same moment, whatever the kinds.
  friend constexpr bool operator==(DateTime a, DateTime b) { return a.ticks == b.ticks; }
  /// Orders by ticks, whatever the kinds.
  friend constexpr auto operator<=>(DateTime a, DateTime b) { return a.ticks <=> b.ticks; }
};

}  // namespace engine
