#include "game/interactive/RegisterInteractive.h"

#include "engine/content/ComponentRegistry.h"

namespace game {

void RegisterInteractiveComponents() {
  [[maybe_unused]] engine::ComponentRegistry& registry = engine::ComponentRegistry::Global();
}

}  // namespace game
