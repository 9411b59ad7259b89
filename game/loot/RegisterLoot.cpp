#include "game/loot/RegisterLoot.h"

#include "engine/content/ComponentRegistry.h"

namespace game {

void RegisterLootComponents() {
  [[maybe_unused]] engine::ComponentRegistry& registry = engine::ComponentRegistry::Global();
}

}  // namespace game
