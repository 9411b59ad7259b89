#pragma once
// Enemies: every enemy at sea (warships, sharks, the sea monsters) shares this behaviour: health
// with a floating bar, slow regeneration out of combat, taking the player's cannonballs through
// the ship's hit rule, turning toward the ship while fighting, and dying with its rewards
// (barrels and coins dropped in the water, black marks flown into the wallet) and a report to
// the missions. Each enemy is created by a spawn point (TypeEnemies), which brings it back after
// its waiting time.
//
// Volumes: the enemy's trigger collider on its object meets the ship's firing sphere (the object
// carrying CharacterShooting) and the player's cannonballs (projectile).
//
// Sections: tuning | presentation | run-time state | overridable steps (in slot order) |
// operations | lifecycle.

#include <memory>
#include <string>

#include "engine/anim/AnimationCurve.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/enemies/EnemyType.h"

namespace engine {
class Collider;
class GameObject;
}  // namespace engine

namespace game {

class CharacterHealth;
class CharacterMovement;
class CharacterShooting;
class HealthBar;
class Movement;
class SoundRandomizer;
class TypeEnemies;

class Enemies : public engine::Component {
 public:
  // ======================= tuning =======================
  EnemyType typeEnemy = EnemyType::EnemyShip;
  /// Enemy level: shown on the bar, used by missions and the player's death report.
  int level = 1;
  /// Damage of this enemy's attacks.
  int damage = 0;
  /// Path speed handed to the spawn point's path follower.
  int moveSpeed = 0;
  /// Full health.
  int maxHealth = 0;
  /// Turning toward the player, in thousandths (below 1000 does not turn).
  int turnSpeed = 1;
  /// Turning speed of kinds that steer to points.
  int turnSpeedToMovePoint = 4000;
  /// Quiet time before regeneration, milliseconds, and health per tick, percent of maxHealth.
  float regenAfterFightMs = 10000.0f;
  int regenPercent = 5;

  // ======================= presentation =======================
  /// The enemy's picture for the skip-timer panel (a sprite name).
  std::string iconUI;
  /// Template of the floating bar (a HealthBar), copied under the main canvas on creation.
  engine::TemplateRef HpBar;
  /// Where the bar floats (the enemy itself when not set).
  engine::Ref<engine::GameObject> HealthBarPoint;
  /// The black-mark icon that flies to the top panel, and the flight's progress curve.
  engine::TemplateRef blackMarkUI;
  engine::AnimationCurve coinMoveCurve;
  /// Template of the off-screen boss marker (a UIIslandMarker).
  engine::TemplateRef Marker;
  /// Explosion at death.
  engine::TemplateRef DeathFx;

  // ======================= run-time state =======================
  /// The spawn point's path follower, when it has one.
  engine::Ref<Movement> movement;
  /// The spawn point that created this enemy.
  engine::Ref<TypeEnemies> typeEnemies;
  /// Milliseconds since the last fighting contact.
  float nonFigthTime = 0.0f;
  /// Fighting the player now.
  bool isAttak = false;
  /// Seconds since the last regeneration tick.
  float timeBetweenRegen = 0.0f;
  /// Current health.
  float currentHp = 0.0f;
  /// Last distance from the island and sailing range used for the boss marker.
  float distanseFromIsland = 0.0f;
  float distanseShowMarker = 0.0f;
  /// Inside the player's firing range.
  bool isEntered = false;

  /// Raised after every death with the dying enemy.
  static inline engine::Event<Enemies&> OnEnemyDie;

  // ======================= overridable steps, in slot order =======================
  /// Kind set-up at creation, after the bar and the marker.
  virtual void Init() {}
  /// Called by every hit (the fleeing warship runs).
  virtual void MoveFleeingEnemy() {}
  /// The base death: effect, "kill" report, the ship stops fighting it, the collider goes off,
  /// the object goes 2 s later and its bar after 0.5 s, the rewards, the spawn point's timer.
  virtual void Die();
  /// The fighting step, each physics step while `other` stays inside the enemy's trigger: only
  /// against the ship's gunnery volume with a clear line and strictly inside the sailing range.
  virtual void FightingStep(engine::Collider& other);
  virtual void Attak() {}
  virtual void AttackMobileEnemy() {}
  virtual void FastWarshipLogic() {}
  /// Called when the enemy is disabled.
  virtual void ResetData() {}
  /// Copies the boss marker when the spawn point is a boss's and a marker template exists.
  virtual void MarkerBoss();
  /// The base stops the path follower while fighting and lets it go otherwise.
  virtual void MovementReactionToShooting();

