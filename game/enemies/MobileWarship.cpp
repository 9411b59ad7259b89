/*
 * Steers a fighting warship around the player ship and picks the damage of its shots.
 * AttackMobileEnemy compares the distance with stoppingDistance and leaves the result in two
 * flags; Attak reads isTooClose when it fires on the timer. Both flags and the timer carry over
 * between steps, so ResetForReuse has to clear them.
 */
#include "game/enemies/MobileWarship.h"

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "game/ship/CharacterShooting.h"

namespace game {

void MobileWarship::Fields(engine::FieldVisitor& v) {
  Enemies::Fields(v);
  v.Field("speedRotateAroundTarget", speedRotateAroundTarget);
  v.Field("timeBetweenShotsMs", timeBetweenShotsMs);
  v.Field("projectile", projectile);
  v.Field("projectileSpawn", projectileSpawn);
  v.Field("stoppingDistance", stoppingDistance);
  v.Field("dodgeDistance", dodgeDistance);
  v.Field("dodgeSpeed", dodgeSpeed);
  v.Field("addFosceBomb", addFosceBomb);
  v.Field("isBomb", isBomb);
}

void MobileWarship::ResetForReuse() {
  ResetEnemyForReuse();
  shootTimer = 0.0f;
  isReadyAttack = false;
  isTooClose = false;
}

// The product is cut toward zero: damage 15 with a factor of 1.5 gives 22.5, so 22.
int MobileWarship::HeavyDamage() const {
  return engine::Mathf::TruncToInt(addFosceBomb * static_cast<float>(damage));
}

void MobileWarship::Attak() {
  FireOnTimer(shootTimer, StepTime(), timeBetweenShotsMs, projectile, projectileSpawn.Get(),
              isTooClose ? HeavyDamage() : damage);
}

void MobileWarship::AttackMobileEnemy() {
  CharacterShooting* ship = character();
  if (!ship) return;
  engine::Transform& t = transform();
  const engine::Vector3 centre = ship->transform().Position();
  const float d = (centre - t.Position()).Magnitude();
  const float dt = StepTime();
  if (d > stoppingDistance) {
    const float degrees = speedRotateAroundTarget * multiplicationSpeedConst * dt;
    const engine::Quaternion turn = engine::Quaternion::AngleAxis(degrees, engine::Vector3::Up());
    // Turning the offset about the vertical axis keeps the distance and height, and the hull turns
    // by the same angle.
    t.SetPosition(centre + turn * (t.Position() - centre));
    t.SetRotation(turn * t.Rotation());
    // Only a step spent outside arms the bomb, so a warship reset inside stoppingDistance drops
    // none until it has been out.
    isReadyAttack = true;
    isTooClose = false;
    return;
  }
  if (!isBomb) {
    // The dodge point moves with it every step, so it keeps sliding toward +X and +Z (and down
    // to the water line) until it is out of stoppingDistance again.
    const engine::Vector3 at = t.Position();
    const engine::Vector3 away{at.x + dodgeDistance, 0.0f, at.z + dodgeDistance};
    // For example, dt 0.02 and dodgeSpeed 10 cover 0.2 of the way: 4 units per axis at a
    // dodgeDistance of 20.
    t.SetPosition(engine::Vector3::Lerp(at, away, engine::Mathf::Clamp01(dt * dodgeSpeed)));
    return;
  }
  if (isReadyAttack) {
    FireProjectile(projectile, projectileSpawn.Get(), HeavyDamage());
    isReadyAttack = false;
    isTooClose = true;
  }
}

}  // namespace game
