#include "engine/audio/Haptics.h"

#include <algorithm>

namespace engine {

Haptics& Haptics::Current() {
  return Runtime::Current().Service<Haptics>();
}

void Haptics::Play(HapticPattern pattern) {
  if (!enabled_ || EnumToName(pattern).empty()) return;
  // The record's whole bound at once: it fills up in any long session, and growing it step by
  // step would allocate in the middle of play.
  if (plays_.capacity() == 0) plays_.reserve(kMaxPlays);
  if (plays_.size() >= kMaxPlays)
    plays_.erase(plays_.begin(), plays_.begin() + static_cast<std::ptrdiff_t>(kMaxPlays / 2));
  plays_.push_back({pattern, runtime_.Clock().FrameCount()});
  if (handler_) handler_(pattern);
}

int Haptics::Count(HapticPattern pattern) const {
  return static_cast<int>(
      std::count_if(plays_.begin(), plays_.end(),
                    [pattern](const HapticPlay& p) { return p.pattern == pattern; }));
}

}  // namespace engine
