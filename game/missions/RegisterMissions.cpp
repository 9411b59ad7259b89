#include "game/missions/RegisterMissions.h"

#include "engine/content/ComponentRegistry.h"

namespace game {

void RegisterMissionsComponents() {
  [[maybe_unused]] engine::ComponentRegistry& registry = engine::ComponentRegistry::Global();
}

}  // namespace game
