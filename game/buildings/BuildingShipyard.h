#pragma once
// The shipyard: ship stats upgraded for gold.

#include "engine/core/Event.h"
#include "game/buildings/BuildingBase.h"

namespace game {

class BuildingShipyard : public BuildingBase {
 public:
  /// Raised after every ship upgrade.
  static inline engine::Event<> upgradeShip;
};

}  // namespace game
