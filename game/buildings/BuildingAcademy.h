#pragma once
// The academy: buffs bought for black marks.

#include "engine/core/Event.h"
#include "game/buildings/BuildingBase.h"

namespace game {

class BuildingAcademy : public BuildingBase {
 public:
  /// Raised after every buff purchase.
  static inline engine::Event<> UpgradeBuffs;
};

}  // namespace game
