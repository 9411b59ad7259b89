/*
 * Pays out the rewards of a sea object by changing the player's state and then telling the UI.
 * Currency goes through the wallet, while buffs and ship stats are added to the amount already
 * held, so repeated rewards add up. The helpers below give nullptr when a link from runtime to
 * scene to ship to health bar is absent, and the actions then skip that step. Registration has to
 * run before content naming these kinds is loaded.
 */
#include "game/interactive/FindingObjectActions.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "game/buildings/BuildingShipyard.h"
#include "game/core/GameData.h"
#include "game/core/JsonTypeRegistry.h"
#include "game/core/Wallet.h"
#include "game/ship/CharacterHealth.h"
#include "game/ship/ShipAdditionalStats.h"
#include "game/ui/HealthBar.h"
#include "game/ui/TopPanel.h"

namespace game {
namespace {

GameData* SceneGameData() {
  engine::Runtime* runtime = engine::Runtime::CurrentOrNull();
  return runtime ? runtime->GetScene().FindObjectOfType<GameData>(true) : nullptr;
}

engine::GameObject* PlayerShip() {
  GameData* data = SceneGameData();
  return data ? data->character.Get() : nullptr;
}

HealthBar* ShipHealthBar() {
  engine::GameObject* ship = PlayerShip();
  CharacterHealth* health = ship ? ship->GetComponent<CharacterHealth>() : nullptr;
  return health ? health->hpBar() : nullptr;
}

}  // namespace

// --- gold and barrels ---

void AddCoinsAction::Fields(engine::FieldVisitor& v) {
  FindingObjectAction::Fields(v);
  v.Field("count", count);
  v.Field("id", id);
}

void AddCoinsAction::Apply() {
  Grant(Currency::Gold);
}

// Shared by the gold and barrel rewards, which differ only in the currency passed. The count event
// is raised after the increase, and also when there is no wallet. An id of "chest" gives the
// reason "interactive_object_chest".
void AddCoinsAction::Grant(Currency currency) const {
  if (Wallet* wallet = Wallet::Instance()) wallet->Increase(currency, count, Reason(id), true);
  TopPanel::OnCurrencyFinalizeCount.Raise(currency);
}

// --- extra buffs ---

void AddBuffAction::Fields(engine::FieldVisitor& v) {
  FindingObjectAction::Fields(v);
  v.Field("buffType", buffType);
  v.Field("count", count);
}

void AddBuffAction::Apply() {
  if (GameData* data = SceneGameData()) {
    ShipAdditionalBuff& buffs = data->AdditionalBuff();
    // Set takes the new total, so the current value is read first: 5 held and a count of 10 store
    // 15.
    buffs.Set(buffType, buffs[buffType] + count);
  }
  // The bar is given the increment, not the new total.
  if (HealthBar* bar = ShipHealthBar()) bar->ShowBuffText(buffType, count);
}

// --- extra ship stats ---

void AddShipParamsAction::Fields(engine::FieldVisitor& v) {
  FindingObjectAction::Fields(v);
  v.Field("buffType", buffType);
  v.Field("count", count);
}

void AddShipParamsAction::Apply() {
  ShipAdditionalStats stats = GameData::shipAdditionalStats();
  stats.Set(buffType, stats[buffType] + count);
  // The ship's stats are worked out from the stored levels plus these bonuses; applying them
  // again is how the shipyard re-evaluates the ship.
  if (engine::Runtime* runtime = engine::Runtime::CurrentOrNull())
    if (auto* shipyard = runtime->GetScene().FindObjectOfType<BuildingShipyard>(true))
      shipyard->CheckShipLevel();
  // Shown last, once the bonus is set and the shipyard, if the scene has one, has checked the
  // ship.
  if (HealthBar* bar = ShipHealthBar()) bar->ShowStatText(buffType, count);
}

void RegisterFindingObjectActions() {
  using Registry = JsonTypeRegistry<FindingObjectAction>;
  Registry::Register<AddCoinsAction>("AddCoinsAction");
  Registry::Register<AddBarrelsAction>("AddBarrelsAction");
  Registry::Register<AddBuffAction>("AddBuffAction");
  Registry::Register<AddShipParamsAction>("AddShipParamsAction");
}

}  // namespace game
