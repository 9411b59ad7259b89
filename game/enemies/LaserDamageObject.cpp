/*
 * Turns hull contact into timed damage: entering may burn at once, and staying adds up physics
 * time until the next burn is due. Both paths end in Burn, which takes damage, level and kind from
 * the reptile.
 */
#include "game/enemies/LaserDamageObject.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "game/enemies/Godzilla.h"
#include "game/ship/BaseCharacterCollider.h"
#include "game/ship/CharacterHealth.h"

namespace game {
namespace {

bool IsHull(engine::Collider& other) {
  return other.gameObject().GetComponent<BaseCharacterCollider>() != nullptr;
}

}  // namespace

void LaserDamageObject::Fields(engine::FieldVisitor& v) {
  v.Field("godzilla", godzilla);
}

void LaserDamageObject::OnTriggerEnter(engine::Collider& other) {
  if (!IsHull(other)) return;
  const Godzilla* reptile = godzilla.Get();
  if (reptile && reptile->IsFirstFrameDamage()) Burn();
}

void LaserDamageObject::OnTriggerStay(engine::Collider& other) {
  if (!IsHull(other)) return;
  const Godzilla* reptile = godzilla.Get();
  if (!reptile) return;
  timer += runtime().Clock().FixedDeltaTime();
  // The comparison is strict: at 500 ms and a step of 0.125 s, four steps give exactly 0.5 and the
  // burn comes on the fifth.
  if (timer > reptile->TimeBetweenDamageMs() / 1000.0f) {
    Burn();
    timer = 0.0f;
  }
}

void LaserDamageObject::Burn() {
  Godzilla* reptile = godzilla.Get();
  // A dead reptile deals no more damage, even if its beam's end still touches the hull.
  if (!reptile || reptile->IsDead()) return;
  if (CharacterHealth* health = reptile->characterHealh())
    health->TakeDamage(static_cast<float>(reptile->RayDamage()), reptile->level,
                       static_cast<int>(reptile->typeEnemy));
}

}  // namespace game
