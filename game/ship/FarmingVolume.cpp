/*
 * Forwards each collider entering this trigger to a Farming, looked up among the parents unless
 * already set; with none found, touches have no effect.
 */
#include "game/ship/FarmingVolume.h"

#include "engine/content/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "game/ship/Farming.h"

namespace game {

void FarmingVolume::Fields(engine::FieldVisitor& v) {
  v.Field("farming", farming);
}

void FarmingVolume::Awake() {
  if (!farming) farming = gameObject().GetComponentInParent<Farming>();
}

void FarmingVolume::OnTriggerEnter(engine::Collider& other) {
  if (Farming* hold = farming.Get()) hold->TakeItem(other);
}

}  // namespace game
