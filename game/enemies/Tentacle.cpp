/*
 * Grows the arm at the ship's position, then lets physics steps build up damageFrameTimer while
 * trigger calls spend it on damage. The kraken supplies the tick length, the damage, the level and
 * the kind, so its reference and lifeTime must be set before Start.
 */
#include "game/enemies/Tentacle.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "game/enemies/Kraken.h"
#include "game/ship/BaseCharacterCollider.h"
#include "game/ship/CharacterHealth.h"
#include "game/ship/CharacterShooting.h"

namespace game {
namespace {

bool IsHull(engine::Collider& other) {
  return other.gameObject().GetComponent<BaseCharacterCollider>() != nullptr;
}

}  // namespace

void Tentacle::Fields(engine::FieldVisitor& v) {
  v.Field("kraken", kraken);
}

void Tentacle::Start() {
  // Raised a moment ago: it comes up where the ship is now.
  if (Kraken* owner = kraken.Get()) {
    if (CharacterShooting* ship = owner->character())
      transform().SetPosition(ship->transform().Position());
  }
  // The look only: the arm grows out of the water and sinks back before it goes.
  engine::Transform& t = transform();
  const engine::Vector3 full = t.LocalScale();
  t.SetLocalScale(engine::Vector3{full.x, full.y * 0.05f, full.z});
  engine::Tweens::Scale(t, full, kRiseTime);
  // Rise and sinking need 0.7 s together; a shorter life skips the sinking, so the two scale
  // tweens do not overlap.
  if (lifeTime > 2.0f * kRiseTime) StartRoutine(SinkBeforeTheEnd());
}

engine::Routine Tentacle::SinkBeforeTheEnd() {
  // With a lifeTime of 3 the sinking starts at 2.65 s and ends at 3.
  co_await engine::WaitForSeconds(lifeTime - kRiseTime);
  engine::Transform& t = transform();
  const engine::Vector3 full = t.LocalScale();
  engine::Tweens::Scale(t, engine::Vector3{full.x, full.y * 0.05f, full.z}, kRiseTime);
}

void Tentacle::FixedUpdate() {
  Kraken* owner = kraken.Get();
  if (!owner || owner->IsDead()) {
    scene().Destroy(gameObject());
    return;
  }
  // Runs with or without a hull inside, so a hull arriving after a full period is hurt on its
  // first stay call.
  damageFrameTimer += 1000.0f * runtime().Clock().FixedDeltaTime();
}

void Tentacle::OnTriggerStay(engine::Collider& other) {
  if (!IsHull(other)) return;
  Kraken* owner = kraken.Get();
  // Checked again because a contact can come between the kraken's death and the step that destroys
  // the arm.
  if (!owner || owner->IsDead()) return;
  isNeedToDamage = true;
  if (damageFrameTimer > owner->damageTimeFrameMs) {
    ToDamage(owner->damagePerFrame);
    damageFrameTimer = 0.0f;
  }
}

void Tentacle::OnTriggerExit(engine::Collider& other) {
  if (IsHull(other)) isNeedToDamage = false;
}

void Tentacle::ToDamage(int amount) {
  Kraken* owner = kraken.Get();
  if (!owner) return;
  if (CharacterHealth* health = owner->characterHealh())
    health->TakeDamage(static_cast<float>(amount), owner->level,
                       static_cast<int>(owner->typeEnemy));
}

}  // namespace game
