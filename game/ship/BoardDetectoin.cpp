#include "game/ship/BoardDetectoin.h"

#include "engine/content/FieldVisitor.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "game/enemies/Enemies.h"
#include "game/ship/CharacterShooting.h"

namespace game {

void BoardDetectoin::Fields(engine::FieldVisitor& v) {
  v.Field("character", character);
}

void BoardDetectoin::Awake() {
  if (!character) character = gameObject().GetComponentInParent<CharacterShooting>();
}

void BoardDetectoin::OnTriggerStay(engine::Collider& other) {
  // SEAM: a building zone inside the box resets the tutorial's idle timer (building zones come
  // with the buildings).
  CharacterShooting* gunnery = character.Get();
  if (!gunnery || !other.gameObject().GetComponentInParent<Enemies>()) return;
  if (gunnery->isNeedTurnSide && joystick_.IsHeld() && gunnery->isBarrier())
    gunnery->Shot(runtime().Clock().FixedDeltaTime());
}

}  // namespace game
