/*
 * Supplies the current UTC moment and the local offset, either from the operating system or from
 * values set by hand. The manual clock stores its moment in UTC, so changing its offset later
 * alters local time but not the stored moment.
 */
#include "engine/time/DeviceClock.h"

#include <chrono>
#include <ctime>

namespace engine {

DateTime SystemClock::UtcNow() const {
  using Ticks = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;
  const auto sinceEpoch =
      std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch());
  return DateTime{DateTime::kUnixEpochTicks, DateTimeKind::Utc} +
         TimeSpan::FromTicks(sinceEpoch.count());
}

TimeSpan SystemClock::UtcOffset() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // Falls back to a zero offset when the conversion fails.
  if (localtime_r(&now, &local) == nullptr) return TimeSpan();
  return TimeSpan::FromTicks(static_cast<int64_t>(local.tm_gmtoff) * TimeSpan::kTicksPerSecond);
}

ManualClock::ManualClock()
    : ManualClock(DateTime::FromCivil(2026, 1, 1, 12, 0, 0, DateTimeKind::Utc)) {}

// The offset must be in place before Set() runs, which reads it for Local moments.
ManualClock::ManualClock(DateTime utc, TimeSpan utcOffset) : utcOffset_(utcOffset) {
  Set(utc);
}

void ManualClock::Set(DateTime utc) {
  // An Unspecified moment is relabelled directly, because ToUniversal() would subtract the offset
  // from it.
  utcNow_ = utc.kind == DateTimeKind::Local ? utc.ToUniversal(utcOffset_)
                                            : DateTime{utc.ticks, DateTimeKind::Utc};
}

void ManualClock::Advance(TimeSpan span) {
  utcNow_ = utcNow_ + span;
}

void ManualClock::AdvanceSeconds(double seconds) {
  Advance(TimeSpan::FromSeconds(seconds));
}

void ManualClock::SetUtcOffset(TimeSpan utcOffset) {
  utcOffset_ = utcOffset;
}

}  // namespace engine
