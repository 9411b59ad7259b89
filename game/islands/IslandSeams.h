#pragma once
// Islands: the calls of the scene flow into other systems (the crew, the missions panel, the
// dropped-loot store). Each is a small function; those whose system does not exist yet stand in
// for it and say what it will do here. SceneTransition calls nothing else of them.

#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace game {

class IslandSeams {
 public:
  IslandSeams() = delete;

  /// Recomputes the crew's bonuses on the ship (CrewManager.Recalculate).
  static void RecalculateCrew();
  /// The scene's missions panel (the Missions object), or nullptr when the scene has none.
  static engine::GameObject* FindMissionsPanel();
  /// Hides the island welcome popup (RewardPopup) when one is showing, without its gift.
  static void HideWelcomePopup();
  /// The player leaves the island: the dropped loot is discarded
  /// (DroppedLootManager.OnGoingToNextIsland) and its stored records deleted.
  static void DroppedLootLeavingIsland();

  /// Object names of the missions panel and the welcome popup in the island scenes.
  static constexpr const char* kMissionsPanelName = "MissionsPanel";
  static constexpr const char* kWelcomePopupName = "RewardPopup";
  /// The dropped-loot store's keys: the record count and the record prefix.
  static constexpr const char* kDroppedLootCountKey = "dropped_loot_count";
  static constexpr const char* kDroppedLootKey = "dropped_loot_";
};

}  // namespace game
