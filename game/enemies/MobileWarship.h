#pragma once
// Enemies: a warship that circles the ship. While fighting it orbits the ship beyond
// stoppingDistance; too close, it either slides away toward +X and +Z or, as a bomber, drops one
// heavy bomb and fires heavy shots until it is out again.

#include "engine/content/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "game/enemies/Enemies.h"

namespace game {

class MobileWarship : public Enemies {
 public:
  /// Orbit speed: degrees per second over 10.
  float speedRotateAroundTarget = 2.0f;
  static constexpr float multiplicationSpeedConst = 10.0f;
  float timeBetweenShotsMs = 2000.0f;
  float shootTimer = 0.0f;
  engine::TemplateRef projectile;
  engine::Ref<engine::GameObject> projectileSpawn;
  /// Closer than this it stops orbiting.
  float stoppingDistance = 15.0f;
  /// How far the dodge point lies along +X and +Z, and how fast it slides there.
  float dodgeDistance = 20.0f;
  float dodgeSpeed = 10.0f;
  /// Damage factor of the bomb and of shots while too close.
  float addFosceBomb = 5.0f;
  /// A bomber (a template setting).
  bool isBomb = false;
  bool isReadyAttack = false;
  bool isTooClose = false;

  void Attak() override;
  void AttackMobileEnemy() override;
  void Fields(engine::FieldVisitor& v) override;
  /// Back to a new warship: not in close combat, the shot timer from zero.
  void ResetForReuse();

 private:
  int HeavyDamage() const;
};

}  // namespace game
