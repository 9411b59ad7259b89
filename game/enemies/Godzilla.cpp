/*
 * Two weapons run side by side: Attak() fires projectiles on shootTimer, while FightingStep()
 * fills laserTimer and launches the beam through SpawnLaserRay(). A beam is made only while
 * needSpawnRay is set; a successful launch clears it, and OnEnable() and ResetForReuse() set it.
 * Leaving the ship's firing volume can launch a beam as well.
 */
#include "game/enemies/Godzilla.h"

#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/enemies/LaserDamageObject.h"
#include "game/enemies/LaserEffect.h"
#include "game/ship/CharacterShooting.h"
#include "game/ui/TemplateResolver.h"

namespace game {

void Godzilla::Fields(engine::FieldVisitor& v) {
  Enemies::Fields(v);
  v.Field("laserEffect", laserEffect);
  v.Field("rayCollider", rayCollider);
  v.Field("laserSpawnPoin", laserSpawnPoin);
  v.Field("timeBetweenShotsMs", timeBetweenShotsMs);
  v.Field("speedProjectile", speedProjectile);
  v.Field("projectile", projectile);
  v.Field("projectileSpawn", projectileSpawn);
  v.Field("laserRange", laserRange);
  v.Field("damageRange", damageRange);
  v.Field("raySpeed", raySpeed);
  v.Field("isFirstFrameDamage", isFirstFrameDamage);
  v.Field("rayDamage", rayDamage);
  v.Field("timeBetweenDamageMs", timeBetweenDamageMs);
  v.Field("timeDurationLaserMs", timeDurationLaserMs);
  v.Field("timeBetweenActivateLaserMs", timeBetweenActivateLaserMs);
}

void Godzilla::ResetForReuse() {
  ResetEnemyForReuse();
  needSpawnRay = true;
  laserTimer = 0.0f;
  shootTimer = 0.0f;
  beam_.Reset();
}

void Godzilla::OnEnable() {
  Enemies::OnEnable();
  needSpawnRay = true;
  // Sizes the ray sphere from the setting; CheckRayRadius() later reads this radius back as the
  // beam's reach.
  if (engine::SphereCollider* sphere = rayCollider.Get()) sphere->SetRadius(laserRange);
}

LaserEffect* Godzilla::LiveBeam() const {
  return beam_.Get();
}

float Godzilla::CheckRayRadius() const {
  const engine::SphereCollider* sphere = rayCollider.Get();
  return sphere ? sphere->Radius() : laserRange;
}

void Godzilla::Attak() {
  FireOnTimer(shootTimer, StepTime(), timeBetweenShotsMs, projectile, projectileSpawn.Get(),
              damage);
}

void Godzilla::FightingStep(engine::Collider& other) {
  if (IsDead() || !other.gameObject().GetComponent<CharacterShooting>()) return;
  // isBarrier() returns true when the line is clear, hence the negation. The base step returns no
  // result, so its conditions are tested here first; otherwise laserTimer would also advance in
  // steps without a fight.
  if (!isBarrier() || transform().Position().Magnitude() >= SailingRange()) return;
  Enemies::FightingStep(other);
  laserTimer += StepTime();
  // The setting is in milliseconds and the timer in seconds: 5000 means the timer must pass 5.
  if (laserTimer > timeBetweenActivateLaserMs / 1000.0f && needSpawnRay) SpawnLaserRay();
}

void Godzilla::OnTriggerExit(engine::Collider& other) {
  CharacterShooting* gunnery = other.gameObject().GetComponent<CharacterShooting>();
  if (!gunnery) return;
  // Must be cleared before MovementReactionToShooting() below, which holds the path follower for
  // as long as the enemy is fighting.
  isAttak = false;
  // A parting beam that does not wait for laserTimer, launched only if none has used up
  // needSpawnRay.
  if (!IsDead() && needSpawnRay && transform().Position().Magnitude() < SailingRange())
    SpawnLaserRay();
  // Dropped from the guns' list wherever it stands: a reptile kept there while outside the range
  // would be shot at from afar once the lighthouse widens it.
  gunnery->RemoveEnemyInRange(*this);
  isEntered = false;
  MovementReactionToShooting();
}

// On failure it returns null and leaves needSpawnRay set, so a later fighting step can try again.
LaserEffect* Godzilla::SpawnLaserRay() {
  CharacterShooting* ship = character();
  const engine::Template* tmpl = TemplateResolver::Resolve(laserEffect);
  if (!ship || !tmpl) return nullptr;
  engine::GameObject* head = laserSpawnPoin.Get();
  if (!head) head = &gameObject();
  engine::GameObject* copy =
      scene().Instantiate(*tmpl, head->transform().Position(), engine::Quaternion::Identity());
  LaserEffect* beam = copy ? copy->GetComponent<LaserEffect>() : nullptr;
  if (!beam) {
    // A copy without a LaserEffect is of no use as a beam and is removed so that it does not stay
    // in the scene.
    if (copy) scene().Destroy(*copy);
    return nullptr;
  }
  beam->Head = head;
  beam->speed = raySpeed;
  beam->distanceForDestroy = CheckRayRadius();
  beam->destroyTime = timeDurationLaserMs / 1000.0f;
  beam->godzilla = this;
  // The beam's end starts where the ship is at launch, scaled equally on all three axes by
  // damageRange.
  if (LaserDamageObject* end = beam->target.Get()) {
    end->transform().SetPosition(ship->transform().Position());
    end->transform().SetLocalScale(engine::Vector3{damageRange, damageRange, damageRange});
    end->godzilla = this;
  }
  needSpawnRay = false;
  beam_ = beam;
  return beam;
}

// The check has to come before the base call, which sets the dead flag itself. Without it a
// repeated call would raise godzillaDie and start the sinking again, because the base returns
// silently.
void Godzilla::Die() {
  if (IsDead()) return;
  Enemies::Die();
  godzillaDie.Raise();
  PlaySinking(kMonsterSinkDepth);
}

}  // namespace game
