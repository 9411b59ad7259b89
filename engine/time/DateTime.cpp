/*
 * Converts between tick counts and calendar fields, and shifts moments by spans. Reading a date
 * floors the ticks to whole days, rebases them from year 1 to 1970 and runs the civil conversion;
 * building a date takes the reverse path. Times of day are plain remainders of the ticks. Shifts
 * saturate at the int64 limits first and are then clamped to the DateTime range. Nothing is
 * cached, so each date getter repeats the conversion.
 */
#include "engine/time/DateTime.h"

#include <algorithm>
#include <cstdio>

namespace engine {
namespace {

// Days from 0001-01-01 to 1970-01-01.
constexpr int64_t kEpochDays = DateTime::kUnixEpochTicks / TimeSpan::kTicksPerDay;

// Rounds toward negative infinity, where C++ division truncates toward zero: -1 / 10000 is 0, but
// this gives -1. Moments before 1970 rely on it. `b` must not be 0.
constexpr int64_t FloorDiv(int64_t a, int64_t b) {
  const int64_t q = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// With a positive divisor the result is in 0..b-1 even for a negative `a`: FloorMod(-1, 10) is 9.
constexpr int64_t FloorMod(int64_t a, int64_t b) {
  return a - FloorDiv(a, b) * b;
}

constexpr bool IsLeapYear(int year) {
  return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// `month` must already be in 1..12, because it indexes the table.
constexpr int DaysInMonth(int year, int month) {
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Days since 1970-01-01 of a civil date (Howard Hinnant's algorithm).
constexpr int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
  // Years are counted from March, so January and February belong to the year before and the leap
  // day falls at the very end.
  y -= m <= 2 ? 1 : 0;
  const int64_t era = FloorDiv(y, 400);
  const int64_t yoe = y - era * 400;
  // Zero-based day of the March-based year; 1 January gives (153 * 10 + 2) / 5 + 1 - 1 = 306.
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // For 1970-01-01, era is 4 and doe is 135080, so 584388 + 135080 - 719468 = 0.
  return era * 146097 + doe - 719468;
}

struct Civil {
  int64_t year;
  int month;
  int day;
};

constexpr Civil CivilFromDays(int64_t z) {
  z += 719468;
  const int64_t era = FloorDiv(z, 146097);
  const int64_t doe = z - era * 146097;
  // Takes the leap days out before dividing by 365. The last term handles the final day of an era:
  // doe 146096 becomes 145999, hence year 399, where 146000 would give 400.
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  const int day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const int month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  return Civil{yoe + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

// Ties both conversions to the tick epoch at compile time.
static_assert(DaysFromCivil(1, 1, 1) == -kEpochDays);
static_assert(CivilFromDays(-kEpochDays).year == 1);

Civil CivilOf(int64_t ticks) {
  return CivilFromDays(FloorDiv(ticks, TimeSpan::kTicksPerDay) - kEpochDays);
}

int64_t ClampTicks(int64_t ticks) {
  return std::clamp<int64_t>(ticks, 0, DateTime::kMaxTicks);
}

}  // namespace

DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds, DateTimeKind kind) {
  constexpr int64_t kMinMs = -kUnixEpochTicks / TimeSpan::kTicksPerMillisecond;
  constexpr int64_t kMaxMs = (kMaxTicks - kUnixEpochTicks) / TimeSpan::kTicksPerMillisecond;
  // Clamping has to come before the multiplication below, which could otherwise overflow int64.
  const int64_t ms = std::clamp(milliseconds, kMinMs, kMaxMs);
  return DateTime{kUnixEpochTicks + ms * TimeSpan::kTicksPerMillisecond, kind};
}

DateTime DateTime::FromCivil(int year, int month, int day, int hour, int minute, int second,
                             DateTimeKind kind) {
  year = std::clamp(year, 1, 9999);
  month = std::clamp(month, 1, 12);
  // Relies on the year and month clamped above, as the limit depends on both: 30 February 2023
  // becomes the 28th.
  day = std::clamp(day, 1, DaysInMonth(year, month));
  hour = std::clamp(hour, 0, 23);
  minute = std::clamp(minute, 0, 59);
  second = std::clamp(second, 0, 59);
  const int64_t days = DaysFromCivil(year, month, day) + kEpochDays;
  const int64_t seconds = ((days * 24 + hour) * 60 + minute) * 60 + second;
  return DateTime{seconds * TimeSpan::kTicksPerSecond, kind};
}

int64_t DateTime::ToUnixMilliseconds() const {
  // Floors, so one tick before 1970 reads as -1 rather than 0.
  return FloorDiv(ticks - kUnixEpochTicks, TimeSpan::kTicksPerMillisecond);
}

int DateTime::Year() const {
  return static_cast<int>(CivilOf(ticks).year);
}
int DateTime::Month() const {
  return CivilOf(ticks).month;
}
int DateTime::Day() const {
  return CivilOf(ticks).day;
}

int DateTime::Hour() const {
  return static_cast<int>(FloorMod(ticks, TimeSpan::kTicksPerDay) / TimeSpan::kTicksPerHour);
}
int DateTime::Minute() const {
  return static_cast<int>(FloorMod(ticks, TimeSpan::kTicksPerHour) / TimeSpan::kTicksPerMinute);
}
int DateTime::Second() const {
  return static_cast<int>(FloorMod(ticks, TimeSpan::kTicksPerMinute) / TimeSpan::kTicksPerSecond);
}
int DateTime::Millisecond() const {
  return static_cast<int>(FloorMod(ticks, TimeSpan::kTicksPerSecond) /
                          TimeSpan::kTicksPerMillisecond);
}

DateTime DateTime::Date() const {
  return DateTime{ticks - FloorMod(ticks, TimeSpan::kTicksPerDay), kind};
}

TimeSpan DateTime::TimeOfDay() const {
  return TimeSpan::FromTicks(FloorMod(ticks, TimeSpan::kTicksPerDay));
}

DateTime DateTime::ToUniversal(TimeSpan utcOffset) const {
  // The early return keeps a repeated call from subtracting the offset twice.
  if (kind == DateTimeKind::Utc) return *this;
  return DateTime{ClampTicks(TimeSpan::SaturatingSub(ticks, utcOffset.Ticks())), DateTimeKind::Utc};
}

DateTime DateTime::ToLocal(TimeSpan utcOffset) const {
  if (kind == DateTimeKind::Local) return *this;
  return DateTime{ClampTicks(TimeSpan::SaturatingAdd(ticks, utcOffset.Ticks())),
                  DateTimeKind::Local};
}

std::string DateTime::ToString() const {
  const Civil civil = CivilOf(ticks);
  // Counted in ticks, hence the seven digits below: 1 ms is 10000 ticks and prints as ".0010000".
  const int64_t fraction = FloorMod(ticks, TimeSpan::kTicksPerSecond);
  char buffer[64];
  int length = std::snprintf(buffer, sizeof(buffer), "%04lld-%02d-%02dT%02d:%02d:%02d",
                             static_cast<long long>(civil.year), civil.month, civil.day, Hour(),
                             Minute(), Second());
  if (fraction != 0) {
    length += std::snprintf(buffer + length, sizeof(buffer) - static_cast<size_t>(length),
                            ".%07lld", static_cast<long long>(fraction));
  }
  std::string text(buffer, static_cast<size_t>(length));
  if (kind == DateTimeKind::Utc) text += 'Z';
  return text;
}

DateTime operator+(DateTime time, TimeSpan span) {
  return DateTime{ClampTicks(TimeSpan::SaturatingAdd(time.ticks, span.Ticks())), time.kind};
}

DateTime operator-(DateTime time, TimeSpan span) {
  return DateTime{ClampTicks(TimeSpan::SaturatingSub(time.ticks, span.Ticks())), time.kind};
}

}  // namespace engine
