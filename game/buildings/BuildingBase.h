#pragma once
// An island building: level and status in the store, its look per level, the build panel.

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "game/core/BuildingType.h"

namespace game {

class BuildingBase : public engine::Component {
 public:
  /// Raised after every level-up (the first build included) with the building's type.
  static inline engine::Event<BuildingType> OnBuildingUpgrade;
};

}  // namespace game
