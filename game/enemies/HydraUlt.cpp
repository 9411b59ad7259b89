/*
 * Keeps a trigger volume on its hydra at each physics step and reports the first hull contact by
 * raising the hydra's onUtlFinished; without a living hydra it removes itself.
 */
#include "game/enemies/HydraUlt.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/enemies/Hydra.h"
#include "game/ship/BaseCharacterCollider.h"

namespace game {

void HydraUlt::Fields(engine::FieldVisitor& v) {
  v.Field("hydra", hydra);
}

void HydraUlt::FixedUpdate() {
  Hydra* owner = hydra.Get();
  if (!owner || owner->IsDead()) {
    scene().Destroy(gameObject());
    return;
  }
  const engine::Vector3 at = owner->transform().Position();
  // Only x and z follow the hydra; its own height never moves the zone.
  transform().SetPosition(engine::Vector3{at.x, kHeight, at.z});
}

void HydraUlt::OnTriggerEnter(engine::Collider& other) {
  if (struck_ || !other.gameObject().GetComponent<BaseCharacterCollider>()) return;
  Hydra* owner = hydra.Get();
  if (!owner || owner->IsDead()) return;
  struck_ = true;  // one blow per charge, however the hull's volumes come and go
  owner->onUtlFinished.Raise();
}

}  // namespace game
