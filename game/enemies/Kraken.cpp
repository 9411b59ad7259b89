/*
 * Fights on two independent timers: one raises a tentacle where the ship is at that moment, the
 * other fires cannonballs. Attak advances both by the same step, and each tentacle is given its
 * lifetime at birth, so nothing here has to track it afterwards.
 */
#include "game/enemies/Kraken.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/enemies/StepTimer.h"
#include "game/enemies/Tentacle.h"
#include "game/ship/CharacterShooting.h"
#include "game/ui/TemplateResolver.h"

namespace game {

void Kraken::Fields(engine::FieldVisitor& v) {
  Enemies::Fields(v);
  v.Field("timeBetweenShotsMs", timeBetweenShotsMs);
  v.Field("speedProjectile", speedProjectile);
  v.Field("projectile", projectile);
  v.Field("projectileSpawn", projectileSpawn);
  v.Field("Tentacle", Tentacle);
  v.Field("damagePerFrame", damagePerFrame);
  v.Field("damageTimeFrameMs", damageTimeFrameMs);
  v.Field("cooldownMs", cooldownMs);
  v.Field("lifeTimeMs", lifeTimeMs);
}

void Kraken::ResetForReuse() {
  ResetEnemyForReuse();
  shootTimer = 0.0f;
  cooldownTimer = 0.0f;
}

void Kraken::Attak() {
  const float dt = StepTime();
  // This timer counts milliseconds while shootTimer counts seconds: a 0.02 s step adds 20 toward a
  // cooldownMs of 4000.
  cooldownTimer += 1000.0f * dt;
  if (StepTimer::Reached(cooldownTimer / 1000.0f, cooldownMs / 1000.0f)) {
    SpawnTentacle();
    // The count restarts even if no tentacle could be made, so the next attempt waits a full
    // cooldown.
    cooldownTimer = 0.0f;
  }
  FireOnTimer(shootTimer, dt, timeBetweenShotsMs, projectile, projectileSpawn.Get(), damage);
}

engine::GameObject* Kraken::SpawnTentacle() {
  CharacterShooting* ship = character();
  const engine::Template* tmpl = TemplateResolver::Resolve(Tentacle);
  if (!ship || !tmpl) return nullptr;
  engine::GameObject* copy =
      scene().Instantiate(*tmpl, ship->transform().Position(), transform().Rotation());
  if (!copy) return nullptr;
  const float lifetime = lifeTimeMs / 1000.0f;
  // The qualified name is needed because the member Tentacle hides the class of the same name
  // here.
  if (game::Tentacle* arm = copy->GetComponent<game::Tentacle>()) {
    arm->kraken = this;
    arm->lifeTime = lifetime;
  }
  scene().Destroy(*copy, lifetime);
  return copy;
}

void Kraken::Die() {
  if (IsDead()) return;
  Enemies::Die();
  PlaySinking(kMonsterSinkDepth);
}

}  // namespace game
