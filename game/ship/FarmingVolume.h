#pragma once
// Player ship: the cargo hold's trigger volume, on a child of the ship. Trigger calls reach only
// the object that owns the collider, so this hands the touches on to the ship's Farming.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace game {

class Farming;

class FarmingVolume : public engine::Component {
 public:
  /// The hold; found among the parents on creation when not set.
  engine::Ref<Farming> farming;

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
