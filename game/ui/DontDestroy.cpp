/*
 * Registers its own object with the scene when it wakes.
 */
#include "game/ui/DontDestroy.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace game {

void DontDestroy::Awake() {
  scene().DontDestroyOnLoad(gameObject());
}

}  // namespace game
