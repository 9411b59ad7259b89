#pragma once
// SEAM: what enemies and spawn points take from the buildings, until the buildings exist.
//  - BuildingAcademy.UpgradeBuffs (after every buff purchase: spawn points recompute their
//    timers) and BuildingLighthouse.LighhouseUp (after every lighthouse level: enemies refresh
//    their boss markers). When the buildings arrive, each accessor returns the building's own
//    static event.
//  - The academy's spawn-reduce buff (GameData.EnemySpawnChanceReduce, 0 without an academy).
//    Until the academy sells it, `spawnReduceOverride` stands in for it when set (tests, the
//    developer menu).

#include <optional>

#include "engine/core/Event.h"
#include "game/core/GameData.h"

namespace game {

class BuildingSeam {
 public:
  BuildingSeam() = delete;

  /// BuildingAcademy.UpgradeBuffs.
  static engine::Event<>& UpgradeBuffs() {
    static engine::Event<> event;
    return event;
  }
  /// Replaces the academy's spawn-reduce buff while set.
  static inline std::optional<float> spawnReduceOverride;

  /// The spawn-reduce buff as a fraction of the respawn delay.
  static float EnemySpawnChanceReduce(GameData* data) {
    if (spawnReduceOverride) return *spawnReduceOverride;
    return data ? data->EnemySpawnChanceReduce() : 0.0f;
  }
  /// BuildingLighthouse.LighhouseUp.
  static engine::Event<>& LighhouseUp() {
    static engine::Event<> event;
    return event;
  }
};

}  // namespace game
