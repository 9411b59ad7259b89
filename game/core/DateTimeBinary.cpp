#include "game/core/DateTimeBinary.h"

namespace game {

namespace {
constexpr uint64_t kLocalMask = 0x8000000000000000ull;
constexpr uint64_t kUtcMask = 0x4000000000000000ull;
constexpr uint64_t kTicksMask = 0x3FFFFFFFFFFFFFFFull;
// A local time within a day of year 1 can have negative UTC ticks; those wrap below this
// ceiling, the same way in both directions.
constexpr int64_t kTicksCeiling = 0x4000000000000000ll;

int64_t Clamp(int64_t ticks) {
  if (ticks < 0) return 0;
  return ticks > engine::DateTime::kMaxTicks ? engine::DateTime::kMaxTicks : ticks;
}
}  // namespace

int64_t DateTimeBinary::ToBinary(engine::DateTime time, engine::TimeSpan utcOffset) {
  switch (time.kind) {
    case engine::DateTimeKind::Local: {
      int64_t ticks = engine::TimeSpan::SaturatingSub(time.ticks, utcOffset.Ticks());
      if (ticks < 0) ticks += kTicksCeiling;
      return static_cast<int64_t>((static_cast<uint64_t>(ticks) & kTicksMask) | kLocalMask);
    }
    case engine::DateTimeKind::Utc:
      return static_cast<int64_t>((static_cast<uint64_t>(time.ticks) & kTicksMask) | kUtcMask);
    case engine::DateTimeKind::Unspecified:
    default:
      return static_cast<int64_t>(static_cast<uint64_t>(time.ticks) & kTicksMask);
  }
}

engine::DateTime DateTimeBinary::FromBinary(int64_t data, engine::TimeSpan utcOffset) {
  const auto bits = static_cast<uint64_t>(data);
  auto ticks = static_cast<int64_t>(bits & kTicksMask);
  if (bits & kLocalMask) {
    if (ticks > kTicksCeiling - engine::TimeSpan::kTicksPerDay) ticks -= kTicksCeiling;
    return engine::DateTime{Clamp(engine::TimeSpan::SaturatingAdd(ticks, utcOffset.Ticks())),
                            engine::DateTimeKind::Local};
  }
  // Words from other writers may hold ticks past the calendar's end; keep them in range.
  return engine::DateTime{Clamp(ticks), (bits & kUtcMask) ? engine::DateTimeKind::Utc
                                                          : engine::DateTimeKind::Unspecified};
}

}  // namespace game
