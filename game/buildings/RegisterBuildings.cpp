#include "game/buildings/RegisterBuildings.h"

#include "engine/content/ComponentRegistry.h"

namespace game {

void RegisterBuildingsComponents() {
  [[maybe_unused]] engine::ComponentRegistry& registry = engine::ComponentRegistry::Global();
}

}  // namespace game
