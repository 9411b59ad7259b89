// The shipyard's apply step: the stored stat levels (plus the flat bonuses of interactive
// objects) written into the ship's parts, the model of the ship level and the gun ports.

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/content/ContentLoader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "game/buildings/BoardUpgradeShipPopup.h"
#include "game/buildings/BuildingShipyard.h"
#include "game/core/GameData.h"
#include "game/publisher/Vorlane.h"
#include "game/ship/CharacterHealth.h"
#include "game/ship/CharacterMovement.h"
#include "game/ship/CharacterShooting.h"
#include "game/ship/Farming.h"
#include "game/ship/ShipAdditionalStats.h"
#include "game/ship/ShipProgressConfig.h"
#include "game/ship/ShipStatsHolder.h"
#include "game/ui/HealthBar.h"
#include "game/ui/UIManager.h"

namespace game {

namespace {

// The bonus is looked up on every call, so an apply picks up the bonuses of that moment. It passes
// through Truncated before joining the row's integer value, which keeps the sum an int.
int WithBonus(const IntStats& row, ShipParamentersType type) {
  const ShipAdditionalStats bonus;
  return row.Value + ShipAdditionalStats::Truncated(bonus[type]);
}

// Replaces the ship's model by the one of ship level - 1 (clamped), scaled by its row.
engine::Animator* BuildModel(engine::GameObject& ship, const ShipProgressConfig& config,
                             int shipLevel) {
  // The old model goes first and its reference is reset before anything new is looked up. Both
  // early returns for a missing row or template therefore leave the ship without a model instead
  // of with a reference to a destroyed object.
  engine::Scene& scene = engine::Runtime::Current().GetScene();
  CharacterMovement* movement = ship.GetComponent<CharacterMovement>();
  if (movement) {
    if (engine::GameObject* old = movement->VisualShip.Get()) scene.Destroy(*old);
    movement->VisualShip.Reset();
  }
  // The look rows count from 0 while ship levels count from 1, so level 3 reads row 2. The scale
  // below uses the same shift, and the two must stay in step.
  const VisualObjectStats* look = config.GetClampedVisualsByLevel(shipLevel - 1);
  if (!look) return nullptr;
  // A template held directly by the row wins; the name is loaded only when there is none.
  std::shared_ptr<const engine::Template> model = look->VisualModel.value;
  if (!model && !look->VisualModel.name.empty())
    model = engine::Runtime::Current().Content().LoadTemplate(look->VisualModel.name);
  if (!model) return nullptr;
  engine::GameObject* built = scene.Instantiate(*model, &ship.transform());
  if (!built) return nullptr;
  // Without a scale row the new model keeps the scale its template gave it.
  if (const FloatStats* scale = config.GetClampedShipScaleByLevel(shipLevel - 1))
    built->transform().SetLocalScale(engine::Vector3{scale->Value, scale->Value, scale->Value});
  if (movement) movement->VisualShip = built;
  return built->GetComponentInChildren<engine::Animator>();
}

}  // namespace

// Each part is optional and is skipped when the ship lacks it. The stats are written first, then
// the model is replaced, and the returned Animator belongs to the new model, or is null when none
// was built.
engine::Animator* BuildingShipyard::ApplyShipStats(engine::GameObject& ship,
                                                   const ShipProgressConfig& config) {
  const ShipStatsHolder stats = GameData::ShipStats();
  // A level past its table (a data error) keeps the value the part already has.
  if (auto* shooting = ship.GetComponent<CharacterShooting>())
    if (const IntStats* row = config.GetDamageByLevel(stats.Damage()))
      shooting->damage = WithBonus(*row, ShipParamentersType::Damage);
  if (auto* movement = ship.GetComponent<CharacterMovement>())
    if (const IntStats* row = config.GetSpeedByLevel(stats.Speed()))
      movement->speed = WithBonus(*row, ShipParamentersType::Speed);
  Farming* farming = ship.GetComponent<Farming>();
  if (farming) {
    // The shipyard's share is stored before UpdateHoldSize, so that call runs with the new value.
    // It runs even when the level has no row.
    if (const IntStats* row = config.GetHoldSizeByLevel(stats.Hold()))
      farming->sizeFromShipyard = WithBonus(*row, ShipParamentersType::Hold);
    farming->UpdateHoldSize();
  }
  if (auto* health = ship.GetComponent<CharacterHealth>()) {
    // The new maximum has to be in place before UpdateHpSlider, since that call refills the ship.
    if (const IntStats* row = config.GetMaxHealthByLevel(stats.Health()))
      health->maxHealth = row->Value;
    // Every apply repairs the ship fully, crew bonuses included.
    health->UpdateHpSlider(true);
    if (HealthBar* bar = health->hpBar()) bar->SetLevel(stats.Level());
  }
  engine::Animator* animator = BuildModel(ship, config, stats.Level());
  // This check comes after BuildModel, so it runs with the new model already in place.
  if (farming) farming->CheckProperty();
  if (const IntStats* row = config.GetNumberOfGunsByLevel(stats.Guns()))
    AddGunsToShip(ship, row->Value);
  return animator;
}

// Every port is set on or off, so a lower count also closes ports opened earlier. With 6 ports, 4
// guns open ports 0 to 3 and close 4 and 5. A count of 0, or one above the number of ports, closes
// all of them.
void BuildingShipyard::AddGunsToShip(engine::GameObject& ship, int guns) {
  auto* shooting = ship.GetComponent<CharacterShooting>();
  if (!shooting) return;
  const int ports = static_cast<int>(shooting->projectileSpawn.size());
  const bool fits = guns > 0 && guns <= ports;
  for (int i = 0; i < ports; ++i)
    if (engine::GameObject* port = shooting->projectileSpawn[static_cast<size_t>(i)].Get())
      port->SetActive(fits && i < guns);
}

// The character known to GameData comes first; the scene search is only the fallback, and the
// result can still be null.
engine::GameObject* BuildingShipyard::Ship() const {
  if (GameData* data = GameData::Instance())
    if (engine::GameObject* ship = data->character.Get()) return ship;
  auto* movement = scene().FindObjectOfType<CharacterMovement>(true);
  return movement ? &movement->gameObject() : nullptr;
}

engine::Routine BuildingShipyard::ApplyWhenReady() {
  // Nothing is written to the ship before the publisher layer reports that it is initialized.
  co_await engine::WaitUntil{[] { return Vorlane::isInitialized(); }};
  Apply();
}

void BuildingShipyard::Apply() {
  // The popup's picture does not depend on the ship object, so it is refreshed before the return
  // for a missing ship.
  CheckShipImage();
  engine::GameObject* ship = Ship();
  if (!ship) return;
  // The previous Animator may have gone with the old model, so anim is overwritten on each apply,
  // even with null.
  anim = ApplyShipStats(*ship, ProgressConfig());
}

// The health part of ApplyShipStats alone: it rereads the maximum and refills the ship without
// rebuilding the model or touching the other stats.
void BuildingShipyard::HealthBarUpdate() {
  engine::GameObject* ship = Ship();
  auto* health = ship ? ship->GetComponent<CharacterHealth>() : nullptr;
  if (!health) return;
  if (const IntStats* row = ProgressConfig().GetMaxHealthByLevel(GameData::ShipStats().Health()))
    health->maxHealth = row->Value;
  health->UpdateHpSlider(true);
}

// Takes the count from the stored gun level and hands it to the two-argument overload. A level
// without a row leaves the ports as they are.
void BuildingShipyard::AddGunsToShip() {
  engine::GameObject* ship = Ship();
  if (!ship) return;
  if (const IntStats* row = ProgressConfig().GetNumberOfGunsByLevel(GameData::ShipStats().Guns()))
    AddGunsToShip(*ship, row->Value);
}

void BuildingShipyard::CheckShipImage() {
  UIManager* manager = UIManager::Find();
  engine::GameObject* object = manager ? manager->boardUpgraadeShipPopup.Get() : nullptr;
  auto* popup = object ? object->GetComponent<BoardUpgradeShipPopup>() : nullptr;
  if (!popup) return;
  // Unlike BuildModel, this lookup is the unclamped one, and a level without a row keeps the
  // picture already shown.
  const VisualObjectStats* look = ProgressConfig().GetVisalsByLevel(GameData::GetShipLevel() - 1);
  if (look) popup->SetShipPicture(look->VisualImage);
}

}  // namespace game
