#pragma once
// The lighthouse: each level widens the sailing range and clears the fog.

#include "engine/core/Event.h"
#include "game/buildings/BuildingBase.h"

namespace game {

class BuildingLighthouse : public BuildingBase {
 public:
  /// Raised after each level-up.
  static inline engine::Event<> LighhouseUp;
};

}  // namespace game
