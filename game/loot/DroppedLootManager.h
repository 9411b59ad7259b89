#pragma once
// Loot: the store of the loot killed enemies dropped on this island. Each drop is spawned where
// the enemy sank (scattered by up to 7 units) and remembered; a chest paid out or a pile emptied
// leaves the list. The list is written to the preferences store when the game goes to the
// background or the island scene ends, and spawned again when the next run starts on the same
// island. Sailing on discards it.
//
// Stored keys: "dropped_loot_count" (int) and "dropped_loot_0" ... (one record string each).
// Owned by the island scene's GameData; object ids are valid for this run only and never saved.

#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "game/loot/DroppedLoot.h"

namespace engine {
class Template;
}

namespace game {

class GameData;

class DroppedLootManager {
 public:
  static constexpr std::string_view DroppedLootCountId = "dropped_loot_count";
  static constexpr std::string_view DroppedLootId = "dropped_loot_";
  /// Drops land this far (at most, on x and z) from where the enemy sank.
  static constexpr float positionOffset = 7.0f;

  /// The records in the order they were dropped.
  std::vector<DroppedLoot> droppedLoots;

  explicit DroppedLootManager(GameData& owner);
  DroppedLootManager(const DroppedLootManager&) = delete;
  DroppedLootManager& operator=(const DroppedLootManager&) = delete;

  /// A killed enemy drops `barrels` (with its pile template) or `coins` (no template) at
  /// (x, y, z): spawned near there and remembered.
  void SpawnLoot(int barrels, int coins, float x, float y, float z, const engine::Template* tmpl);
  /// Reads the records of an earlier run (deleting their keys) and spawns them where they lay.
  void LoadDroppedLoot();
  /// Replaces the stored records with the loot still lying at sea.
  void SaveDroppedLoot();
  /// The player sails to the next island: this island's loot is forgotten.
  void OnGoingToNextIsland();

 private:
  void OnCoinTaken(int id);
  void OnLootTaken(int id, int count);
  DroppedLoot* RecordOf(int id);

  GameData& owner_;
  engine::Subscription coinTaken_;
  engine::Subscription lootTaken_;
};

}  // namespace game
