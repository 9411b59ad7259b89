#pragma once
// Enemies: the hydra. While the ship is in its reach it spits poison balls (ProjectileHydra)
// that keep hurting the hull for a while, and every cooldownUlt it charges: it runs at where
// the ship stood, corrects its aim once half-way, and a heavy blow lands if its charge zone
// (HydraUlt) touches the hull. A charge runs to its end (time-out, arrival or the blow) even if
// the ship leaves. It sinks deeper than ships when it dies.
//
// None (spitting, counting its cooldown) -> Ult/Start -> Ult/Move -> Ult/Finish -> None.

#include "engine/content/FieldVisitor.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/enemies/Enemies.h"
#include "game/enemies/HydraState.h"

namespace engine {
class Animator;
}

namespace game {

class HydraUlt;

class Hydra : public Enemies {
 public:
  // ======================= tuning =======================
  /// The animation controller (its "Ult" flag is up while charging).
  engine::Ref<engine::Animator> anim;
  /// Milliseconds between poison balls.
  float timeBetweenShotsMs = 3000.0f;
  /// Kept from the tuning sheets; no rule reads it.
  int speedProjectile = 0;
  /// The poison ball (a ProjectileHydra) and where it leaves the hydra.
  engine::TemplateRef projectile;
  engine::Ref<engine::GameObject> projectileSpawn;
  /// Poisons from several balls may run side by side.
  bool isStackable = false;
  /// Damage of one poison tick, milliseconds between ticks, and the poison's length.
  int poisonDamage = 0;
  float timeBetweenDamageMs = 1000.0f;
  float timeDurationPoison = 3000.0f;
  /// The charge zone template (a HydraUlt).
  engine::TemplateRef hydraUltZone;
  /// The heavy blow, milliseconds between charges and a charge's longest run.
  int damageUlt = 0;
  float cooldownUlt = 8000.0f;
  float timeUltDuration = 2500.0f;
  /// Charge speed, units per second, and the charge zone's uniform scale.
  float speed = 20.0f;
  float radiusDamage = 1.0f;

  // ======================= run-time state =======================
  /// Raised by the charge zone when it touches the hull.
  engine::Event<> onUtlFinished;
  /// The live charge zone.
  engine::Ref<HydraUlt> hydraUlt;
  float shootTimer = 0.0f;
  /// Seconds counted toward the next charge, and seconds of the running charge.
  float currentUltCooldownTimer = 0.0f;
  float currentUltDurationTimer = 0.0f;
  StateHydra stateHydra = StateHydra::None;
  UltHydra ultHydra = UltHydra::Start;
  /// Where the charge runs.
  engine::Vector3 point1;
  /// Distance to the ship when the charge began.
  float turnPoint = 0.0f;
  /// The one mid-charge correction is spent.
  bool isTurned = false;

  // ======================= operations =======================
  void StartUlt();
  void MoveUlt(float deltaTime);
  void FinishUlt();
  /// Spitting and counting the cooldown (only while not charging).
  void AttakHydra(float deltaTime);
  /// Creates the charge zone around the hydra.
  void SpawnUlt();
  /// The zone touched the hull: the heavy blow, and the charge ends.
  void ChangeStateToFinish();

  void Init() override;
  /// The base death, then the charge is dropped and the hydra sinks.
  void Die() override;
  void ResetData() override;

  void Fields(engine::FieldVisitor& v) override;
  /// Back to a new hydra: spitting, no charge under way, no zone, no listener.
  void ResetForReuse();
  void Update() override;

 private:
  void SetUltFlag(bool on);
  void RemoveZone();

  engine::EventToken finishedToken_;
};

}  // namespace game
