/*
 * Start hands the whole object, not just this component, to the scene for destruction after Timer
 * seconds.
 */
#include "game/ui/SelfDestroy.h"

#include "engine/content/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace game {

void SelfDestroy::Fields(engine::FieldVisitor& v) {
  v.Field("Timer", Timer);
}

void SelfDestroy::Start() {
  scene().Destroy(gameObject(), Timer);
}

}  // namespace game
