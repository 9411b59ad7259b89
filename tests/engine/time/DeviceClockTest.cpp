/*
 * Checks the two clocks, one set by hand and one that reads the machine. ManualClock holds a UTC
 * time and an offset that move only when told, so its tests compare exact strings. SystemClock is
 * compared with std::chrono readings taken around the call, and with time zones forced through the
 * TZ environment variable, which a scope guard restores afterwards.
 */
#include "engine/time/DeviceClock.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

namespace engine {
namespace {

TEST(DeviceClock, ManualClockStartsAtNewYearNoonUtc) {
  const ManualClock clock;
  EXPECT_EQ(clock.UtcNow().ToString(), "2026-01-01T12:00:00Z");
  EXPECT_EQ(clock.UtcOffset(), TimeSpan::Zero());
  EXPECT_EQ(clock.Now().kind, DateTimeKind::Local);
  // The kinds differ, but comparison looks at ticks only, and with a zero offset these agree.
  EXPECT_EQ(clock.Now(), clock.UtcNow());
}

TEST(DeviceClock, ManualClockAdvancesAndAppliesItsOffset) {
  ManualClock clock;
  clock.SetUtcOffset(TimeSpan::FromHours(-5));
  // Noon UTC at an offset of -5 h reads 07:00, while the UTC time stays put.
  EXPECT_EQ(clock.Now().ToString(), "2026-01-01T07:00:00");
  EXPECT_EQ(clock.UtcNow().Hour(), 12);

  clock.Advance(TimeSpan::FromMinutes(90));
  clock.AdvanceSeconds(30.5);
  EXPECT_EQ(clock.UtcNow().ToString(), "2026-01-01T13:30:30.5000000Z");
  clock.AdvanceSeconds(-30.5);
  EXPECT_EQ(clock.UtcNow().ToString(), "2026-01-01T13:30:00Z");
  // A huge step backwards stops at the start of the calendar.
  clock.Advance(TimeSpan::MinValue());
  EXPECT_EQ(clock.UtcNow(), DateTime::MinValue());
}

TEST(DeviceClock, ManualClockSetTakesLocalTimesThroughTheOffset) {
  ManualClock clock(DateTime::FromCivil(2030, 5, 5, 0, 0, 0), TimeSpan::FromHours(3));
  EXPECT_EQ(clock.UtcNow().kind, DateTimeKind::Utc);  // unspecified counts as UTC
  EXPECT_EQ(clock.UtcNow().ToString(), "2030-05-05T00:00:00Z");

  // A Local time has the offset taken off before it is stored: 09:00 at +3 h becomes 06:00 UTC.
  clock.Set(DateTime::FromCivil(2030, 5, 5, 9, 0, 0, DateTimeKind::Local));
  EXPECT_EQ(clock.UtcNow().ToString(), "2030-05-05T06:00:00Z");
  EXPECT_EQ(clock.Now().Hour(), 9);
}

// Sets TZ for the scope of one test and puts the previous value back.
class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* zone) {
    // The value is copied into a string because setenv may invalidate the pointer that getenv
    // returned.
    if (const char* old = std::getenv("TZ")) previous_ = old;
    setenv("TZ", zone, 1);
    // tzset makes the C library read TZ again; the destructor needs it for the same reason.
    tzset();
  }
  ~ScopedTimeZone() {
    if (previous_) {
      setenv("TZ", previous_->c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }

 private:
  // Empty when TZ was not set at all, in which case the destructor unsets it rather than leaving
  // an empty value.
  std::optional<std::string> previous_;
};

TEST(DeviceClock, SystemClockReadsTheRealTimeAndZone) {
  const SystemClock clock;
  const auto before = std::chrono::system_clock::now();
  const DateTime now = clock.UtcNow();
  const auto after = std::chrono::system_clock::now();
  EXPECT_EQ(now.kind, DateTimeKind::Utc);
  const auto ms = [](auto t) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count();
  };
  // The reading must fall between the two samples, with a millisecond of slack at the lower end.
  EXPECT_GE(now.ToUnixMilliseconds(), ms(before) - 1);
  EXPECT_LE(now.ToUnixMilliseconds(), ms(after));

  {
    // POSIX zone strings count west as positive: "XST-03:30" is 3 h 30 east of UTC.
    ScopedTimeZone zone("XST-03:30");
    // The clock was built before TZ changed, so the offset has to be looked up at the time of the
    // call.
    EXPECT_EQ(clock.UtcOffset(), TimeSpan::FromMinutes(210));
    const DateTime local = clock.Now();
    EXPECT_EQ(local.kind, DateTimeKind::Local);
    // Now and UtcNow are two separate readings, hence a tolerance of a minute instead of equality.
    EXPECT_NEAR((local - clock.UtcNow()).TotalMinutes(), 210.0, 1.0);
  }
  {
    ScopedTimeZone zone("UTC0");
    EXPECT_EQ(clock.UtcOffset(), TimeSpan::Zero());
  }
}

}  // namespace
}  // namespace engine
