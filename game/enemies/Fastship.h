#pragma once
// Enemies: a fast ship that chases once. Every frame while isActiveMove, between
// distanceTriggering x 6 and x 2 from the ship, it sails straight at the ship and fires on its
// timer; the first time the ship gets farther than x 6 the chase ends for good.

#include "engine/content/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "game/enemies/Enemies.h"

namespace game {

class Fastship : public Enemies {
 public:
  float distanceTriggering = 2.0f;
  /// Chasing (a template setting; cleared for good once the ship gets away).
  bool isActiveMove = false;
  float timeBetweenShotsMs = 2000.0f;
  float shootTimer = 0.0f;
  engine::Ref<engine::GameObject> projectileSpawn;
  engine::TemplateRef projectile;

  static constexpr float multiplyingPursuitDistanceConst = 6.0f;
  static constexpr float multiplicationStopDictanceConst = 2.0f;

  void Attak() override;
  void Fields(engine::FieldVisitor& v) override;
  void Update() override;
  /// Back to a new ship: the shot timer from zero (the chase flag is a field).
  void ResetForReuse();

 private:
  void Fire(float deltaTime);
};

}  // namespace game
