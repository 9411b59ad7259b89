#pragma once
// Enemies: a warship. While it fights it fires an arcing cannonball at the ship every
// timeBetweenShotsMs.

#include "engine/content/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "game/enemies/Enemies.h"

namespace game {

class Warship : public Enemies {
 public:
  /// Milliseconds between shots.
  float timeBetweenShotsMs = 2000.0f;
  /// Kept from the tuning sheets; no rule reads it (the projectile's own curve sets its pace).
  int speedProjectile = 0;
  /// Seconds counted toward the next shot.
  float shootTimer = 0.0f;
  /// The cannonball (a ProjectileEnemy) and where it leaves the ship.
  engine::TemplateRef projectile;
  engine::Ref<engine::GameObject> projectileSpawn;

  void Attak() override;
  void Fields(engine::FieldVisitor& v) override;
  /// Back to a new warship: the shot timer from zero.
  void ResetForReuse();
};

}  // namespace game
