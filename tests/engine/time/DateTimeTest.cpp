/*
 * Pins down how DateTime maps calendar fields, Unix milliseconds and text onto one count of
 * 100-nanosecond ticks that starts at 0001-01-01T00:00:00. A parameterised table fixes known tick
 * values, and a walk over the calendar then takes ticks apart into fields and rebuilds them. The
 * remaining tests cover clamping, arithmetic, UTC and local conversion and formatting. Equality
 * compares ticks and ignores the kind, so a test that cares about the kind checks it in an
 * expectation of its own.
 */
#include "engine/time/DateTime.h"

#include <gtest/gtest.h>

#include <ostream>

namespace engine {

// Readable failure messages.
static void PrintTo(const DateTime& time, std::ostream* os) {
  *os << time.ToString();
}

namespace {

struct CivilCase {
  int year, month, day, hour, minute, second;
  int64_t ticks;
};

class DateTimeCivil : public ::testing::TestWithParam<CivilCase> {};

// Runs once per table row and checks both directions: FromCivil must give the row's ticks, and the
// accessors must give the row's fields back.
TEST_P(DateTimeCivil, TicksAndFieldsAgree) {
  const CivilCase& c = GetParam();
  const DateTime time = DateTime::FromCivil(c.year, c.month, c.day, c.hour, c.minute, c.second);
  EXPECT_EQ(time.ticks, c.ticks);
  EXPECT_EQ(time.Year(), c.year);
  EXPECT_EQ(time.Month(), c.month);
  EXPECT_EQ(time.Day(), c.day);
  EXPECT_EQ(time.Hour(), c.hour);
  EXPECT_EQ(time.Minute(), c.minute);
  EXPECT_EQ(time.Second(), c.second);
}

// One second is 10,000,000 ticks and one day 864,000,000,000, so 0001-01-02T00:00:01 is
// 864,010,000,000. The last row is the final whole second, which begins 9,999,999 ticks before
// kMaxTicks.
INSTANTIATE_TEST_SUITE_P(
    DateTime, DateTimeCivil,
    ::testing::Values(CivilCase{1, 1, 1, 0, 0, 0, 0}, CivilCase{1, 1, 2, 0, 0, 1, 864'010'000'000},
                      CivilCase{1970, 1, 1, 0, 0, 0, DateTime::kUnixEpochTicks},
                      CivilCase{2000, 2, 29, 23, 59, 59, 630'874'655'990'000'000},
                      CivilCase{2026, 1, 1, 12, 0, 0, 639'028'656'000'000'000},
                      CivilCase{9999, 12, 31, 23, 59, 59, DateTime::kMaxTicks - 9'999'999}));

TEST(DateTime, EveryDayOfTheCalendarRoundTrips) {
  // Returns the result as well as expecting it, so that ASSERT_TRUE in the test body can stop a
  // loop at the first bad tick instead of reporting every later one.
  const auto check = [](int64_t ticks) {
    const DateTime time{ticks, DateTimeKind::Utc};
    const DateTime rebuilt = DateTime::FromCivil(time.Year(), time.Month(), time.Day(), time.Hour(),
                                                 time.Minute(), time.Second());
    // FromCivil takes nothing finer than a second, so the rebuilt value is the original rounded
    // down to a whole second.
    EXPECT_EQ(rebuilt.ticks, ticks - ticks % TimeSpan::kTicksPerSecond) << time.ToString();
    EXPECT_EQ(time.Date() + time.TimeOfDay(), time);
    return rebuilt.ticks == ticks - ticks % TimeSpan::kTicksPerSecond;
  };
  // The calendar repeats every 400 years: walk every day of the first cycle, at shifting hours...
  const int64_t day = TimeSpan::kTicksPerDay + 7 * TimeSpan::kTicksPerHour / 24 + 13;
  // Each step is a day plus 17 min 30 s and 13 ticks, which moves the time of day along. The bound
  // of 401 * 366 = 146,766 days lies beyond the 146,097 days of a 400-year cycle.
  for (int64_t ticks = 0; ticks <= 401 * 366 * TimeSpan::kTicksPerDay; ticks += day) {
    ASSERT_TRUE(check(ticks));
  }
  // ...then cross the whole range in bigger steps, up to the very last tick.
  for (int64_t ticks = 0; ticks <= DateTime::kMaxTicks; ticks += 17 * day + 12345) {
    ASSERT_TRUE(check(ticks));
  }
  // The stride above need not land on the final tick, so that tick gets its own check.
  ASSERT_TRUE(check(DateTime::kMaxTicks));
}

TEST(DateTime, LeapYearsAndOutOfRangeFieldsAreClamped) {
  EXPECT_EQ(DateTime::FromCivil(2024, 2, 30).Day(), 29);
  EXPECT_EQ(DateTime::FromCivil(1900, 2, 29).Day(), 28);  // century, not a leap year
  EXPECT_EQ(DateTime::FromCivil(2000, 2, 29).Day(), 29);  // 400th year is one
  // Fields are clamped one by one, without carrying: year 0 to 1, month 13 to 12, day 40 to 31,
  // hour 25 to 23, minute 61 to 59 and second -1 to 0.
  const DateTime clamped = DateTime::FromCivil(0, 13, 40, 25, 61, -1);
  EXPECT_EQ(clamped.ToString(), "0001-12-31T23:59:00");
  EXPECT_EQ(DateTime::FromCivil(10000, 1, 1), DateTime::FromCivil(9999, 1, 1));
}

TEST(DateTime, UnixMillisecondsRoundTripAndRoundDown) {
  const DateTime noon = DateTime::FromUnixMilliseconds(1'767'268'800'000);
  EXPECT_EQ(noon.kind, DateTimeKind::Utc);
  EXPECT_EQ(noon, DateTime::FromCivil(2026, 1, 1, 12, 0, 0));
  EXPECT_EQ(noon.ToUnixMilliseconds(), 1'767'268'800'000);

  const DateTime before = DateTime::FromUnixMilliseconds(-1, DateTimeKind::Local);
  EXPECT_EQ(before.kind, DateTimeKind::Local);
  EXPECT_EQ(before.ToString(), "1969-12-31T23:59:59.9990000");
  // Half a millisecond before the epoch is in the millisecond before it.
  EXPECT_EQ((DateTime{DateTime::kUnixEpochTicks - 5000}).ToUnixMilliseconds(), -1);

  EXPECT_EQ(DateTime::FromUnixMilliseconds(INT64_MIN).ticks, 0);
  // Dividing by 10,000, the ticks in a millisecond, accepts a clamp that lands anywhere within the
  // last millisecond of the range.
  EXPECT_EQ(DateTime::FromUnixMilliseconds(INT64_MAX).ticks / 10000, DateTime::kMaxTicks / 10000);
}

TEST(DateTime, ArithmeticKeepsTheKindAndStaysInRange) {
  const DateTime start = DateTime::FromCivil(2026, 2, 28, 23, 0, 0, DateTimeKind::Local);
  const DateTime later = start + TimeSpan::FromHours(2);
  EXPECT_EQ(later.kind, DateTimeKind::Local);
  EXPECT_EQ(later.ToString(), "2026-03-01T01:00:00");
  EXPECT_EQ(later - start, TimeSpan::FromHours(2));
  EXPECT_EQ(start - later, -TimeSpan::FromHours(2));
  EXPECT_EQ(later - TimeSpan::FromHours(2), start);

  // 23:00 on 28 February plus a day less an hour is 22:00 on 1 March, as 2026 has no leap day.
  DateTime moving = start;
  moving += TimeSpan::FromDays(1);
  moving -= TimeSpan::FromHours(1);
  EXPECT_EQ(moving.ToString(), "2026-03-01T22:00:00");

  EXPECT_EQ(DateTime::MinValue() - TimeSpan::FromDays(1), DateTime::MinValue());
  EXPECT_EQ(DateTime::MaxValue() + TimeSpan::FromDays(1), DateTime::MaxValue());
  // Adding these extremes to the ticks directly would leave the range of int64_t or of the
  // calendar, so the sum has to saturate at the nearer end.
  EXPECT_EQ(start + TimeSpan::MaxValue(), DateTime::MaxValue());
  EXPECT_EQ(start + TimeSpan::MinValue(), DateTime::MinValue());
}

TEST(DateTime, ComparisonsLookAtTicksOnly) {
  const DateTime utc{1000, DateTimeKind::Utc};
  const DateTime local{1000, DateTimeKind::Local};
  EXPECT_EQ(utc, local);
  EXPECT_LT(utc, (DateTime{1001, DateTimeKind::Unspecified}));
  EXPECT_EQ(DateTime::MinValue(), DateTime{});
}

TEST(DateTime, ConvertsBetweenUtcAndLocalWithAnOffset) {
  const TimeSpan plusTwo = TimeSpan::FromHours(2);
  const DateTime utc = DateTime::FromCivil(2026, 6, 1, 10, 0, 0, DateTimeKind::Utc);

  const DateTime local = utc.ToLocal(plusTwo);
  EXPECT_EQ(local.kind, DateTimeKind::Local);
  EXPECT_EQ(local.Hour(), 12);
  // The kind decides whether an offset applies: a Local time stays as it is even when given a
  // different offset.
  EXPECT_EQ(local.ToLocal(TimeSpan::FromHours(5)), local);  // already local
  const DateTime back = local.ToUniversal(plusTwo);
  EXPECT_EQ(back.kind, DateTimeKind::Utc);
  EXPECT_EQ(back, utc);
  EXPECT_EQ(utc.ToUniversal(plusTwo).Hour(), 10);  // already UTC

  // An unspecified time counts as local when made universal and as UTC when made local.
  const DateTime plain = DateTime::FromCivil(2026, 6, 1, 10, 0, 0);
  EXPECT_EQ(plain.ToUniversal(plusTwo).Hour(), 8);
  EXPECT_EQ(plain.ToLocal(plusTwo).Hour(), 12);

  // Conversions near the ends of the calendar clamp rather than leave it.
  EXPECT_EQ(DateTime::MinValue().ToUniversal(plusTwo).ticks, 0);
  EXPECT_EQ(DateTime::MaxValue().ToLocal(plusTwo).ticks, DateTime::kMaxTicks);
}

TEST(DateTime, ToStringShowsFractionAndUtcMarker) {
  EXPECT_EQ(DateTime::FromCivil(2026, 1, 1, 12, 0, 0, DateTimeKind::Utc).ToString(),
            "2026-01-01T12:00:00Z");
  // The fraction is printed as seven digits, one per tick place, and is left out when it is zero.
  EXPECT_EQ((DateTime{DateTime::FromCivil(7, 8, 9).ticks + 1234567}).ToString(),
            "0007-08-09T00:00:00.1234567");
  EXPECT_EQ(DateTime::FromCivil(2026, 3, 4, 5, 6, 7).Millisecond(), 0);
  // 12,345,670,000 ticks are 1,234.567 s, and only the part below a second counts.
  EXPECT_EQ((DateTime{12'345'670'000}).Millisecond(), 567);
}

}  // namespace
}  // namespace engine
