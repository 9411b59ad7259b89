/*
 * Finds a building's component through the GameData instance and clicks buttons through the UI
 * system; a link missing on the way gives null or false, so callers need not check beforehand.
 */
#include "app/sim/WindowPress.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "game/buildings/BuildingBase.h"
#include "game/core/GameData.h"

namespace app {

game::BuildingBase* BuildingOf(game::BuildingType type) {
  game::GameData* data = game::GameData::Instance();
  engine::GameObject* object = data ? data->BuildingObject(type) : nullptr;
  return object ? object->GetComponent<game::BuildingBase>() : nullptr;
}

bool Press(engine::Runtime& runtime, engine::Button* button) {
  return button && runtime.Service<engine::UiSystem>().Click(*button);
}

}  // namespace app
