/*
 * Moves a cannonball from launch to hit or miss. Launch stores the target and where it stood;
 * Update then steers toward that fixed point, so a target that moves away can be missed. Contact
 * with an enemy runs Explode and destroys the ball, while TryConsumeHit lets only one caller claim
 * its damage.
 */
#include "game/ship/projectile.h"

#include "engine/content/ContentLoader.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "game/enemies/Enemies.h"
#include "game/ship/CharacterShooting.h"
#include "game/ship/ShipSpecialStats.h"

namespace game {

void projectile::Fields(engine::FieldVisitor& v) {
  v.Field("height", height);
  v.Field("lerpTime", lerpTime);
  v.Field("DamageFx", DamageFx);
  v.Field("smokeTrail", smokeTrail);
  v.Field("isFlying", isFlying);
  v.Field("addedSpeed", addedSpeed);
  v.Field("speed", speed);
}

void projectile::ResetForReuse() {
  target = nullptr;
  Character = nullptr;
  timer = 0.0f;
  startEnemyPos = {};
  lastPos = {};
  hitConsumed_ = false;
  exploded_ = false;
}

// Without a current enemy the target stays empty, and the next Update removes the ball.
void projectile::Launch(CharacterShooting& shooter) {
  Character = shooter;
  Enemies* aim = shooter.TargetEnemy.Get();
  target = aim ? &aim->gameObject() : nullptr;
  if (aim) {
    const engine::Vector3 at = aim->transform().Position();
    // The 2D y holds the world Z, and Update reads it back the same way.
    startEnemyPos = engine::Vector2{at.x, at.z};
  }
  if (const ShipSpecialStats* stats = shooter.SpecialStats())
    speed = static_cast<float>(stats->projectileSpeed);
  lastPos = transform().Position();
}

float projectile::Progress() const {
  // A zero flight time lands at once instead of dividing by zero.
  const float flown = lerpTime > 0.0f ? timer / lerpTime : 1.0f;
  // With lerpTime 2, 0.5 seconds flown, addedSpeed 0 and speed 100 this gives 0.25 + 0 + 0.1 =
  // 0.35. The sum can pass 1 late in the flight.
  return flown + addedSpeed + speed / 1000.0f;
}

void projectile::Update() {
  if (!target) {
    scene().Destroy(gameObject());
    return;
  }
  timer += runtime().Clock().DeltaTime();
  if (timer > lerpTime) timer = lerpTime;
  const float p = Progress();
  // Only the horizontal step is clamped, so the ball cannot overshoot; the height curve receives
  // the raw progress. A gap of 10 at step 0.35 shrinks to 6.5, and the next frame takes its share
  // of that remainder.
  const float step = engine::Mathf::Clamp01(p);
  engine::Vector3 position = transform().Position();
  position.x += (startEnemyPos.x - position.x) * step;
  position.z += (startEnemyPos.y - position.z) * step;
  position.y = height.Evaluate(p);
  transform().SetPosition(position);
  // Height is left out of the test, so a ball that only moves vertically counts as at rest.
  if (isFlying && position.x == lastPos.x && position.z == lastPos.z) {
    scene().Destroy(gameObject());  // came to rest without touching an enemy
    return;
  }
  lastPos = position;
}

void projectile::OnTriggerEnter(engine::Collider& other) {
  // The search goes up the parents, so a collider on an enemy's child object counts as well. Other
  // colliders do not stop the ball.
  if (!other.gameObject().GetComponentInParent<Enemies>()) return;
  Explode();
  scene().Destroy(gameObject());
}

bool projectile::TryConsumeHit() {
  if (hitConsumed_) return false;
  hitConsumed_ = true;
  return true;
}

void projectile::Explode() {
  if (exploded_) return;
  exploded_ = true;
  isFlying = false;
  const engine::Transform& self = transform();
  if (!DamageFx.value && !DamageFx.name.empty())
    DamageFx.value = runtime().Content().LoadTemplate(DamageFx.name);
  if (const engine::Template* fx = DamageFx.Get()) {
    if (engine::GameObject* burst = scene().Instantiate(*fx, self.Position(), self.Rotation()))
      scene().Destroy(*burst, kEffectLifetime);
  }
  if (engine::GameObject* trail = smokeTrail.Get()) {
    // Detached before the caller destroys the ball, since as a child the trail would vanish with
    // it.
    trail->transform().SetParent(nullptr, true);
    scene().Destroy(*trail, kTrailFadeSeconds);
  }
}

}  // namespace game
