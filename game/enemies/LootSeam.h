#pragma once
// SEAM: the loot subsystem's side of deaths at sea, until it exists.
//  - A dying enemy hands its barrels and coins to GameData.droppedLootManager.SpawnLoot(barrels,
//    coins, x, y, z, template): once with its barrels and its own pile template, once with its
//    coins and no template. Until the manager exists the request is only announced
//    (OnSpawnLoot), so nothing floats yet.
//  - A sinking ship leaves GameData.lostLoot (a TakeLostedLoot pile) where it sank with its Size
//    set; the pile is built from the template now, and its Size is written through the pile's
//    own field list, so it works unchanged once TakeLostedLoot exists.

#include <string>

#include "engine/core/Event.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Scene;
class Template;
}  // namespace engine

namespace game {

/// One SpawnLoot request.
struct LootDrop {
  int barrels = 0;
  int coins = 0;
  engine::Vector3 position;
  /// The pile's template name (empty: the manager chooses the chest or the barrel pile).
  std::string templateName;
};

class LootSeam {
 public:
  LootSeam() = delete;

  /// Raised by every SpawnLoot request.
  static inline engine::Event<const LootDrop&> OnSpawnLoot;
  /// Raised after a lost-cargo pile was left, with the pile (nullptr without a template) and the
  /// Size it was given.
  static inline engine::Event<engine::GameObject*, int> OnLostLootSpawned;

  /// GameData.droppedLootManager.SpawnLoot(barrels, coins, x, y, z, template).
  static void SpawnLoot(int barrels, int coins, float x, float y, float z,
                        const engine::Template* pileTemplate);
  /// Builds GameData.lostLoot at `position` and sets its pile's Size; nullptr without GameData
  /// or template.
  static engine::GameObject* SpawnLostLoot(engine::Scene& scene, engine::Vector3 position,
                                           int size);
};

}  // namespace game
