/*
 * Runs the ship's automatic gunfire and works out the damage of a hit. Enemies register in
 * enemiesInRange, the trigger calls pick TargetEnemy from that list, and Update fires and turns
 * while the joystick is free. Shot counts shootTimer up to the cooldown and then starts routines
 * that outlast the frame, so they look at TargetEnemy again after each wait. Awake loads the
 * tuning table first; without it, range and cooldown count as 0 and the ship does not turn.
 */
#include "game/ship/CharacterShooting.h"

#include <algorithm>
#include <cmath>

#include "engine/content/ContentLoader.h"
#include "engine/core/Random.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "game/core/GameData.h"
#include "game/core/TableLoader.h"
#include "game/enemies/Enemies.h"
#include "game/ship/CharacterHealth.h"
#include "game/ship/CharacterMovement.h"
#include "game/ship/ShipSpecialStats.h"
#include "game/ship/projectile.h"
#include "game/ui/Tutorial.h"

namespace game {

// Run-time state such as enemiesInRange, shootTimer and TargetEnemy is left out, and so is
// isNeedTurnSide, which Awake sets to true.
void CharacterShooting::Fields(engine::FieldVisitor& v) {
  v.Field("CritValue", CritValue);
  v.Field("CritChance", CritChance);
  v.Field("addedCritChance", addedCritChance);
  v.Field("softSpotChance", softSpotChance);
  v.Field("addedTurnSpeed", addedTurnSpeed);
  v.Field("extraCannonChance", extraCannonChance);
  v.Field("damage", damage);
  v.Field("addedDamage", addedDamage);
  v.Field("shootCooldown", shootCooldown);
  v.Field("addedKrakenDamagePercent", addedKrakenDamagePercent);
  v.Field("addedHydraDamagePercent", addedHydraDamagePercent);
  v.Field("addedGodzillaDamagePercent", addedGodzillaDamagePercent);
  v.Field("_projectile", _projectile);
  v.Field("_shotFx", _shotFx);
  v.Field("projectileSpawn", projectileSpawn);
  v.Field("addedRange", addedRange);
  v.Field("rangeFx", rangeFx);
  v.Field("timeBetweenSecondShot", timeBetweenSecondShot);
  v.Field("shipSpecialStats", shipSpecialStats);
}

void CharacterShooting::Awake() {
  specialStats_ = TableLoader::Load<ShipSpecialStats>(shipSpecialStats);
  health_ = GetComponent<CharacterHealth>();
  movement_ = GetComponent<CharacterMovement>();
  sphere_ = GetComponent<engine::SphereCollider>();
  // Has to follow the table load and the sphere lookup, since it reads the range from one and
  // resizes the other.
  UpdateRadius();
  isNeedTurnSide = true;
}

float CharacterShooting::FiringRadius() const {
  return static_cast<float>(specialStats_ ? specialStats_->range : 0) + addedRange;
}

// Call again after changing addedRange; nothing here recomputes the radius by itself.
void CharacterShooting::UpdateRadius() {
  const float radius = FiringRadius();
  if (engine::SphereCollider* sphere = sphere_.Get()) sphere->SetRadius(radius);
  if (engine::GameObject* ring = rangeFx.Get()) {
    if (engine::Transform* inner = ring->transform().GetChild(0))
      inner->SetLocalScale(engine::Vector3{radius, radius, radius});
  }
}

void CharacterShooting::Update() {
  // The order of the tests matters: the line of sight is cast only with a free joystick and a
  // target, and isBarrier may drop that target, which skips both the shot and the turn. The ring
  // below is handled afterwards, so it goes dark in the same frame.
  if (!joystick_.IsHeld() && TargetEnemy && isBarrier()) {
    Shot();
    TurnToEnemy();
  }
  if (engine::GameObject* ring = rangeFx.Get()) {
    const bool show = static_cast<bool>(TargetEnemy);
    if (ring->ActiveSelf() != show) ring->SetActive(show);
  }
}

// ---------------------------------------------------------------------------------------------
// Targets

void CharacterShooting::AddEnemyInRange(Enemies& enemy) {
  const engine::Ref<Enemies> ref(enemy);
  if (std::find(enemiesInRange.begin(), enemiesInRange.end(), ref) == enemiesInRange.end())
    enemiesInRange.push_back(ref);
}

void CharacterShooting::RemoveEnemyInRange(Enemies& enemy) {
  std::erase(enemiesInRange, engine::Ref<Enemies>(enemy));
}

// Relies on the list keeping entry order. The distance is measured from the world origin, not from
// the ship, and without a CharacterMovement the range is 0, so no enemy qualifies.
Enemies* CharacterShooting::chooseTarget() {
  const CharacterMovement* movement = movement_.Get();
  const float range = movement ? movement->maxDistaceFromIsland : 0.0f;
  for (const engine::Ref<Enemies>& ref : enemiesInRange) {
    Enemies* enemy = ref.Get();
    if (!enemy || enemy->IsDead()) continue;
    if (!enemy->isBarrier()) continue;
    if (enemy->transform().Position().Magnitude() < range) return enemy;
  }
  return nullptr;
}

bool CharacterShooting::isBarrier() {
  Enemies* target = TargetEnemy.Get();
  if (!target) return true;
  engine::RaycastHit hit;
  // The mask holds a single layer bit, so colliders on other layers never block the line.
  if (runtime().Service<engine::PhysicsWorld>().Linecast(transform().Position(),
                                                         target->transform().Position(), hit,
                                                         1 << Enemies::kBarrierLayer)) {
    ResetTarget();
    return false;
  }
  return true;
}

// A held target is kept until something drops it. The touching collider only prompts the search:
// the enemy chosen comes from the list and may be a different one.
void CharacterShooting::OnTriggerStay(engine::Collider& other) {
  if (TargetEnemy) return;
  if (!other.gameObject().GetComponentInParent<Enemies>()) return;
  TargetEnemy = chooseTarget();
  Tutorial::nonAction = 0.0f;
  // Marked as fighting even when no enemy qualified.
  if (CharacterHealth* health = health_.Get()) {
    health->isAttak = true;
    health->nonFigthTime = 0.0f;
  }
}

void CharacterShooting::OnTriggerExit(engine::Collider& other) {
  Enemies* enemy = other.gameObject().GetComponentInParent<Enemies>();
  // Other enemies leaving the sphere change nothing; only the loss of the current target ends the
  // fight, and a later OnTriggerStay may choose a new one.
  if (!enemy || enemy != TargetEnemy.Get()) return;
  ResetTarget();
  if (CharacterHealth* health = health_.Get()) health->isAttak = false;
}

void CharacterShooting::TurnToEnemy() {
  Enemies* target = TargetEnemy.Get();
  if (!target || !specialStats_) return;
  engine::Transform& ship = transform();
  engine::Vector3 toTarget = target->transform().Position() - ship.Position();
  toTarget.y = 0.0f;  // headings stay in the sea plane
  // A target straight above or below leaves no heading to look along.
  if (toTarget.SqrMagnitude() == 0.0f) return;
  engine::Quaternion wanted = engine::Quaternion::LookRotation(toTarget);
  // Multiplying from the left turns about the world's up axis: a target at heading 0 makes the
  // ship aim for heading 90.
  if (isNeedTurnSide) wanted = engine::Quaternion::AngleAxis(90.0f, engine::Vector3::Up()) * wanted;
  // Integer steps as the tuning is given: a crew bonus below 100 percent adds nothing.
  const int k = (specialStats_->turnSpeed * (1 + addedTurnSpeed / 100)) / 1000;
  const float dt = runtime().Clock().DeltaTime();
  // The step is a share of the remaining angle, so the swing slows as it nears. With k = 3 and a
  // frame of 0.02 s, 6 percent of the gap closes.
  ship.SetRotation(engine::Quaternion::Lerp(ship.Rotation(), wanted, dt * static_cast<float>(k)));
}

// ---------------------------------------------------------------------------------------------
// Volleys

float CharacterShooting::GetShootCooldown() const {
  const float a = static_cast<float>(specialStats_ ? specialStats_->attackSpeed : 0);
  // With attackSpeed 2000 and shootCooldown 25 the cut is trunc(1.25 * 2000 - 2000) = 500, which
  // leaves 1500 ms.
  return a - std::trunc((shootCooldown / 100.0f + 1.0f) * a - a);
}

void CharacterShooting::Shot() {
  Shot(runtime().Clock().DeltaTime());
}

void CharacterShooting::Shot(float deltaTime) {
  if (!TargetEnemy) return;
  shootTimer += deltaTime;
  // The timer runs in seconds and the cooldown in milliseconds, hence the division.
  if (shootTimer < GetShootCooldown() / 1000.0f) return;
  StartRoutine(Volley());
  const float r = runtime().Rng().Range(0.01f, 1.0f);
  // The draw starts at 0.01, so a chance of 0 never passes, while a chance of 25 passes for draws
  // up to 0.25.
  if (extraCannonChance >= r * 100.0f) StartRoutine(ExtraBall());
}

engine::Routine CharacterShooting::Volley() {
  // The timer restarts with the volley even when none of the first three ports is active, so a
  // ship without active guns does not start a volley every frame.
  shootTimer = 0.0f;
  const size_t firstHalf = std::min(kFirstHalfPorts, projectileSpawn.size());
  for (size_t i = 0; i < firstHalf; ++i) {
    engine::GameObject* port = projectileSpawn[i].Get();
    if (port && port->ActiveSelf()) FireFrom(*port);
  }
  if (projectileSpawn.size() <= kFirstHalfPorts) co_return;
  co_await engine::WaitForSeconds(timeBetweenSecondShot);
  // The target may have been dropped or replaced during the wait; the second half fires at
  // whichever is current, or not at all.
  if (!TargetEnemy) co_return;
  for (size_t i = kFirstHalfPorts; i < projectileSpawn.size(); ++i) {
    engine::GameObject* port = projectileSpawn[i].Get();
    if (port && port->ActiveSelf()) {
      FireFrom(*port);
      // Restarts the cooldown from the second half. With a 1 s pause and a 1.5 s cooldown, the
      // next volley comes about 2.5 s after the first half.
      shootTimer = 0.0f;
    }
  }
}

engine::Routine CharacterShooting::ExtraBall() {
  // Runs beside Volley and leaves shootTimer alone, so the extra ball does not delay the next
  // volley.
  co_await engine::WaitForSeconds(kExtraBallDelay);
  if (!TargetEnemy || projectileSpawn.empty()) co_return;
  // Port 0 fires the extra ball whether it is active or not.
  if (engine::GameObject* port = projectileSpawn[0].Get()) FireFrom(*port);
}

const engine::Template* CharacterShooting::Resolve(engine::TemplateRef& ref) {
  // Loads by name on first use and keeps the result in the reference, so later shots skip the
  // load. If nothing was loaded, the next call tries again.
  if (!ref.value && !ref.name.empty()) ref.value = runtime().Content().LoadTemplate(ref.name);
  return ref.Get();
}

void CharacterShooting::FireFrom(engine::GameObject& port) {
  Enemies* target = TargetEnemy.Get();
  if (!target) return;
  const engine::Vector3 at = port.transform().Position();
  if (const engine::Template* ball = Resolve(_projectile)) {
    // The ball starts with the ship's rotation and is handed this component, while the muzzle
    // effect below is turned toward the target.
    if (engine::GameObject* shot = scene().Instantiate(*ball, at, transform().Rotation())) {
      if (projectile* flight = shot->GetComponent<projectile>()) flight->Launch(*this);
    }
  }
  if (const engine::Template* fx = Resolve(_shotFx)) {
    const engine::Quaternion facing =
        engine::Quaternion::LookRotation(target->transform().Position() - at);
    if (engine::GameObject* flash = scene().Instantiate(*fx, at, facing))
      scene().Destroy(*flash, kEffectLifetime);
  }
}

// ---------------------------------------------------------------------------------------------
// Hit rule

ShotHit CharacterShooting::CalculateHit(EnemyType type) const {
  const int a = GameData::CachedRandom().Range(0, 100);
  return CalculateHit(type, a, runtime().Rng());
}

ShotHit CharacterShooting::CalculateHit(EnemyType type, int a,
                                        engine::Random& softSpotRandom) const {
  ShotHit hit;
  hit.critValue = CritValue;
  int base = damage + addedDamage;
  // In double precision, so a crew bonus of 10 percent counts draws 0 to 10 like a buff of 0.1
  // (in float, 10 * 0.01 falls just short of 10 / 100).
  const double chance =
      static_cast<double>(addedCritChance) * 0.01 + static_cast<double>(CritChance);
  // A draw of 0 would satisfy the comparison even with no chance at all, so the first test rules
  // out a sum of zero. With addedCritChance 10 and CritChance 0.1 the chance is 0.2, and draws 0
  // to 20 are critical.
  if (CritChance + addedCritChance != 0.0f && chance >= static_cast<double>(a) / 100.0) {
    hit.isCritical = true;
    const int b = softSpotRandom.Range(0, 101);
    const float m = b <= softSpotChance ? 1.5f : 1.0f;
    // A critical hit doubles the damage and a soft spot triples it: 150 becomes 300 or 450. The
    // monster bonuses below build on this raised value.
    base = engine::Mathf::TruncToInt(m * 2.0f * static_cast<float>(base));
  }
  float bonus = 0.0f;
  switch (type) {
    case EnemyType::Kraken:
      bonus = static_cast<float>(base) * 0.01f * static_cast<float>(addedKrakenDamagePercent);
      break;
    case EnemyType::Hydra:
      // Integer division counts whole hundreds only. For a base of 250 and 50 percent this adds 2
      // * 50 = 100, where the Kraken formula adds 125; a base below 100 adds nothing. Godzilla
      // follows the same rule.
      bonus = static_cast<float>(addedHydraDamagePercent * (base / 100));
      break;
    case EnemyType::Godzilla:
      bonus = static_cast<float>((base / 100) * addedGodzillaDamagePercent);
      break;
    default:
      break;
  }
  hit.damage = base + engine::Mathf::TruncToInt(bonus);
  return hit;
}

}  // namespace game
