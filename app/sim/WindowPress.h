#pragma once
// What the simulator's players do with the island's windows and buildings, as a player would:
// find a building, look at a window only while it shows, press a button through the interface.

#include "engine/core/Ref.h"
#include "game/core/BuildingType.h"
#include "game/ui/UIManager.h"

namespace engine {
class Button;
class GameObject;
class Runtime;
}  // namespace engine

namespace game {
class BuildingBase;
}  // namespace game

namespace app {

/// The island's building of `type`, if it has one.
game::BuildingBase* BuildingOf(game::BuildingType type);

/// The interface manager's window in `slot` as a T, while it shows.
template <class T>
T* ShownWindow(engine::Ref<engine::GameObject> game::UIManager::*slot) {
  game::UIManager* manager = game::UIManager::Find();
  engine::GameObject* object = manager ? (manager->*slot).Get() : nullptr;
  return object && object->ActiveInHierarchy() ? object->GetComponent<T>() : nullptr;
}

/// Clicks `button` through the interface; false when there is none or it takes no click.
bool Press(engine::Runtime& runtime, engine::Button* button);

}  // namespace app
