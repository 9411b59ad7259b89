/*
 * Firing and pursuit are separate steps, both paced by StepTime(), so they must be called once per
 * fighting step.
 */
#include "game/enemies/FastWarship.h"

#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "game/ship/CharacterShooting.h"

namespace game {

void FastWarship::Fields(engine::FieldVisitor& v) {
  Enemies::Fields(v);
  v.Field("timeBetweenShotsMs", timeBetweenShotsMs);
  v.Field("projectile", projectile);
  v.Field("projectileSpawn", projectileSpawn);
  v.Field("distanceTriggering", distanceTriggering);
}

void FastWarship::ResetForReuse() {
  ResetEnemyForReuse();
  shootTimer = 0.0f;
}

void FastWarship::Attak() {
  FireOnTimer(shootTimer, StepTime(), timeBetweenShotsMs, projectile, projectileSpawn.Get(),
              damage);
}

void FastWarship::FastWarshipLogic() {
  CharacterShooting* ship = character();
  if (!ship) return;
  engine::Transform& t = transform();
  const engine::Vector3 toShip = ship->transform().Position() - t.Position();
  const float d = toShip.Magnitude();
  // With distanceTriggering at 6 it sails only when farther than 12 and no farther than 36; at
  // exactly 12 it holds.
  if (d > distanceTriggering * multiplyingPursuitDistanceConst ||
      d <= distanceTriggering * multiplycationStopDistanceConst)
    return;
  engine::Vector3 flat = toShip;
  flat.y = 0.0f;
  // Height is dropped to keep the hull level, and a zero vector is skipped because it gives no
  // heading.
  if (flat.SqrMagnitude() > 0.0f) t.SetRotation(engine::Quaternion::LookRotation(flat));
  t.Translate(t.Forward() * (StepTime() * static_cast<float>(moveSpeed)));
}

}  // namespace game
