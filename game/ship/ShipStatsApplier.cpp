/*
 * Turns the stored stat levels into live values on the ship's components. Start launches a routine
 * that waits for the publisher kit and then runs Apply, which looks up each level's row, writes it
 * into the matching part, rebuilds the model and sets the gun ports. Parts missing from the ship
 * are skipped. Values are copied, so Apply has to run again after a stored level or bonus changes.
 */
#include "game/ship/ShipStatsApplier.h"

#include "engine/anim/Animator.h"
#include "engine/content/ContentLoader.h"
#include "engine/content/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "game/core/TableLoader.h"
#include "game/publisher/Vorlane.h"
#include "game/ship/CharacterHealth.h"
#include "game/ship/CharacterMovement.h"
#include "game/ship/CharacterShooting.h"
#include "game/ship/Farming.h"
#include "game/ship/ShipAdditionalStats.h"
#include "game/ship/ShipProgressConfig.h"
#include "game/ship/ShipStatsHolder.h"

namespace game {

void ShipStatsApplier::Fields(engine::FieldVisitor& v) {
  v.Field("shipProgressConfig", shipProgressConfig);
}

void ShipStatsApplier::Start() {
  StartRoutine(ApplyWhenReady());
}

engine::Routine ShipStatsApplier::ApplyWhenReady() {
  // Loading the table earlier could read the built-in lists before a remote override is there.
  co_await engine::WaitUntil{[] { return Vorlane::isInitialized(); }};
  Apply();
}

void ShipStatsApplier::Apply() {
  const std::shared_ptr<ShipProgressConfig> config =
      TableLoader::Load<ShipProgressConfig>(shipProgressConfig);
  const ShipStatsHolder stats = ShipStatsHolder::ForCurrentRuntime();
  const ShipAdditionalStats bonus;
  // The bonus is cut to a whole number before it is added: a row value of 10 with a bonus of 2.9
  // gives 12.
  auto withBonus = [&bonus](const IntStats& row, ShipParamentersType type) {
    return row.Value + ShipAdditionalStats::Truncated(bonus[type]);
  };
  // A level past its table (a data error) keeps the value the part already has.
  if (CharacterShooting* shooting = GetComponent<CharacterShooting>()) {
    if (const IntStats* row = config->GetDamageByLevel(stats.Damage()))
      shooting->damage = withBonus(*row, ShipParamentersType::Damage);
  }
  if (CharacterMovement* movement = GetComponent<CharacterMovement>()) {
    if (const IntStats* row = config->GetSpeedByLevel(stats.Speed()))
      movement->speed = withBonus(*row, ShipParamentersType::Speed);
  }
  Farming* farming = GetComponent<Farming>();
  if (farming) {
    if (const IntStats* row = config->GetHoldSizeByLevel(stats.Hold()))
      farming->sizeFromShipyard = withBonus(*row, ShipParamentersType::Hold);
    // Runs after the shipyard size is written, and also when no row was found, so the hold is
    // refreshed either way.
    farming->UpdateHoldSize();
  }
  if (CharacterHealth* health = GetComponent<CharacterHealth>()) {
    // Every apply repairs the ship fully.
    if (const IntStats* row = config->GetMaxHealthByLevel(stats.Health())) {
      health->maxHealth = row->Value;
      health->currentHp = static_cast<float>(row->Value);
    }
  }
  UpdateVisual(*config, stats.Level());
  if (farming) farming->CheckProperty();
  if (const IntStats* row = config->GetNumberOfGunsByLevel(stats.Guns())) AddGunsToShip(row->Value);
}

// The old model and both references to it go first, so each early return below leaves the ship
// without a model rather than with a reference to a destroyed one.
void ShipStatsApplier::UpdateVisual(const ShipProgressConfig& config, int shipLevel) {
  CharacterMovement* movement = GetComponent<CharacterMovement>();
  if (movement) {
    if (engine::GameObject* old = movement->VisualShip.Get()) scene().Destroy(*old);
    movement->VisualShip.Reset();
  }
  anim.Reset();
  // Ship levels count from 1 and rows from 0: level 1 takes row 0, and level 0 is clamped to row 0
  // too.
  const VisualObjectStats* visual = config.GetClampedVisualsByLevel(shipLevel - 1);
  if (!visual) return;
  // A template already held by the row is used as it is; loading by name is the fallback.
  std::shared_ptr<const engine::Template> model = visual->VisualModel.value;
  if (!model && !visual->VisualModel.name.empty())
    model = runtime().Content().LoadTemplate(visual->VisualModel.name);
  if (!model) return;
  engine::GameObject* built = scene().Instantiate(*model, &transform());
  if (!built) return;
  // Without a scale row the model keeps the scale of its template.
  if (const FloatStats* scale = config.GetClampedShipScaleByLevel(shipLevel - 1))
    built->transform().SetLocalScale(engine::Vector3{scale->Value, scale->Value, scale->Value});
  if (movement) movement->VisualShip = built;
  anim = built->GetComponentInChildren<engine::Animator>();
}

void ShipStatsApplier::AddGunsToShip(int guns) {
  CharacterShooting* shooting = GetComponent<CharacterShooting>();
  if (!shooting) return;
  const int ports = static_cast<int>(shooting->projectileSpawn.size());
  // With 6 ports, 4 guns switch on ports 0 to 3 and switch off 4 and 5, while 7 guns switch off
  // all six. Ports are set both ways, so a repeated call needs no reset.
  const bool fits = guns > 0 && guns <= ports;
  for (int i = 0; i < ports; ++i) {
    if (engine::GameObject* port = shooting->projectileSpawn[static_cast<size_t>(i)].Get())
      port->SetActive(fits && i < guns);
  }
}

void ShipStatsApplier::FixedUpdate() {
  // The reference is empty until Apply has built a model with an animator, so the steps before
  // that do nothing.
  if (engine::Animator* model = anim.Get()) model->SetBool("Moved", joystick_.IsHeld());
}

}  // namespace game
