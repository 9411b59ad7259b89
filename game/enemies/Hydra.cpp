/*
 * Runs a monster that alternates between spitting poison balls and charging the ship. Update reads
 * stateHydra and ultHydra: AttakHydra counts both timers and switches to Ult, then StartUlt,
 * MoveUlt and FinishUlt hand the charge on through ultHydra until the state is None again. A hit
 * by the charge zone arrives through onUtlFinished, which Init has to subscribe first, and jumps
 * straight to the Finish stage.
 */
#include "game/enemies/Hydra.h"

#include "engine/anim/Animator.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "game/enemies/HydraUlt.h"
#include "game/enemies/ProjectileHydra.h"
#include "game/enemies/StepTimer.h"
#include "game/ship/CharacterHealth.h"
#include "game/ship/CharacterShooting.h"
#include "game/ui/TemplateResolver.h"

namespace game {

void Hydra::Fields(engine::FieldVisitor& v) {
  Enemies::Fields(v);
  v.Field("anim", anim);
  v.Field("timeBetweenShotsMs", timeBetweenShotsMs);
  v.Field("speedProjectile", speedProjectile);
  v.Field("projectile", projectile);
  v.Field("projectileSpawn", projectileSpawn);
  v.Field("isStackable", isStackable);
  v.Field("poisonDamage", poisonDamage);
  v.Field("timeBetweenDamageMs", timeBetweenDamageMs);
  v.Field("timeDurationPoison", timeDurationPoison);
  v.Field("hydraUltZone", hydraUltZone);
  v.Field("damageUlt", damageUlt);
  v.Field("cooldownUlt", cooldownUlt);
  v.Field("timeUltDuration", timeUltDuration);
  v.Field("speed", speed);
  v.Field("radiusDamage", radiusDamage);
}

void Hydra::ResetForReuse() {
  ResetEnemyForReuse();
  // Clear drops the listeners, so the stored token is emptied with them; Init has to subscribe
  // again before a zone's hit can reach this hydra.
  onUtlFinished.Clear();
  finishedToken_ = {};
  hydraUlt.Reset();
  shootTimer = 0.0f;
  currentUltCooldownTimer = 0.0f;
  currentUltDurationTimer = 0.0f;
  stateHydra = StateHydra::None;
  ultHydra = UltHydra::Start;
  point1 = {};
  turnPoint = 0.0f;
  isTurned = false;
}

void Hydra::Init() {
  if (!anim) anim = gameObject().GetComponentInChildren<engine::Animator>(true);
  finishedToken_ = onUtlFinished.Subscribe([this] { ChangeStateToFinish(); });
}

void Hydra::ResetData() {
  onUtlFinished.Unsubscribe(finishedToken_);
}

void Hydra::Update() {
  if (IsDead()) return;
  const float dt = runtime().Clock().DeltaTime();
  // Separate tests, not an else chain, let stages follow each other within one frame: a charge
  // begun without a ship targets its own position, so it starts, arrives and finishes in a single
  // Update.
  if (stateHydra == StateHydra::Ult && ultHydra == UltHydra::Start) StartUlt();
  if (stateHydra == StateHydra::Ult && ultHydra == UltHydra::Move) MoveUlt(dt);
  if (stateHydra == StateHydra::Ult && ultHydra == UltHydra::Finish) FinishUlt();
  // Like every enemy, it fights back only from inside the sailing range: beyond it the ship's
  // guns cannot answer.
  if (isEntered && transform().Position().Magnitude() < SailingRange()) AttakHydra(dt);
}

void Hydra::AttakHydra(float dt) {
  if (stateHydra != StateHydra::None) return;
  currentUltCooldownTimer += dt;
  // The charge itself begins in the next Update, because its stages were tested before this call.
  // The shot timer below still runs, so a ball can leave in the frame the cooldown ends.
  if (StepTimer::Reached(currentUltCooldownTimer, cooldownUlt / 1000.0f))
    stateHydra = StateHydra::Ult;
  shootTimer += dt;
  if (!StepTimer::Reached(shootTimer, timeBetweenShotsMs / 1000.0f)) return;
  shootTimer = 0.0f;
  engine::GameObject* ball = FireProjectile(projectile, projectileSpawn.Get(), damage);
  if (auto* poison = ball ? ball->GetComponent<ProjectileHydra>() : nullptr) {
    poison->damagePoison = poisonDamage;
    poison->timerBetweenDamage = timeBetweenDamageMs;
    poison->timerDuration = timeDurationPoison;
    poison->hydra = this;
  }
}

void Hydra::StartUlt() {
  SetUltFlag(true);
  ultHydra = UltHydra::Move;
  currentUltDurationTimer = 0.0f;
  SpawnUlt();
  CharacterShooting* ship = character();
  const engine::Vector3 at = transform().Position();
  point1 = at;
  if (ship) {
    const engine::Vector3 target = ship->transform().Position();
    point1 = engine::Vector3{target.x, at.y, target.z};  // it charges along the sea
  }
  // Measured once per charge: with 40 units to run, MoveUlt corrects the aim when 20 or fewer
  // remain.
  turnPoint = (point1 - at).Magnitude();
}

void Hydra::SpawnUlt() {
  const engine::Template* tmpl = TemplateResolver::Resolve(hydraUltZone);
  if (!tmpl) return;
  const engine::Vector3 at = transform().Position();
  engine::GameObject* zone = scene().Instantiate(
      *tmpl, engine::Vector3{at.x, HydraUlt::kHeight, at.z}, engine::Quaternion::Identity());
  if (!zone) return;
  zone->transform().SetLocalScale(engine::Vector3{radiusDamage, radiusDamage, radiusDamage});
  HydraUlt* ult = zone->GetComponent<HydraUlt>();
  // A copy without HydraUlt could neither follow the hydra nor be found by RemoveZone, so it is
  // deleted at once.
  if (!ult) {
    scene().Destroy(*zone);
    return;
  }
  ult->hydra = this;
  hydraUlt = ult;
}

void Hydra::MoveUlt(float dt) {
  currentUltDurationTimer += dt;
  engine::Transform& t = transform();
  const engine::Vector3 at = engine::Vector3::MoveTowards(t.Position(), point1, speed * dt);
  t.SetPosition(at);
  engine::Vector3 ahead = point1 - at;
  // Height is dropped so the hydra turns without tilting; a zero vector gives no direction, so the
  // old rotation stays.
  ahead.y = 0.0f;
  if (ahead.SqrMagnitude() > 0.0f) t.SetRotation(engine::Quaternion::LookRotation(ahead));
  if (!isTurned && (point1 - at).Magnitude() <= turnPoint * 0.5f) {
    if (CharacterShooting* ship = character()) {
      const engine::Vector3 target = ship->transform().Position();
      point1 = engine::Vector3{target.x, at.y, target.z};
    }
    isTurned = true;
  }
  // Arrival is tested against the corrected point. With 2500 ms and a speed of 20, a charge covers
  // about 50 units before it times out.
  if (currentUltDurationTimer > timeUltDuration / 1000.0f || at == point1) {
    isTurned = false;
    ultHydra = UltHydra::Finish;
  }
}

// Runs inside the zone's trigger call, so it only sets the state and deals the blow; FinishUlt
// removes the zone in the next Update. Without a CharacterHealth the charge still ends, with no
// damage.
void Hydra::ChangeStateToFinish() {
  stateHydra = StateHydra::Ult;
  ultHydra = UltHydra::Finish;
  if (CharacterHealth* health = characterHealh())
    health->TakeDamage(static_cast<float>(damageUlt), level, static_cast<int>(EnemyType::Hydra));
}

// shootTimer is left as it was: if 1 s of a 3 s interval was counted before the charge, the next
// ball needs 2 s more of attacking.
void Hydra::FinishUlt() {
  SetUltFlag(false);
  RemoveZone();
  stateHydra = StateHydra::None;
  ultHydra = UltHydra::Start;
  currentUltCooldownTimer = 0.0f;
  currentUltDurationTimer = 0.0f;
}

void Hydra::Die() {
  if (IsDead()) return;
  Enemies::Die();
  currentUltCooldownTimer = 0.0f;
  // Update returns early for a dead hydra, so FinishUlt can no longer clean up; the zone and the
  // flag are taken down here.
  RemoveZone();
  SetUltFlag(false);
  PlaySinking(kMonsterSinkDepth);
}

void Hydra::SetUltFlag(bool on) {
  if (engine::Animator* animator = anim.Get()) animator->SetBool("Ult", on);
}

void Hydra::RemoveZone() {
  if (HydraUlt* zone = hydraUlt.Get()) scene().Destroy(zone->gameObject());
  hydraUlt.Reset();
}

}  // namespace game
