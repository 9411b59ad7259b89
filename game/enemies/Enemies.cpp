#include "game/enemies/Enemies.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "game/analytics/AnalyticsEvents.h"
#include "game/core/GameData.h"
#include "game/ship/CharacterHealth.h"
#include "game/ship/CharacterMovement.h"
#include "game/ship/CharacterShooting.h"
#include "game/ship/projectile.h"

namespace game {
namespace {

constexpr int kMediumImpact = 5;

void Vibrate(engine::Scene& scene) {
  if (GameData* data = scene.FindObjectOfType<GameData>()) data->TurnOnVibration(kMediumImpact);
}

}  // namespace

void Enemies::Fields(engine::FieldVisitor& v) {
  v.Field("typeEnemy", typeEnemy);
  v.Field("level", level);
  v.Field("damage", damage);
  v.Field("moveSpeed", moveSpeed);
  v.Field("maxHealth", maxHealth);
  v.Field("turnSpeed", turnSpeed);
  v.Field("turnSpeedToMovePoint", turnSpeedToMovePoint);
  v.Field("regenAfterFightMs", regenAfterFightMs);
  v.Field("regenPercent", regenPercent);
  v.Field("DeathFx", DeathFx);
}

void Enemies::Awake() {
  currentHp = static_cast<float>(maxHealth);
  Init();
}

void Enemies::OnEnable() {
  dieSubscription_ = engine::Subscription(CharacterHealth::CharacterDie, [this] { StopFight(); });
}

void Enemies::OnDisable() {
  dieSubscription_.Reset();
  ResetData();
}

CharacterShooting* Enemies::character() {
  if (CharacterShooting* live = shooting_.Get()) return live;
  engine::Scene& world = scene();
  if (GameData* data = world.FindObjectOfType<GameData>(true)) {
    if (engine::GameObject* ship = data->character.Get())
      shooting_ = ship->GetComponent<CharacterShooting>();
  }
  if (!shooting_) shooting_ = world.FindObjectOfType<CharacterShooting>();
  return shooting_.Get();
}

CharacterHealth* Enemies::characterHealh() {
  CharacterShooting* ship = character();
  return ship ? ship->GetComponent<CharacterHealth>() : nullptr;
}

CharacterMovement* Enemies::characterMovement() {
  CharacterShooting* ship = character();
  return ship ? ship->GetComponent<CharacterMovement>() : nullptr;
}

bool Enemies::isBarrier() {
  CharacterShooting* ship = character();
  if (!ship) return true;
  engine::RaycastHit hit;
  return !runtime().Service<engine::PhysicsWorld>().Linecast(
      transform().Position(), ship->transform().Position(), hit, 1 << kBarrierLayer);
}

void Enemies::OnTriggerEnter(engine::Collider& other) {
  if (dead_) return;
  engine::GameObject& object = other.gameObject();
  if (CharacterShooting* gunnery = object.GetComponent<CharacterShooting>()) {
    isEntered = true;
    gunnery->AddEnemyInRange(*this);
    return;
  }
  if (projectile* ball = object.GetComponent<projectile>()) {
    // A ball that touches two enemies in one step hurts only the first.
    if (ball->TryConsumeHit()) {
      if (CharacterShooting* shooter = ball->Character.Get()) {
        const ShotHit hit = shooter->CalculateHit(typeEnemy);
        TakeDamage(hit.damage, hit.isCritical, hit.critValue);
      }
    }
    ball->Explode();
    scene().Destroy(object);
  }
}

void Enemies::OnTriggerStay(engine::Collider& other) {
  if (dead_ || !other.gameObject().GetComponent<CharacterShooting>()) return;
  if (!isBarrier()) return;
  CharacterMovement* movement = characterMovement();
  if (!movement || transform().Position().Magnitude() >= movement->maxDistaceFromIsland) return;
  Attak();
  isAttak = true;
  TurnTowardShip(runtime().Clock().FixedDeltaTime());
  if (typeEnemy == EnemyType::EnemyShip) {
    AttackMobileEnemy();
    FastWarshipLogic();
  }
  nonFigthTime = 0.0f;
  MovementReactionToShooting();
}

void Enemies::TurnTowardShip(float deltaTime) {
  CharacterShooting* ship = character();
  if (!ship) return;
  engine::Vector3 toShip = ship->transform().Position() - transform().Position();
  toShip.y = 0.0f;  // headings stay in the sea plane
  if (toShip.SqrMagnitude() == 0.0f) return;
  engine::Quaternion wanted = engine::Quaternion::LookRotation(toShip);
  if (typeEnemy == EnemyType::EnemyShip)
    wanted = engine::Quaternion::AngleAxis(-90.0f, engine::Vector3::Up()) * wanted;
  const int k = turnSpeed / 1000;  // whole turns per second: below 1000 does not turn
  transform().SetRotation(
      engine::Quaternion::Lerp(transform().Rotation(), wanted, deltaTime * static_cast<float>(k)));
}

void Enemies::OnTriggerExit(engine::Collider& other) {
  CharacterShooting* gunnery = other.gameObject().GetComponent<CharacterShooting>();
  if (!gunnery) return;
  gunnery->RemoveEnemyInRange(*this);
  isEntered = false;
  isAttak = false;
  MovementReactionToShooting();
}

void Enemies::StopFight() {
  isEntered = false;
  isAttak = false;
  MovementReactionToShooting();
}

void Enemies::TakeDamage(int amount, bool /*withCrit*/, float /*critValue*/) {
  // SEAM: the health bar shows the amount (critical hits in their colour with "!").
  if (dead_) return;
  Vibrate(scene());
  currentHp -= static_cast<float>(amount);
  MoveFleeingEnemy();
  if (currentHp <= 0.0f) {
    Die();
    OnEnemyDie.Raise(*this);
  }
}

void Enemies::Die() {
  dead_ = true;
  const engine::Vector3 position = transform().Position();
  if (const engine::Template* fx = DeathFx.Get()) {
    if (engine::GameObject* blast = scene().Instantiate(*fx, position, engine::Quaternion::Identity()))
      scene().Destroy(*blast, kRemoveAfterDeath);
  }
  AnalyticsEvents::SendKill(level, engine::EnumToName(typeEnemy));
  Vibrate(scene());
  if (CharacterHealth* health = characterHealh()) health->isAttak = false;
  CharacterShooting* gunnery = character();
  if (gunnery) gunnery->ResetTarget();
  // No later cannonball registers.
  if (engine::Collider* collider = GetComponent<engine::Collider>()) collider->SetEnabled(false);
  // SEAM: the death sound plays here.
  if (gunnery) gunnery->RemoveEnemyInRange(*this);
  scene().Destroy(gameObject(), kRemoveAfterDeath);
  // SEAM: the health bar goes after 0.5 s; rewards go to the dropped-loot manager and black
  // marks fly to the counter; the boss marker goes; the spawn point stores the death time.
  if (engine::Animator* animator = gameObject().GetComponentInChildren<engine::Animator>())
    animator->SetTrigger("Die");
}

}  // namespace game
