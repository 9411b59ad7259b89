/*
 * Gives enemies their shared behaviour: health and its bar, the boss marker, regeneration, the
 * fight with the ship, and hits. Trigger contacts drive the fight: entering registers the enemy
 * with the ship's guns, each stay may run a fighting step that turns the enemy and halts its path,
 * and leaving lets it sail on. isEntered and isAttak carry that state between callbacks and hold
 * back regeneration. The spawn point must be known before Start, which takes the path from it and
 * builds the bar and marker.
 */
#include "game/enemies/Enemies.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/buildings/BuildingLighthouse.h"
#include "game/core/GameData.h"
#include "game/enemies/Movement.h"
#include "game/enemies/ProjectileEnemy.h"
#include "game/enemies/StepTimer.h"
#include "game/enemies/TypeEnemies.h"
#include "game/ship/CharacterHealth.h"
#include "game/ship/CharacterMovement.h"
#include "game/ship/CharacterShooting.h"
#include "game/ship/projectile.h"
#include "game/ui/HealthBar.h"
#include "game/ui/SoundRandomizer.h"
#include "game/ui/TemplateResolver.h"
#include "game/ui/UIIslandMarker.h"

namespace game {
namespace {

constexpr int kMediumImpact = 5;

void Vibrate(engine::Scene& scene) {
  if (GameData* data = scene.FindObjectOfType<GameData>(true)) data->TurnOnVibration(kMediumImpact);
}

// Null without GameData or its canvas; callers then create no bar or marker.
engine::Transform* MainCanvas(engine::Scene& scene) {
  GameData* data = scene.FindObjectOfType<GameData>(true);
  engine::Canvas* canvas = data ? data->canvas.Get() : nullptr;
  return canvas ? &canvas->transform() : nullptr;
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
  v.Field("iconUI", iconUI);
  v.Field("HpBar", HpBar);
  v.Field("HealthBarPoint", HealthBarPoint);
  v.Field("blackMarkUI", blackMarkUI);
  v.Field("coinMoveCurve", coinMoveCurve);
  v.Field("Marker", Marker);
  v.Field("DeathFx", DeathFx);
}

// ---------------------------------------------------------------------------------- lifecycle

void Enemies::Awake() {
  currentHp = static_cast<float>(maxHealth);
}

void Enemies::OnEnable() {
  // The callbacks capture a bare this, so OnDisable has to drop both subscriptions before the
  // object can go away.
  dieSubscription_ = engine::Subscription(CharacterHealth::CharacterDie, [this] { StopFight(); });
  lighthouseSubscription_ =
      engine::Subscription(BuildingLighthouse::LighhouseUp, [this] { ActiveMarker(); });
}

void Enemies::Start() {
  // Creation waits for Start: the spawn point hands itself over right after instantiating us.
  if (TypeEnemies* spawn = typeEnemies.Get()) {
    // The path component sits on the spawn point, so the enemy sets its own speed there. Without
    // one, movement is not linked here and the later calls on it do nothing.
    if (Movement* path = spawn->GetComponent<Movement>()) {
      movement = path;
      path->speed = static_cast<float>(moveSpeed);
    }
  }
  CreateHealthBar();
  MarkerBoss();
  if (Movement* path = movement.Get()) path->SetEnabled(true);
  Init();
  sound_ = gameObject().GetComponentInChildren<SoundRandomizer>(true);
}

void Enemies::OnDisable() {
  dieSubscription_.Reset();
  lighthouseSubscription_.Reset();
  ResetData();
}

void Enemies::OnDestroy() {
  // A bar or marker the death did not take away (a scene unload, a developer reset) goes too.
  if (engine::GameObject* marker = marker_.Get()) scene().Destroy(*marker);
  // The marker goes in either case, but the bar only if the enemy is not dead.
  if (HealthBar* bar = bar_.Get(); bar && !dead_) scene().Destroy(bar->gameObject());
}

// Clears the state gathered during one life and leaves the tuning fields alone. Health goes to 0
// here and is filled from maxHealth again by Awake and CreateHealthBar.
void Enemies::ResetEnemyForReuse() {
  movement.Reset();
  typeEnemies.Reset();
  nonFigthTime = 0.0f;
  isAttak = false;
  timeBetweenRegen = 0.0f;
  currentHp = 0.0f;
  distanseFromIsland = 0.0f;
  distanseShowMarker = 0.0f;
  isEntered = false;
  shooting_.Reset();
  bar_.Reset();
  marker_.Reset();
  sound_.Reset();
  dieSubscription_.Reset();
  lighthouseSubscription_.Reset();
  dead_ = false;
}

// ---------------------------------------------------------------------------------- the ship

CharacterShooting* Enemies::character() {
  // The ship is kept once found and searched for again only when the reference gives nothing.
  // GameData's ship comes first; the scene search covers a missing GameData or an unset ship.
  if (CharacterShooting* live = shooting_.Get()) return live;
  engine::Scene& world = scene();
  if (GameData* data = world.FindObjectOfType<GameData>(true)) {
    if (engine::GameObject* ship = data->character.Get())
      shooting_ = ship->GetComponent<CharacterShooting>();
  }
  if (!shooting_) shooting_ = world.FindObjectOfType<CharacterShooting>(true);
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

// Without a ship the range is 0, and as no distance is below 0, FightingStep then never attacks.
float Enemies::SailingRange() {
  const CharacterMovement* ship = characterMovement();
  return ship ? ship->maxDistaceFromIsland : 0.0f;
}

float Enemies::StepTime() const {
  return runtime().Clock().FixedDeltaTime();
}

// Returns true when the line to the ship is clear of kBarrierLayer, the opposite of what the name
// suggests, and also when there is no ship. FightingStep goes on only when it is true.
bool Enemies::isBarrier() {
  CharacterShooting* ship = character();
  if (!ship) return true;
  engine::RaycastHit hit;
  return !runtime().Service<engine::PhysicsWorld>().Linecast(
      transform().Position(), ship->transform().Position(), hit, 1 << kBarrierLayer);
}

// ---------------------------------------------------------------------------------- bar and marker

HealthBar* Enemies::Bar() const {
  return bar_.Get();
}

void Enemies::CreateHealthBar() {
  // Refilled before the early returns, so an enemy without a bar still starts at full health. It
  // will not regenerate, though, because Regeneration needs a bar.
  currentHp = static_cast<float>(maxHealth);
  const engine::Template* tmpl = TemplateResolver::Resolve(HpBar);
  engine::Transform* canvas = MainCanvas(scene());
  if (!tmpl || !canvas) return;
  engine::GameObject* copy = scene().Instantiate(*tmpl, canvas);
  HealthBar* bar = copy ? copy->GetComponent<HealthBar>() : nullptr;
  if (!bar) {
    // A copy without a HealthBar is of no use and would otherwise stay on the canvas.
    if (copy) scene().Destroy(*copy);
    return;
  }
  bar_ = bar;
  copy->SetActive(true);
  bar->SetTeamColor(1);
  // Level and full health are set first so that they are in place when Init runs.
  bar->level = level;
  bar->Health = maxHealth;
  bar->Init();
  engine::GameObject* point = HealthBarPoint.Get();
  bar->Anchor(point ? point : &gameObject());
  TypeEnemies* spawn = typeEnemies.Get();
  if (!spawn) {
    bar->SetLoot(0, 0, 0);
    return;
  }
  float coinMultiplier = 1.0f;
  if (GameData* data = scene().FindObjectOfType<GameData>(true))
    coinMultiplier = data->CoinMultiplier();
  // Only the coins are scaled: 33 coins at a multiplier of 1.25 give 41.25, shown as 41. Barrels
  // and black marks are passed on unchanged.
  bar->SetLoot(
      engine::Mathf::RoundToInt(coinMultiplier * static_cast<float>(spawn->GetCoinsActualCount())),
      spawn->Barrels, spawn->BlackMark);
  if (spawn->nameEnemy.empty()) {
    bar->SetName("");
    return;
  }
  std::string name = spawn->GetActualNameEnemy();
  if (spawn->isBold) name = "<b>" + name + "</b>";
  bar->SetName(name);
  if (bar->nameEnemy) bar->nameEnemy->color = spawn->colorName;
}

void Enemies::MarkerBoss() {
  TypeEnemies* spawn = typeEnemies.Get();
  if (!spawn || !spawn->isBoss) return;
  const engine::Template* tmpl = TemplateResolver::Resolve(Marker);
  engine::Transform* canvas = MainCanvas(scene());
  if (!tmpl || !canvas) return;
  engine::GameObject* copy = scene().Instantiate(*tmpl, canvas);
  if (!copy) return;
  // Must be stored before ActiveMarker, which finds the marker through this field.
  marker_ = copy;
  if (UIIslandMarker* pin = copy->GetComponentInChildren<UIIslandMarker>(true))
    pin->WorldPoint = &gameObject();
  ActiveMarker();
}

// Distance is measured from the world origin, at the moment of the call: once at creation and
// after each lighthouse level. With a range of 300, a boss at (180, 0, 240) is exactly 300 away
// and its marker is shown.
void Enemies::ActiveMarker() {
  distanseFromIsland = transform().Position().Magnitude();
  distanseShowMarker = SailingRange();
  engine::GameObject* marker = marker_.Get();
  if (!marker) return;
  const TypeEnemies* spawn = typeEnemies.Get();
  marker->SetActive(spawn && spawn->isBoss && distanseShowMarker >= distanseFromIsland);
}

// ---------------------------------------------------------------------------------- regeneration

void Enemies::FixedUpdate() {
  Regeneration();
}

void Enemies::Regeneration() {
  HealthBar* bar = bar_.Get();
  if (!bar || dead_ || (isEntered && isAttak)) return;
  const float dt = StepTime();
  // This timer counts seconds and nonFigthTime counts milliseconds. Both run on at full health, so
  // the first gain can come as soon as the wait after a fight is over.
  timeBetweenRegen += dt;
  nonFigthTime += 1000.0f * dt;
  if (currentHp < static_cast<float>(maxHealth) && StepTimer::Reached(timeBetweenRegen, 1.0f) &&
      nonFigthTime > regenAfterFightMs) {
    // Integer percent: a small enemy may regain nothing per tick.
    const int amount = (maxHealth * regenPercent) / 100;
    // At 3 percent, 250 health gives 750 / 100 = 7 a tick, while 30 health gives 90 / 100 = 0 and
    // no text is shown.
    currentHp += static_cast<float>(amount);
    bar->SetHp(currentHp);
    if (amount != 0) bar->ShowRegenText(static_cast<float>(amount));
    timeBetweenRegen = 0.0f;
  }
}

// ---------------------------------------------------------------------------------- contact

void Enemies::OnTriggerEnter(engine::Collider& other) {
  // A dead enemy neither joins the ship's list nor uses up a cannonball.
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
      // A ball whose shooter is gone does no damage, but it is still used up.
      if (CharacterShooting* shooter = ball->Character.Get()) {
        const ShotHit hit = shooter->CalculateHit(typeEnemy);
        TakeDamage(hit.damage, hit.isCritical, hit.critValue);
      }
    }
    // Runs for a spent ball too, so every ball that touches a living enemy ends here.
    ball->Explode();
    scene().Destroy(object);
  }
}

void Enemies::OnTriggerStay(engine::Collider& other) {
  // A ship that sinks beside us with an empty hold comes back home without leaving our volume,
  // so no new contact tells its guns about us: rejoin their list, or it could not answer fire.
  if (!dead_ && !isEntered) {
    if (CharacterShooting* gunnery = other.gameObject().GetComponent<CharacterShooting>()) {
      const CharacterHealth* health = characterHealh();
      // While the ship is still sinking nothing is registered; a later stay tries again.
      if (!health || !health->IsSinking()) {
        isEntered = true;
        gunnery->AddEnemyInRange(*this);
      }
    }
  }
  // Runs in the same call that rejoined the list, and does its own check for death.
  FightingStep(other);
}

void Enemies::FightingStep(engine::Collider& other) {
  if (dead_ || !other.gameObject().GetComponent<CharacterShooting>()) return;
  if (!isBarrier()) return;
  // Enemies at or beyond the ship's sailing range from the origin do not fight, even in contact.
  // These early returns leave isAttak as it was.
  if (transform().Position().Magnitude() >= SailingRange()) return;
  Attak();
  isAttak = true;
  TurnTowardShip(StepTime());
  if (typeEnemy == EnemyType::EnemyShip) {
    AttackMobileEnemy();
    FastWarshipLogic();
  }
  // Restarts the wait before regeneration, so it counts from the last fighting step.
  nonFigthTime = 0.0f;
  // Reads isAttak, so it must come after the flag is set above; that is what halts the path.
  MovementReactionToShooting();
}

void Enemies::TurnTowardShip(float deltaTime) {
  CharacterShooting* ship = character();
  if (!ship) return;
  engine::Vector3 toShip = ship->transform().Position() - transform().Position();
  toShip.y = 0.0f;  // headings stay in the sea plane
  // With the ship straight above or below there is no heading to turn to.
  if (toShip.SqrMagnitude() == 0.0f) return;
  engine::Quaternion wanted = engine::Quaternion::LookRotation(toShip);
  // A further quarter turn about the up axis sets this type's forward axis at right angles to the
  // line to the ship.
  if (typeEnemy == EnemyType::EnemyShip)
    wanted = engine::Quaternion::AngleAxis(-90.0f, engine::Vector3::Up()) * wanted;
  const int k = turnSpeed / 1000;  // whole turns per second: below 1000 does not turn
  // A turnSpeed of 3500 gives k = 3, and a step of 0.02 s gives a blend of 0.06. Each step covers
  // that share of the remaining turn, so it slows down towards the end.
  transform().SetRotation(
      engine::Quaternion::Lerp(transform().Rotation(), wanted, deltaTime * static_cast<float>(k)));
}

void Enemies::OnTriggerExit(engine::Collider& other) {
  CharacterShooting* gunnery = other.gameObject().GetComponent<CharacterShooting>();
  if (!gunnery) return;
  // There is no check for death here, so a dead enemy is also taken off the ship's list.
  gunnery->RemoveEnemyInRange(*this);
  isEntered = false;
  isAttak = false;
  MovementReactionToShooting();
}

void Enemies::StopFight() {
  // Clearing isEntered is what lets OnTriggerStay register the enemy again if the ship is still in
  // contact once it has stopped sinking.
  isEntered = false;
  isAttak = false;
  MovementReactionToShooting();
}

void Enemies::MovementReactionToShooting() {
  // The path runs exactly when the enemy is not attacking, so call this after each change of
  // isAttak.
  if (Movement* path = movement.Get()) path->SetEnabled(!isAttak);
}

// ---------------------------------------------------------------------------------- hits

void Enemies::TakeDamage(int amount, bool withCrit, float critValue) {
  // Keeps a dead enemy from dying and raising OnEnemyDie a second time.
  if (dead_) return;
  Vibrate(scene());
  currentHp -= static_cast<float>(amount);
  if (HealthBar* bar = bar_.Get()) {
    bar->UpdateHp(static_cast<float>(amount), withCrit, critValue);
    bar->SetHp(currentHp);
  }
  // Comes before the health test, so it also runs on the hit that kills.
  MoveFleeingEnemy();
  if (currentHp <= 0.0f) {
    Die();
    // Raised after Die, so listeners find the enemy as Die left it.
    OnEnemyDie.Raise(*this);
  }
}

engine::GameObject* Enemies::FireProjectile(engine::TemplateRef& tmpl, engine::GameObject* spawn,
                                            int projectileDamage) {
  const engine::Template* shot = TemplateResolver::Resolve(tmpl);
  if (!shot) return nullptr;
  // Without a spawn object the shot starts at the enemy's own position.
  const engine::Vector3 at = spawn ? spawn->transform().Position() : transform().Position();
  engine::GameObject* ball = scene().Instantiate(*shot, at, engine::Quaternion::Identity());
  if (!ball) return nullptr;
  // A projectile without this component is still returned, but carries no damage, type or level
  // from here.
  if (ProjectileEnemy* flight = ball->GetComponent<ProjectileEnemy>()) {
    flight->damage = projectileDamage;
    flight->Type = typeEnemy;
    flight->EnemyLevel = level;
  }
  return ball;
}

// The timer belongs to the caller and counts seconds, while the period is in milliseconds: 1500
// means a shot every 1.5 s. True means the period ran out, even if no projectile could be created.
bool Enemies::FireOnTimer(float& shootTimer, float deltaTime, float periodMs,
                          engine::TemplateRef& tmpl, engine::GameObject* spawn,
                          int projectileDamage) {
  shootTimer += deltaTime;
  if (!StepTimer::Reached(shootTimer, periodMs / 1000.0f)) return false;
  FireProjectile(tmpl, spawn, projectileDamage);
  // Time beyond the period is dropped, not carried over, so a long step fires one shot and not
  // several.
  shootTimer = 0.0f;
  return true;
}

}  // namespace game
