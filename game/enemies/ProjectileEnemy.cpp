#include "game/enemies/ProjectileEnemy.h"

#include <vector>

#include "engine/fx/ParticleEffect.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "game/core/GameData.h"
#include "game/ship/BaseCharacterCollider.h"
#include "game/ship/CharacterHealth.h"
#include "game/ui/TemplateResolver.h"

namespace game {

void ProjectileEnemy::Fields(engine::FieldVisitor& v) {
  v.Field("damage", damage);
  v.Field("height", height);
  v.Field("lerpTime", lerpTime);
  v.Field("DamageFx", DamageFx);
  v.Field("smokeTrail", smokeTrail);
  v.Field("isFlying", isFlying);
  v.Field("Type", Type);
  v.Field("EnemyLevel", EnemyLevel);
}

void ProjectileEnemy::ResetForReuse() {
  target = nullptr;
  timer = 0.0f;
  startCharacterPos = {};
  lastPos = {};
  hit_ = false;
}

void ProjectileEnemy::Awake() {
  lastPos = transform().Position();
  engine::GameObject* ship = nullptr;
  if (GameData* data = scene().FindObjectOfType<GameData>(true)) ship = data->character.Get();
  if (!ship) {
    if (CharacterHealth* health = scene().FindObjectOfType<CharacterHealth>())
      ship = &health->gameObject();
  }
  target = ship;
  AimAtShip();
}

namespace {

// A sinking ship clears every enemy projectile at once: the live ones of the current scene.
void DestroyEveryBullet() {
  engine::Runtime* runtime = engine::Runtime::CurrentOrNull();
  if (!runtime) return;
  static std::vector<ProjectileEnemy*> shots;  // kept, so a sinking allocates nothing
  if (shots.capacity() == 0) shots.reserve(256);  // more than a crowded sea has in flight
  shots.clear();
  runtime->GetScene().FindObjectsOfType(shots);
  for (ProjectileEnemy* shot : shots)
    if (shot->IsActiveAndEnabled()) shot->DestroyBullet();
}

}  // namespace

void ProjectileEnemy::OnEnable() {
  // One listener for every shot rather than one per shot: shots come and go by the dozen each
  // second, and each subscription would cost an allocation.
  static engine::Subscription shipSank(CharacterHealth::CharacterDie, [] { DestroyEveryBullet(); });
}

void ProjectileEnemy::OnDisable() {}

void ProjectileEnemy::AimAtShip() {
  if (engine::GameObject* ship = target.Get()) {
    const engine::Vector3 at = ship->transform().Position();
    startCharacterPos = engine::Vector2{at.x, at.z};
  }
}

void ProjectileEnemy::DestroyBullet() {
  scene().Destroy(gameObject());
}

void ProjectileEnemy::Update() {
  if (!target) {
    // Nothing left to fly at: the ball would hang in the air for good.
    DestroyBullet();
    return;
  }
  timer += runtime().Clock().DeltaTime();
  if (timer > lerpTime) timer = lerpTime;
  const float p = lerpTime > 0.0f ? timer / lerpTime : 1.0f;
  engine::Transform& t = transform();
  engine::Vector3 position = t.Position();
  if (isFlying) {
    const float k = engine::Mathf::Clamp01(p);
    position.x += (startCharacterPos.x - position.x) * k;
    position.z += (startCharacterPos.y - position.z) * k;
    position.y = height.Evaluate(p);
    t.SetPosition(position);
  }
  AfterMove();
  if (isFlying && position.x == lastPos.x && position.z == lastPos.z) {
    // It has come down where it was aimed.
    DestroyBullet();
    return;
  }
  lastPos = position;
}

void ProjectileEnemy::OnTriggerEnter(engine::Collider& other) {
  if (hit_ || !other.gameObject().GetComponent<BaseCharacterCollider>()) return;
  hit_ = true;
  if (CharacterHealth* health = other.gameObject().GetComponentInParent<CharacterHealth>())
    health->TakeDamage(*this);
  OnEnter(other);
}

void ProjectileEnemy::OnEnter(engine::Collider& /*other*/) {
  SpawnHitEffect(DamageFx, false);
  DetachTrail();
  DestroyBullet();
}

engine::GameObject* ProjectileEnemy::SpawnHitEffect(engine::TemplateRef& fx, bool keep) {
  const engine::Template* tmpl = TemplateResolver::Resolve(fx);
  if (!tmpl) return nullptr;
  engine::Transform& t = transform();
  engine::GameObject* blast = scene().Instantiate(*tmpl, t.Position(), t.Rotation());
  if (blast && !keep) scene().Destroy(*blast, kEffectLifetime);
  return blast;
}

void ProjectileEnemy::DetachTrail() {
  engine::GameObject* trail = smokeTrail.Get();
  if (!trail) return;
  trail->transform().SetParent(nullptr, true);
  if (auto* effect = trail->GetComponent<engine::ParticleEffect>()) effect->SetLoop(false);
  scene().Destroy(*trail, kEffectLifetime);
  smokeTrail.Reset();
}

}  // namespace game
