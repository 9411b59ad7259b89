#pragma once
// Enemies: the behaviour every enemy kind shares. MINIMAL for now: what the player's gunnery and
// the hit rule need (health, kind, level, entering and leaving the firing range, the fighting
// step, taking cannonballs, dying). The combat work extends this file in place: health bars,
// regeneration, boss markers, rewards and the spawn point (TypeEnemies) come with it.
//
// Volumes: the enemy's trigger collider on its object meets the ship's firing sphere (the object
// carrying CharacterShooting) and the player's cannonballs (projectile).

#include "engine/content/FieldVisitor.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/enemies/EnemyType.h"

namespace engine {
class Collider;
}

namespace game {

class CharacterHealth;
class CharacterMovement;
class CharacterShooting;

class Enemies : public engine::Component {
 public:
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
  /// Milliseconds since the last fighting contact.
  float nonFigthTime = 0.0f;
  /// Fighting the player now.
  bool isAttak = false;
  /// Seconds since the last regeneration tick.
  float timeBetweenRegen = 0.0f;
  /// Current health.
  float currentHp = 0.0f;
  /// Inside the player's firing range.
  bool isEntered = false;
  /// Explosion at death.
  engine::TemplateRef DeathFx;

  /// Raised after every death with the dying enemy.
  static inline engine::Event<Enemies&> OnEnemyDie;

  // --- overridable steps, in slot order ---
  virtual void Init() {}
  virtual void MoveFleeingEnemy() {}
  /// The base death: effect, "kill" report, the ship stops fighting it, the collider goes off,
  /// the object goes 2 s later.
  virtual void Die();
  /// The fighting step, each physics step while another volume stays inside the enemy's
  /// trigger: only against the ship's gunnery volume with a clear line and inside the range.
  void OnTriggerStay(engine::Collider& other) override;
  virtual void Attak() {}
  virtual void AttackMobileEnemy() {}
  virtual void FastWarshipLogic() {}
  virtual void ResetData() {}
  virtual void MarkerBoss() {}
  /// The base stops the path follower while fighting.
  /// SEAM: the path follower (Movement) comes with the enemy ships.
  virtual void MovementReactionToShooting() {}

  /// A hit: health down, and at 0 or less Die() then OnEnemyDie. Hits after death are ignored.
  void TakeDamage(int damage, bool withCrit, float critValue);
  /// True when no collider on the barrier layer (13) lies between the enemy and the ship.
  bool isBarrier();
  /// The ship sank: stop fighting (the list of the gunnery is emptied by the ship).
  void StopFight();
  /// True once the enemy has died.
  bool IsDead() const { return dead_; }

  /// The ship's parts (GameData.character, else the scene's ship); nullptr without a ship.
  CharacterHealth* characterHealh();
  CharacterMovement* characterMovement();
  CharacterShooting* character();

  /// The barrier layer: the island and other solid scenery block the line of fire.
  static constexpr int kBarrierLayer = 13;
  /// Seconds from death until the object is removed.
  static constexpr float kRemoveAfterDeath = 2.0f;

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnTriggerEnter(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  void TurnTowardShip(float deltaTime);

  engine::Ref<CharacterShooting> shooting_;
  engine::Subscription dieSubscription_;
  bool dead_ = false;
};

}  // namespace game
