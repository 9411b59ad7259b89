/*
 * Puts the loot component types into the global registry under fixed strings; content refers to a
 * type by its string, so a class may be renamed in code but its string must keep matching the
 * content.
 */
#include "game/loot/RegisterLoot.h"

#include "engine/content/ComponentRegistry.h"
#include "game/loot/ChestPoint.h"
#include "game/loot/LootSizeUI.h"
#include "game/loot/RewardChestPanel.h"
#include "game/loot/TakeBarrels.h"
#include "game/loot/TakeCoin.h"
#include "game/loot/TakeLostedLoot.h"

namespace game {

void RegisterLootComponents() {
  engine::ComponentRegistry& registry = engine::ComponentRegistry::Global();
  registry.Register<ChestPoint>("ChestPoint");
  registry.Register<TakeCoin>("TakeCoin");
  registry.Register<RewardChestPanel>("RewardChestPanel");
  registry.Register<TakeBarrels>("TakeBarrels");
  registry.Register<TakeLostedLoot>("TakeLostedLoot");
  registry.Register<LootSizeUI>("LootSizeUI");
}

}  // namespace game
