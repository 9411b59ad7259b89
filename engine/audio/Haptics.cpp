#include "engine/audio/Haptics.h"

#include <algorithm>

namespace engine {

Haptics& Haptics::Current() {
  return Runtime::Current().Service<Haptics>();
}

void Haptics::Play(HapticPattern pattern) {
  if (!enabled_ || EnumToName(pattern).empty()) return;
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
