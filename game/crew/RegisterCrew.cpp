#include "game/crew/RegisterCrew.h"

#include "engine/content/ComponentRegistry.h"

namespace game {

void RegisterCrewComponents() {
  [[maybe_unused]] engine::ComponentRegistry& registry = engine::ComponentRegistry::Global();
}

}  // namespace game
