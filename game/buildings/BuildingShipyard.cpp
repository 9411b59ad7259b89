/*
 * Sells levels of five ship stats for gold and keeps the shipyard's own price, look and panel in
 * step with its building level. A purchase runs through TryUpgrade, which checks the next table
 * row and the wallet, stores the new level, takes the gold and calls HandleUpgrade to bring the
 * stored levels to the ship. The stored levels are the shared state: they must be written before
 * the apply step. Applying waits for the publisher kit, either directly when it is ready or
 * through the ApplyWhenReady routine.
 */
#include "game/buildings/BuildingShipyard.h"

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/analytics/AnalyticsEvents.h"
#include "game/buildings/BoardUpgradeShipPopup.h"
#include "game/buildings/BuildingUI.h"
#include "game/core/GameData.h"
#include "game/core/TableLoader.h"
#include "game/core/Wallet.h"
#include "game/publisher/Vorlane.h"
#include "game/ship/ShipProgressConfig.h"
#include "game/ship/ShipStatsHolder.h"
#include "game/ui/UIManager.h"

namespace game {

namespace {

struct StatInfo {
  CellType stat;
  const char* walletReason;
  const char* analyticsText;
};

// Ties each stat that can be bought to its wallet reason and its analytics text. A stat without an
// entry here is refused by TryUpgrade.
constexpr StatInfo kStats[] = {
    {CellType::Health, "upgrade_health", "health"}, {CellType::Damage, "upgrade_damage", "damage"},
    {CellType::Guns, "upgrade_guns", "guns"},       {CellType::Speed, "upgrade_speed", "speed"},
    {CellType::Hold, "upgrade_hold", "hold"},
};

const StatInfo* Info(CellType stat) {
  for (const StatInfo& info : kStats)
    if (info.stat == stat) return &info;
  return nullptr;
}

BoardUpgradeShipPopup* Popup() {
  UIManager* manager = UIManager::Find();
  engine::GameObject* object = manager ? manager->boardUpgraadeShipPopup.Get() : nullptr;
  return object ? object->GetComponent<BoardUpgradeShipPopup>() : nullptr;
}

}  // namespace

void BuildingShipyard::Fields(engine::FieldVisitor& v) {
  BuildingBaseFields(v);
  v.Field("shipyardSettings", shipyardSettings);
  v.Field("shipProgressConfig", shipProgressConfig);
}

const ShipProgressConfig& BuildingShipyard::ProgressConfig() const {
  return *TableLoader::Load<ShipProgressConfig>(shipProgressConfig);
}

// Null stands for "nothing to buy": TryUpgrade relies on it both at the end of a table and for
// cell types that are not ship stats.
const IntStats* BuildingShipyard::Row(const ShipProgressConfig& config, CellType stat, int level) {
  switch (stat) {
    case CellType::Health:
      return config.GetMaxHealthByLevel(level);
    case CellType::Damage:
      return config.GetDamageByLevel(level);
    case CellType::Guns:
      return config.GetNumberOfGunsByLevel(level);
    case CellType::Speed:
      return config.GetSpeedByLevel(level);
    case CellType::Hold:
      return config.GetHoldSizeByLevel(level);
    default:
      return nullptr;
  }
}

int BuildingShipyard::StoredLevel(CellType stat) {
  const ShipStatsHolder stats = GameData::ShipStats();
  switch (stat) {
    case CellType::Health:
      return stats.Health();
    case CellType::Damage:
      return stats.Damage();
    case CellType::Guns:
      return stats.Guns();
    case CellType::Speed:
      return stats.Speed();
    case CellType::Hold:
      return stats.Hold();
    default:
      return 0;
  }
}

// Must cover the same stats as StoredLevel and Row, or a purchase would take gold without raising
// the level.
void BuildingShipyard::StoreLevel(ShipStatsHolder& stats, CellType stat, int level) {
  switch (stat) {
    case CellType::Health:
      stats.SetHealth(level);
      break;
    case CellType::Damage:
      stats.SetDamage(level);
      break;
    case CellType::Guns:
      stats.SetGuns(level);
      break;
    case CellType::Speed:
      stats.SetSpeed(level);
      break;
    case CellType::Hold:
      stats.SetHold(level);
      break;
    default:
      break;
  }
}

// ----------------------------------------------------------------------------- lifecycle

void BuildingShipyard::Awake() {
  BuildingBase::Awake();
  nameBuilding = Vorlane::getLocalizedString("building_name_shipyard");
  CheckShipyardProperty();
}

void BuildingShipyard::StartBuilding() {
  popupClosed_ = engine::Subscription(BoardUpgradeShipPopup::OnClose, [] {
    if (GameData* data = GameData::Instance()) data->ShowInterADS(kCloseInterstitial);
  });
  BuildingBase::StartBuilding();
  StartRoutine(ApplyWhenReady());
  CheckShipyardProperty();
  if (BuildingUI* ui = buildingUI.Get()) ui->DropActionButton();
}

void BuildingShipyard::OnDisable() {
  popupClosed_.Reset();
}

// The model's "Moved" flag follows the held joystick, not the ship's actual speed.
void BuildingShipyard::FixedUpdate() {
  if (engine::Animator* model = anim.Get()) model->SetBool("Moved", joystick_.IsHeld());
}

// ----------------------------------------------------------------------------- building

bool BuildingShipyard::IsLastLevel() const {
  return static_cast<int>(shipyardSettings.size()) == BuildingLevel() + 1;
}

// A level past the list uses the last row: with two rows, level 5 gives row 1. Null only when the
// list is empty.
const ShipyarsdSettings* BuildingShipyard::SettingsRow() const {
  if (shipyardSettings.empty()) return nullptr;
  const int last = static_cast<int>(shipyardSettings.size()) - 1;
  const int level = std::clamp(BuildingLevel(), 0, last);
  return &shipyardSettings[static_cast<size_t>(level)];
}

void BuildingShipyard::ReplaceShipyardLook() {
  if (const ShipyarsdSettings* row = SettingsRow()) ReplaceVisual(row->Visual);
}

void BuildingShipyard::CheckShipyardProperty() {
  if (const ShipyarsdSettings* row = SettingsRow()) SetBuildPrice(row->upgradePrice);
  ReplaceShipyardLook();
  BuildingUI* ui = buildingUI.Get();
  // Awake and StartBuilding both come through here, so the button's presence decides whether
  // upgradeShip is raised: once the panel has no button, nothing is announced again.
  if (BuildingLevel() >= 1 && ui && ui->UpgradeButton) {
    upgradeShip.Raise();
    ui->DropUpgradeButton();
  }
}

// Below level 1 only the popup and the look are refreshed; from level 1 on, listeners are told and
// the panel gives way to the popup.
void BuildingShipyard::UpgradeCustom() {
  if (BoardUpgradeShipPopup* popup = Popup()) popup->UpdateShipBoard();
  if (BuildingLevel() >= 1) {
    upgradeShip.Raise();
    if (BuildingUI* ui = buildingUI.Get()) {
      ui->DropUpgradeButton();
      ui->Hide();
    }
  }
  ReplaceShipyardLook();
}

void BuildingShipyard::UpdateVisual() {
  // The base step's look is the ship model here; Apply() rebuilds it with the stats.
}

// ----------------------------------------------------------------------------- stat upgrades

bool BuildingShipyard::TryUpgrade(CellType stat) {
  // The vibration answers the tap itself, so it also comes when the purchase fails.
  GameData* data = GameData::Instance();
  if (data) data->TurnOnVibration(4);  // light impact
  const StatInfo* info = Info(stat);
  if (!info) return false;
  const ShipProgressConfig& config = ProgressConfig();
  const int level = StoredLevel(stat);
  // The price is that of the level being bought: at stored level 2, row 3 is read and its Price is
  // charged.
  const IntStats* next = Row(config, stat, level + 1);
  if (!next) return false;
  Wallet* wallet = Wallet::Instance();
  // Last of the checks; up to here no level or gold has changed, so a false result leaves both as
  // they were. Gold equal to the price is enough.
  if (!wallet || wallet->GetCount(Currency::Gold) < next->Price) return false;
  ShipStatsHolder stats = GameData::ShipStats();
  StoreLevel(stats, stat, level + 1);
  wallet->Decrease(Currency::Gold, next->Price, info->walletReason, true);
  stats.SetExperience(stats.Experience() + next->Experience);
  stats.SetUpgradesCount(stats.UpgradesCount() + 1);
  // Comes after the level, experience and count are stored, because the apply step works from
  // stored values and upgradeShip listeners may read them.
  HandleUpgrade();
  AnalyticsEvents::SendUpgrade(level + 1, info->analyticsText);
  return true;
}

void BuildingShipyard::ProcessUpgrade(CellType stat) {
  if (!TryUpgrade(stat)) NotifyNeedUpgradeShipyard();
}

void BuildingShipyard::NotifyNeedUpgradeShipyard() {
  if (GameData* data = GameData::Instance())
    data->ShowWarningText(Vorlane::getLocalizedString(kNotEnoughCoins));
}

// With the kit not ready and the shipyard inactive no routine is started, but upgradeShip is still
// raised.
void BuildingShipyard::HandleUpgrade() {
  // The stats reach the ship at once when the kit is ready; the routine covers a kit that is not.
  if (Vorlane::isInitialized())
    Apply();
  else if (IsActiveAndEnabled())
    StartRoutine(ApplyWhenReady());
  upgradeShip.Raise();
}

// Takes the same two paths as HandleUpgrade but does not raise upgradeShip, since no level was
// bought.
void BuildingShipyard::CheckShipLevel() {
  if (Vorlane::isInitialized())
    Apply();
  else if (IsActiveAndEnabled())
    StartRoutine(ApplyWhenReady());
}

}  // namespace game
