/*
 * Exposes a warship's shooting settings to content and hands them to FireOnTimer on each Attak
 * call, with shootTimer as the count towards the next shot.
 */
#include "game/enemies/Warship.h"

namespace game {

void Warship::Fields(engine::FieldVisitor& v) {
  Enemies::Fields(v);
  v.Field("timeBetweenShotsMs", timeBetweenShotsMs);
  v.Field("speedProjectile", speedProjectile);
  v.Field("projectile", projectile);
  v.Field("projectileSpawn", projectileSpawn);
}

void Warship::ResetForReuse() {
  ResetEnemyForReuse();
  shootTimer = 0.0f;
}

void Warship::Attak() {
  FireOnTimer(shootTimer, StepTime(), timeBetweenShotsMs, projectile, projectileSpawn.Get(),
              damage);
}

}  // namespace game