  // ======================= operations =======================
  /// A hit: haptics, health down, the bar shows it, MoveFleeingEnemy(), and at 0 or less Die()
  /// then OnEnemyDie. Hits after death are ignored.
  void TakeDamage(int damage, bool withCrit, float critValue);
  /// True when no collider on the barrier layer (13) lies between the enemy and the ship.
  bool isBarrier();
  /// The ship sank: stop fighting (the gunnery's list is emptied by the ship).
  void StopFight();
  /// Shows the boss marker exactly when the sailing range reaches the enemy (bosses only).
  void ActiveMarker();
  /// One physics step of regeneration out of combat (FixedUpdate calls it).
  void Regeneration();
  /// Credits the spawn point's black marks and flies one icon per mark to the top panel.
  void TakeBlackMark();
  /// True once the enemy has died.
  bool IsDead() const { return dead_; }
  /// The picture for the skip-timer panel.
  const std::string& IconUI() const { return iconUI; }
  /// The copied bar (none before creation, without a template, or once removed).
  HealthBar* Bar() const;
  /// The copied boss marker, if any.
  engine::GameObject* BossMarker() const { return marker_.Get(); }

  /// The ship's parts (GameData.character, else the scene's ship); nullptr without a ship.
  CharacterHealth* characterHealh();
  CharacterMovement* characterMovement();
  CharacterShooting* character();
  /// The ship's sailing range (0 without a ship).
  float SailingRange();
  /// Seconds of the last fighting step (the physics step).
  float StepTime() const;

  /// The barrier layer: the island and other solid scenery block the line of fire.
  static constexpr int kBarrierLayer = 13;
  /// Seconds from death until the object is removed, and until its bar is.
  static constexpr float kRemoveAfterDeath = 2.0f;
  static constexpr float kRemoveBarAfterDeath = 0.5f;
  /// Depth the sea monsters sink to (ships and sharks stop at -10).
  static constexpr float kMonsterSinkDepth = -30.0f;
  /// Bounds of one black-mark icon's flight, seconds, and of its control point's offset, pixels.
  static constexpr float kFlightMin = 0.7f;
  static constexpr float kFlightMax = 1.3f;
  static constexpr int kPivotMin = 300;
  static constexpr int kPivotMax = 400;

  // ======================= lifecycle =======================
  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void FixedUpdate() override;
  void OnDisable() override;
  void OnDestroy() override;
  void OnTriggerEnter(engine::Collider& other) override;
  /// Runs the fighting step (first rejoining the guns' list of a ship that came back without
  /// leaving the volume).
  void OnTriggerStay(engine::Collider& other) final;
  void OnTriggerExit(engine::Collider& other) override;

 protected:
  /// Puts the shared run-time state back to a new enemy's, for kinds that opt in to reuse (each
  /// declares its own ResetForReuse calling this). Subscriptions and routines already ended
  /// with OnDisable.
  void ResetEnemyForReuse();
  /// Turns toward the ship by one step (broadside for EnemyShip, facing for other kinds).
  void TurnTowardShip(float deltaTime);
  /// Fires `tmpl` from `spawn` (the enemy itself when none) with this enemy's kind and level.
  engine::GameObject* FireProjectile(engine::TemplateRef& tmpl, engine::GameObject* spawn,
                                     int projectileDamage);
  /// Firing on a timer: adds `deltaTime` to `shootTimer`; once it reaches `periodMs` / 1000
  /// fires `tmpl` from `spawn` with `projectileDamage` and restarts the timer. True on a shot.
  bool FireOnTimer(float& shootTimer, float deltaTime, float periodMs, engine::TemplateRef& tmpl,
                   engine::GameObject* spawn, int projectileDamage);
  /// The sinking: down to y `depth` while rolling, over 2 s (ships and sharks -10, monsters go
  /// deeper).
  void PlaySinking(float depth = -10.0f);

 private:
  void CreateHealthBar();
  void DropRewards();

  engine::Ref<CharacterShooting> shooting_;
  engine::Ref<HealthBar> bar_;
  engine::Ref<engine::GameObject> marker_;
  engine::Ref<SoundRandomizer> sound_;
  engine::Subscription dieSubscription_;
  engine::Subscription lighthouseSubscription_;
  bool dead_ = false;
};

}  // namespace game
