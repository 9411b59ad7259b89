#pragma once
// Enemies: the giant reptile. While it fights it fires arcing cannonballs like a warship and,
// every timeBetweenActivateLaserMs, a laser beam (LaserEffect) whose burning end
// (LaserDamageObject) starts on the ship and chases it, burning the hull while it touches. One beam
// at a time; a beam ends when its end is dragged farther than the beam's reach (rayCollider's
// radius, laserRange) from the mouth, or after timeDurationLaserMs. When the ship sails out of its
// fight, a ready reptile fires one parting beam at once. A dying reptile ends every live beam.
//
// Ready (needSpawnRay) -> beam live -> ready again when the beam ends; laserTimer restarts with
// each beam.

#include "engine/content/FieldVisitor.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/enemies/Enemies.h"

namespace engine {
class SphereCollider;
}

namespace game {

class LaserEffect;

class Godzilla : public Enemies {
 public:
  // ======================= tuning =======================
  /// The beam template (a LaserEffect).
  engine::TemplateRef laserEffect;
  /// The sphere whose radius is the beam's reach (set to laserRange on enable). It only measures:
  /// the template keeps it switched off, or the ship would take it for the reptile's body.
  engine::Ref<engine::SphereCollider> rayCollider;
  /// The beam's origin (the mouth; the reptile itself when not set).
  engine::Ref<engine::GameObject> laserSpawnPoin;
  /// Cannonballs: milliseconds between shots, the template and where they leave.
  float timeBetweenShotsMs = 3000.0f;
  int speedProjectile = 0;
  engine::TemplateRef projectile;
  engine::Ref<engine::GameObject> projectileSpawn;
  /// The beam's reach, the burning end's scale and speed (units per second).
  float laserRange = 60.0f;
  float damageRange = 1.0f;
  float raySpeed = 10.0f;
  /// The burning end hurts on first touch too.
  bool isFirstFrameDamage = true;
  /// Damage of one burn, milliseconds between burns and a beam's longest life.
  int rayDamage = 0;
  float timeBetweenDamageMs = 500.0f;
  float timeDurationLaserMs = 4000.0f;
  /// Milliseconds of fighting between beams.
  float timeBetweenActivateLaserMs = 5000.0f;

  // ======================= run-time state =======================
  /// No beam is live.
  bool needSpawnRay = true;
  /// Seconds of fighting since the last beam.
  float laserTimer = 0.0f;
  float shootTimer = 0.0f;

  /// Raised when a reptile dies: every live beam ends.
  static inline engine::Event<> godzillaDie;

  // ======================= operations =======================
  float TimeBetweenDamageMs() const { return timeBetweenDamageMs; }
  float TimeDurationLaserMs() const { return timeDurationLaserMs; }
  float DamageRange() const { return damageRange; }
  int RayDamage() const { return rayDamage; }
  bool IsFirstFrameDamage() const { return isFirstFrameDamage; }
  /// The beam's reach: rayCollider's radius, laserRange without one.
  float CheckRayRadius() const;
  /// Fires a beam at the ship; nullptr without a ship or a template.
  LaserEffect* SpawnLaserRay();
  /// The live beam, if any.
  LaserEffect* LiveBeam() const;

  /// The base death, every live beam ends, and the reptile sinks.
  void Die() override;
  /// Cannonballs on their timer.
  void Attak() override;
  /// The base fighting step, then a beam once the timer allows and none is live.
  void FightingStep(engine::Collider& other) override;

  void Fields(engine::FieldVisitor& v) override;
  /// Back to a new reptile: ready to fire, both timers from zero, no beam.
  void ResetForReuse();
  void OnEnable() override;
  /// The ship's guns leave: the fight ends, and from inside the sailing range a ready reptile
  /// fires its parting beam.
  void OnTriggerExit(engine::Collider& other) override;

 private:
  engine::Ref<LaserEffect> beam_;
};

}  // namespace game
