#pragma once
// The device's wall clock, local and UTC. Game code reads it through DeviceClock so tests and the
// simulator can substitute a ManualClock and move time on at will.

#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"

namespace engine {

/// A source of the current date and time.
class DeviceClock {
 public:
  virtual ~DeviceClock() = default;

  /// The current moment, kind Utc.
  virtual DateTime UtcNow() const = 0;
  /// Local time minus UTC right now (positive east of Greenwich).
  virtual TimeSpan UtcOffset() const = 0;
  /// The current local time: UtcNow() plus UtcOffset(), kind Local.
  DateTime Now() const { return UtcNow().ToLocal(UtcOffset()); }
};

/// The real clock of the machine; the offset follows the system time zone, daylight saving
/// included.
class SystemClock final : public DeviceClock {
 public:
  /// The system's current time, kind Utc, in 100 ns ticks.
  DateTime UtcNow() const override;
  /// The system time zone's current offset (tm_gmtoff of localtime_r).
  TimeSpan UtcOffset() const override;
};

/// A clock that only moves when told to; for tests and the simulator.
class ManualClock final : public DeviceClock {
 public:
  /// Starts at 2026-01-01 12:00:00 UTC with offset 0.
  ManualClock();
  /// Starts at the given moment (see Set) with the given offset.
  explicit ManualClock(DateTime utc, TimeSpan utcOffset = TimeSpan());

  /// The set moment, kind Utc.
  DateTime UtcNow() const override { return utcNow_; }
  /// The set offset.
  TimeSpan UtcOffset() const override { return utcOffset_; }

  /// Sets the current moment; a Local time is converted with the current offset, an
  /// Unspecified one is taken as UTC.
  void Set(DateTime utc);
  /// Moves the clock by the span (negative moves it back), clamped to the DateTime range.
  void Advance(TimeSpan span);
  /// Moves the clock by that many seconds.
  void AdvanceSeconds(double seconds);
  /// Sets local time minus UTC.
  void SetUtcOffset(TimeSpan utcOffset);

 private:
  DateTime utcNow_;
  TimeSpan utcOffset_;
};

}  // namespace engine
