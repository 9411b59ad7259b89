#pragma once
// The 64-bit word under which timestamps are stored: bits 63-62 the kind (10 local, 01 UTC,
// 00 unspecified), bits 61-0 ticks of 100 ns since 0001-01-01 00:00:00. A local time is stored
// as its UTC ticks, so stored local times are negative numbers; reading one back converts it
// with the UTC offset of the moment of reading.

#include <cstdint>

#include "engine/time/DateTime.h"
#include "engine/time/TimeSpan.h"

namespace game {

class DateTimeBinary {
 public:
  DateTimeBinary() = delete;

  /// The stored word of `time`; a local time is first taken to UTC with `utcOffset`.
  static int64_t ToBinary(engine::DateTime time, engine::TimeSpan utcOffset);
  /// The moment of a stored word; a local one comes back as local time with `utcOffset`.
  static engine::DateTime FromBinary(int64_t data, engine::TimeSpan utcOffset);
};

}  // namespace game
