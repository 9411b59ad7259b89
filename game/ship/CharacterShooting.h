#pragma once
// Player ship: gunnery. The player never fires by hand: enemies add themselves to
// enemiesInRange as they enter the firing sphere (a trigger on this object), the gunnery picks
// the earliest entrant that it can see and that lies inside the sailing range, swings its
// broadside toward it and fires volleys on a cooldown while the player is not steering (while
// steering, the side boxes, BoardDetectoin, fire at enemies alongside). The hit rule that
// enemies apply to each cannonball lives here too.
//
// Sections: values pushed in by other parts | run-time state | operations | hit rule.

#include <memory>
#include <string>
#include <vector>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/enemies/EnemyType.h"
#include "game/ship/MovementJoystick.h"
#include "game/ship/ShotHit.h"

namespace engine {
class Collider;
class GameObject;
class Random;
class SphereCollider;
}  // namespace engine

namespace game {

class CharacterHealth;
class CharacterMovement;
class Enemies;
struct ShipSpecialStats;

class CharacterShooting : public engine::Component {
 public:
  // ======================= values pushed in by other parts =======================
  /// Academy critical-value buff; handed to the enemy's health bar with each hit.
  float CritValue = 1.0f;
  /// Academy critical-chance buff, a fraction of 1.
  float CritChance = 0.0f;
  /// Crew critical-chance bonus, percent.
  float addedCritChance = 0.0f;
  /// Percent threshold of a soft-spot critical (nothing writes it, so it stays 0).
  int softSpotChance = 0;
  /// Crew turning bonus, percent.
  int addedTurnSpeed = 0;
  /// Crew chance, percent, of one extra cannonball per volley.
  float extraCannonChance = 0.0f;
  /// Damage of one ball from the damage level plus the damage bonus (the shipyard writes it).
  int damage = 0;
  /// Crew damage bonus.
  int addedDamage = 0;
  /// Crew cooldown reduction, percent.
  float shootCooldown = 0.0f;
  /// Crew bonuses, percent, against the three sea monsters.
  int addedKrakenDamagePercent = 0;
  int addedHydraDamagePercent = 0;
  int addedGodzillaDamagePercent = 0;

  // ======================= scene settings =======================
  /// The cannonball (a projectile) every shot copies, and the muzzle effect at its port.
  engine::TemplateRef _projectile;
  engine::TemplateRef _shotFx;
  /// The gun ports; the shipyard activates the first N (N = the guns value).
  std::vector<engine::Ref<engine::GameObject>> projectileSpawn;
  /// Extra firing radius.
  float addedRange = 0.0f;
  /// The range ring shown while there is a target; its first child is scaled to the radius.
  engine::Ref<engine::GameObject> rangeFx;
  /// Seconds between the two halves of a volley.
  float timeBetweenSecondShot = 1.0f;
  /// Name of the tuning table (assets/tables/<name>.json).
  std::string shipSpecialStats = "ship_special_stats";

  // ======================= run-time state =======================
  /// Enemies inside the firing range, in the order they entered (enemies add and remove
  /// themselves).
  std::vector<engine::Ref<Enemies>> enemiesInRange;
  /// Seconds counted toward the next volley.
  float shootTimer = 0.0f;
  /// The current target, or none.
  engine::Ref<Enemies> TargetEnemy;
  /// Present the broadside (a quarter turn) rather than the bow to the target.
  bool isNeedTurnSide = true;

  // ======================= operations =======================
  /// damage + addedDamage.
  int GetCharacterDamage() const { return damage + addedDamage; }
  /// Milliseconds between volleys: a - trunc((shootCooldown / 100 + 1) * a - a), a = attackSpeed.
  float GetShootCooldown() const;
  /// Advances the volley timer by this frame and fires when it has run out.
  void Shot();
  /// As Shot(), advancing by `deltaTime` (the side boxes fire from the physics step).
  void Shot(float deltaTime);
  /// Swings toward the target for one frame.
  void TurnToEnemy();
  /// True when the line from the ship to its target is clear (or there is no target); false,
  /// and the target dropped, when the barrier layer blocks it.
  bool isBarrier();
  /// The first entrant that still exists, sees the ship and lies inside the sailing range.
  Enemies* chooseTarget();
  /// Drops the target.
  void ResetTarget() { TargetEnemy.Reset(); }
  /// Sizes the firing sphere to range + addedRange and the ring to match.
  void UpdateRadius();
  /// range + addedRange.
  float FiringRadius() const;
  /// Enemies call these as they enter and leave the firing sphere (no duplicates).
  void AddEnemyInRange(Enemies& enemy);
  void RemoveEnemyInRange(Enemies& enemy);

  // ======================= hit rule =======================
  /// The damage of one ball against `type`, drawing the critical roll from GameData's shared
  /// generator and the soft-spot roll from the engine's.
  ShotHit CalculateHit(EnemyType type) const;
  /// The hit rule for a critical roll `a` (0..99); a critical hit draws its soft-spot roll
  /// (0..100) from `softSpotRandom`.
  ShotHit CalculateHit(EnemyType type, int a, engine::Random& softSpotRandom) const;

  const ShipSpecialStats* SpecialStats() const { return specialStats_.get(); }
  MovementJoystick& Joystick() { return joystick_; }

  /// Seconds before the extra ball follows a volley.
  static constexpr float kExtraBallDelay = 0.3f;
  /// Game seconds a muzzle effect stays before it is removed.
  static constexpr float kEffectLifetime = 1.0f;
  /// Gun ports of the first half of a volley.
  static constexpr size_t kFirstHalfPorts = 3;

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void Update() override;
  void OnTriggerStay(engine::Collider& other) override;
  void OnTriggerExit(engine::Collider& other) override;

 private:
  engine::Routine Volley();
  engine::Routine ExtraBall();
  void FireFrom(engine::GameObject& port);
  const engine::Template* Resolve(engine::TemplateRef& ref);

  MovementJoystick joystick_;
  std::shared_ptr<const ShipSpecialStats> specialStats_;
  engine::Ref<CharacterHealth> health_;
  engine::Ref<CharacterMovement> movement_;
  engine::Ref<engine::SphereCollider> sphere_;
};

}  // namespace game
