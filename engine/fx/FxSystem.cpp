#include "engine/fx/FxSystem.h"

#include <algorithm>

namespace engine {

int FxSystem::CountPlays(std::string_view effect) const {
  return static_cast<int>(std::count_if(plays_.begin(), plays_.end(), [effect](const FxPlay& p) {
    return effect.empty() || p.effect == effect;
  }));
}

void FxSystem::Record(std::string_view effect, int objectId, Vector3 position) {
  // The record's whole bound at once, as the sound record does: it fills up in any long
  // session, and growing it step by step would allocate in the middle of a fight.
  if (plays_.capacity() == 0) plays_.reserve(kMaxPlays);
  if (plays_.size() >= kMaxPlays)
    plays_.erase(plays_.begin(), plays_.begin() + static_cast<std::ptrdiff_t>(kMaxPlays / 2));
  plays_.push_back({std::string(effect), objectId, position, runtime_.Clock().FrameCount()});
}

}  // namespace engine
