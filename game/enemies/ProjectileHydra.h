#pragma once
// Enemies: the hydra's poison ball. It flies like any enemy cannonball and hits the hull for its
// impact damage; then the poison:
//  - the ship is already poisoned: the ball and its effect go at once, the running poison is
//    unchanged;
//  - the hydra's poisons stack: ball and effect stick to the hull and run on their own clock;
//  - otherwise: they stick to the hull and the ship is marked poisoned (CharacterHealth.isPoison).
// A stuck ball hurts the ship every timerBetweenDamage for timerDuration, then goes.
//
// The poison mark belongs to the ball that set it: when that ball goes, by its time running out
// or because the ship sank and every enemy projectile was cleared, the mark goes with it, so a
// sunk ship is not left poisoned with no poison on board.

#include "engine/content/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "game/enemies/ProjectileEnemy.h"

namespace game {

class CharacterHealth;
class Hydra;

class ProjectileHydra : public ProjectileEnemy {
 public:
  /// The live poison effect (the plain hit effect when not set).
  engine::TemplateRef poisonEffect;
  /// Damage of one poison tick, milliseconds between ticks and of the whole poison.
  int damagePoison = 0;
  float timerDuration = 0.0f;
  float timerBetweenDamage = 0.0f;
  /// The hydra that spat it.
  engine::Ref<Hydra> hydra;
  /// Seconds the poison has run, and since its last tick.
  float currentTimeDuration = 0.0f;
  float currentTimeBetweenDamage = 0.0f;

  /// True while stuck to the hull, poisoning.
  bool IsPoisoning() const;
  /// Ends this ball's poison: the mark it set goes, ball and effect are removed.
  void StopPoison();
  /// One physics step of the stuck poison.
  void PoisonAttack(float deltaTime);

  void OnEnter(engine::Collider& other) override;
  void Fields(engine::FieldVisitor& v) override;
  void FixedUpdate() override;
  void OnDisable() override;

 private:
  void ReleaseMark();

  engine::Ref<CharacterHealth> health_;
  bool ownsMark_ = false;
  bool stopped_ = false;
};

}  // namespace game
