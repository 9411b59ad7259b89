/*
 * Turns a ball that hits the hull into a poison that ticks there. OnEnter either discards the ball
 * or attaches it and sets health_, which is what makes FixedUpdate start calling PoisonAttack.
 * That counts two clocks until StopPoison ends it. ReleaseMark is reached from both StopPoison and
 * OnDisable, so it has to bear being called twice.
 */
#include "game/enemies/ProjectileHydra.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "game/enemies/Hydra.h"
#include "game/enemies/StepTimer.h"
#include "game/ship/CharacterHealth.h"

namespace game {

void ProjectileHydra::Fields(engine::FieldVisitor& v) {
  ProjectileEnemy::Fields(v);
  v.Field("poisonEffect", poisonEffect);
  v.Field("damagePoison", damagePoison);
  v.Field("timerDuration", timerDuration);
  v.Field("timerBetweenDamage", timerBetweenDamage);
}

bool ProjectileHydra::IsPoisoning() const {
  return !stopped_ && health_.Get() != nullptr;
}

void ProjectileHydra::OnEnter(engine::Collider& other) {
  // The base Update would otherwise keep moving the ball, and would destroy it as landed once its
  // X and Z stopped changing.
  isFlying = false;
  DetachTrail();
  CharacterHealth* health = other.gameObject().GetComponentInParent<CharacterHealth>();
  engine::TemplateRef& look =
      (poisonEffect || !poisonEffect.name.empty()) ? poisonEffect : DamageFx;
  if (!health || health->isPoison) {
    SpawnHitEffect(DamageFx, false);
    DestroyBullet();
    return;
  }
  const Hydra* owner = hydra.Get();
  // A ball whose hydra is gone counts as not stackable. Stacking balls leave the ship unmarked, so
  // later ones can stick too.
  const bool stackable = owner && owner->isStackable;
  // Ball and effect ride on the hull; the effect is the ball's child so they go together.
  engine::Transform& hull = other.transform();
  transform().SetParent(&hull, true);
  if (engine::GameObject* fx = SpawnHitEffect(look, true))
    fx->transform().SetParent(&transform(), true);
  health_ = health;
  if (!stackable) {
    health->isPoison = true;
    ownsMark_ = true;
  }
}

void ProjectileHydra::FixedUpdate() {
  if (IsPoisoning()) PoisonAttack(runtime().Clock().FixedDeltaTime());
}

void ProjectileHydra::PoisonAttack(float dt) {
  CharacterHealth* health = health_.Get();
  if (!health) return;
  currentTimeDuration += dt;
  // Both settings are in milliseconds and the clocks in seconds: 5000 becomes 5.
  const bool over = StepTimer::Reached(currentTimeDuration, timerDuration / 1000.0f);
  if (over) StopPoison();
  // The last tick still lands in the step the poison runs out.
  currentTimeBetweenDamage += dt;
  if (StepTimer::Reached(currentTimeBetweenDamage, timerBetweenDamage / 1000.0f)) {
    health->TakeDamage(static_cast<float>(damagePoison), EnemyLevel,
                       static_cast<int>(EnemyType::Hydra));
    // Restarting from zero drops any overshoot, and a call deals at most one tick.
    currentTimeBetweenDamage = 0.0f;
  }
}

void ProjectileHydra::StopPoison() {
  if (stopped_) return;
  stopped_ = true;
  ReleaseMark();
  DestroyBullet();
}

void ProjectileHydra::ReleaseMark() {
  // A ball turned away by a running poison never owned the mark, so its removal leaves that
  // poison's mark alone.
  if (!ownsMark_) return;
  ownsMark_ = false;
  if (CharacterHealth* health = health_.Get()) health->isPoison = false;
}

void ProjectileHydra::OnDisable() {
  // Cleared with every enemy projectile when the ship sinks, or taken down with the ship.
  ReleaseMark();
  ProjectileEnemy::OnDisable();
}

}  // namespace game
