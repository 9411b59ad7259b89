/*
 * The chase runs in Update() on frame time, apart from the fighting step that Attak() serves. Both
 * routes fire through Fire() and so fill the same shootTimer.
 */
#include "game/enemies/Fastship.h"

#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "game/ship/CharacterShooting.h"

namespace game {

void Fastship::Fields(engine::FieldVisitor& v) {
  Enemies::Fields(v);
  v.Field("distanceTriggering", distanceTriggering);
  v.Field("isActiveMove", isActiveMove);
  v.Field("timeBetweenShotsMs", timeBetweenShotsMs);
  v.Field("projectileSpawn", projectileSpawn);
  v.Field("projectile", projectile);
}

void Fastship::ResetForReuse() {
  ResetEnemyForReuse();
  shootTimer = 0.0f;
}

void Fastship::Fire(float deltaTime) {
  FireOnTimer(shootTimer, deltaTime, timeBetweenShotsMs, projectile, projectileSpawn.Get(), damage);
}

void Fastship::Attak() {
  Fire(StepTime());
}

void Fastship::Update() {
  if (!isActiveMove || IsDead()) return;
  CharacterShooting* ship = character();
  // A missing or inactive ship only pauses the chase; isActiveMove stays set.
  if (!ship || !ship->gameObject().ActiveInHierarchy()) return;
  engine::Transform& t = transform();
  const engine::Vector3 toShip = ship->transform().Position() - t.Position();
  const float d = toShip.Magnitude();
  // With distanceTriggering at 2, a distance above 12 ends the chase, while 4 or less merely holds
  // position and skips this method's shot.
  if (d > distanceTriggering * multiplyingPursuitDistanceConst) {
    isActiveMove = false;  // it got away: nothing restarts the chase
    return;
  }
  if (d <= distanceTriggering * multiplicationStopDictanceConst) return;
  engine::Vector3 flat = toShip;
  flat.y = 0.0f;
  // Directly above or below the ship there is no level direction, so the old heading is kept.
  if (flat.SqrMagnitude() > 0.0f) t.SetRotation(engine::Quaternion::LookRotation(flat));
  const float dt = runtime().Clock().DeltaTime();
  t.Translate(t.Forward() * (dt * static_cast<float>(moveSpeed)));
  Fire(dt);
}

}  // namespace game
