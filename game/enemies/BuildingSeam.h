#pragma once
// SEAM: the building events that enemies and spawn points listen to, until the buildings exist.
// BuildingAcademy.UpgradeBuffs (after every buff purchase: spawn points recompute their timers)
// and BuildingLighthouse.LighhouseUp (after every lighthouse level: enemies refresh their boss
// markers). When the buildings arrive, each accessor returns the building's own static event.

#include "engine/core/Event.h"

namespace game {

class BuildingSeam {
 public:
  BuildingSeam() = delete;

  /// BuildingAcademy.UpgradeBuffs.
  static engine::Event<>& UpgradeBuffs() {
    static engine::Event<> event;
    return event;
  }
  /// BuildingLighthouse.LighhouseUp.
  static engine::Event<>& LighhouseUp() {
    static engine::Event<> event;
    return event;
  }
};

}  // namespace game
