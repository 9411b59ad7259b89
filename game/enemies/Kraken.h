#pragma once
// Enemies: the kraken. While it fights it raises a tentacle under the ship every cooldownMs,
// which hurts the hull for as long as it stays over the spot, and fires arcing cannonballs like a
// warship. It sinks deeper than ships when it dies.

#include "engine/content/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "game/enemies/Enemies.h"

namespace game {

class Kraken : public Enemies {
 public:
  /// Milliseconds between cannonballs.
  float timeBetweenShotsMs = 3000.0f;
  /// Kept from the tuning sheets; no rule reads it.
  int speedProjectile = 0;
  /// Seconds counted toward the next cannonball.
  float shootTimer = 0.0f;
  /// The cannonball (a ProjectileEnemy) and where it leaves the kraken.
  engine::TemplateRef projectile;
  engine::Ref<engine::GameObject> projectileSpawn;
  /// The tentacle template (a Tentacle).
  engine::TemplateRef Tentacle;
  /// Damage of one tentacle tick, and the least milliseconds between ticks.
  int damagePerFrame = 0;
  float damageTimeFrameMs = 500.0f;
  /// Milliseconds between tentacles, and a tentacle's lifetime.
  float cooldownMs = 4000.0f;
  float lifeTimeMs = 3000.0f;
  /// Milliseconds counted toward the next tentacle.
  float cooldownTimer = 0.0f;

  /// Raises a tentacle at the ship's spot; it goes after lifeTimeMs. Nullptr without a ship or a
  /// template.
  engine::GameObject* SpawnTentacle();

  /// The base death, then the sinking.
  void Die() override;
  /// Counts toward the next tentacle and fires on the cannon timer.
  void Attak() override;

  void Fields(engine::FieldVisitor& v) override;
  /// Back to a new kraken: both timers from zero.
  void ResetForReuse();
};

}  // namespace game
