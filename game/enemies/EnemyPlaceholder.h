#pragma once
// Enemies: the skip zone of a waiting spawn point. When the ship's hull sails into it and the
// wait may be shortened now, it opens the skip panel for its spawn point and keeps the panel's
// countdown current; leaving (or the zone being hidden at the respawn) closes it.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Collider;
}

namespace game {

class RewardSkipTimePanel;
class TypeEnemies;

class EnemyPlaceholder : public engine::Component {
 public:
  /// Its spawn point (the nearest one above it when not set).
  engine::Ref<TypeEnemies> typeEnemies;
  /// The hull is inside and the panel was opened for it.
  bool isEntered = false;

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void Update() override;
  void OnDisable() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  bool IsShipHull(engine::Collider& other) const;
  RewardSkipTimePanel* Panel();
};

}  // namespace game
