/*
 * Ties the academy's building level and its buff levels to one table of rows. The building level,
 * paid in barrels through the base class, picks the look and the price; each buff level, paid in
 * black marks, picks a row whose value CheckUpgrade copies to the ship. StartBuilding sets the
 * price before the base start and writes the ship's values after it, because the base start copies
 * the price label to the cloud and looks up the ship.
 */
#include "game/buildings/BuildingAcademy.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "game/buildings/BuildingUI.h"
#include "game/core/GameData.h"
#include "game/core/StringExtensions.h"
#include "game/core/TableLoader.h"
#include "game/core/Wallet.h"
#include "game/publisher/Vorlane.h"
#include "game/ship/CharacterHealth.h"
#include "game/ship/CharacterShooting.h"
#include "game/ship/Farming.h"
#include "game/ship/ShipStatsHolder.h"
#include "game/ui/TopPanel.h"

namespace game {

void BuildingAcademy::Fields(engine::FieldVisitor& v) {
  BuildingBaseFields(v);
  v.Field("academyBuffsConfig", academyBuffsConfig);
}

// Load's result is dereferenced at once, so academyBuffsConfig has to name a table that loads.
const AcademyBuffsConfig& BuildingAcademy::Config() const {
  return *TableLoader::Load<AcademyBuffsConfig>(academyBuffsConfig);
}

const FloatStats* BuildingAcademy::Current(BuffType type) const {
  GameData* data = GameData::Instance();
  // Without GameData a default-built holder supplies the level.
  const int level = data ? data->ShipBuffsStats()[type] : ShipBuffsStatsHolder()[type];
  return Config().GetBuffByLevel(type, level);
}

// ----------------------------------------------------------------------------- lifecycle

void BuildingAcademy::Awake() {
  BuildingBase::Awake();
  nameBuilding = Vorlane::getLocalizedString("building_name_pirate_academy");
}

void BuildingAcademy::StartBuilding() {
  CheckProperty();
  BuildingBase::StartBuilding();
  CheckUpgrade();
}

const AcademyUpgradeSettings* BuildingAcademy::SettingsRow() const {
  const std::vector<AcademyUpgradeSettings>& rows = Config().academyUpgradeSettings;
  if (rows.empty()) return nullptr;
  // A stored level past the table still gets the last row: with 4 rows, level 6 reads row 3.
  return &rows[static_cast<size_t>(
      std::clamp(BuildingLevel(), 0, static_cast<int>(rows.size()) - 1))];
}

bool BuildingAcademy::IsLastLevel() const {
  // Levels count from 0, so with 4 rows level 3 is the last: 4 == 3 + 1.
  return static_cast<int>(Config().academyUpgradeSettings.size()) == BuildingLevel() + 1;
}

void BuildingAcademy::CheckProperty() {
  CheckLastLevel();
  if (const AcademyUpgradeSettings* row = SettingsRow()) {
    ReplaceVisual(row->Visual);
    SetBuildPrice(row->Price);
  }
}

void BuildingAcademy::CheckLastLevel() {
  if (!IsLastLevel()) return;
  // The academy keeps its button's sprite at the last level.
  if (BuildingUI* ui = buildingUI.Get()) ui->SetMaxLevelLook(false);
}

// Runs after UpgradeBase has stored the new level, so the row read here holds that level's look
// and the price of the upgrade after it.
void BuildingAcademy::UpgradeCustom() {
  if (const AcademyUpgradeSettings* row = SettingsRow()) {
    ReplaceVisual(row->Visual);
    SetBuildPrice(row->Price);
  }
  CheckLastLevel();
  // UpgradeBase has just shown the panel; the academy closes it again.
  if (BuildingUI* ui = buildingUI.Get()) ui->Hide();
  if (Farming* hold = farming.Get()) hold->CheckProperty();
  TopPanel::OnCurrencySetActive.Raise(Currency::BlackMark, BuildingLevel() != 0);
}

// ----------------------------------------------------------------------------- buffs

bool BuildingAcademy::TryUpgradeBuff(BuffType type) {
  GameData* data = GameData::Instance();
  if (data) data->TurnOnVibration(4);  // light impact
  ShipBuffsStatsHolder levels;
  const int level = levels[type];
  if (level < 0) return false;
  const FloatStats* next = Config().GetBuffByLevel(type, level + 1);
  // Without a row for level + 1 there is nothing to buy, so this ends silently; only a shortage of
  // black marks shows a warning.
  if (!next) return false;
  Wallet* wallet = Wallet::Instance();
  if (!wallet || wallet->GetCount(Currency::BlackMark) < next->Price) {
    if (data) data->ShowWarningText(Vorlane::getLocalizedString(kNotEnoughBlackMarks));
    return false;
  }
  // The checks that can refuse the purchase are done by here. From stored level 2, row 3 is paid
  // for and 3 is written.
  levels.Set(type, level + 1);
  const std::string reason = "upgrade_" + StringExtensions::ToSnakeCase(engine::EnumToName(type));
  wallet->Decrease(Currency::BlackMark, next->Price, reason, true);
  ShipStatsHolder stats = GameData::ShipStats();
  stats.SetExperience(stats.Experience() + next->Experience);
  TopPanel::OnCurrencyFinalizeCount.Raise(Currency::BlackMark);
  UpgradeBuffs.Raise();
  CheckUpgrade();
  return true;
}

// Values are assigned, not added, so repeated calls do not stack a buff.
void BuildingAcademy::CheckUpgrade() {
  // If the ship was not found at start, the lookup is tried again on each call.
  if (!characterHealth || !characterShooting) {
    if (GameData* data = GameData::Instance())
      if (engine::GameObject* ship = data->character.Get()) {
        characterHealth = ship->GetComponent<CharacterHealth>();
        characterShooting = ship->GetComponent<CharacterShooting>();
      }
  }
  auto value = [this](BuffType type) {
    const FloatStats* row = Current(type);
    // A missing row gives 0, which leaves dodge and critical chance at none.
    return row ? row->Value : 0.0f;
  };
  if (CharacterHealth* health = characterHealth.Get())
    health->evasionChance = value(BuffType::Luck);
  if (CharacterShooting* shooting = characterShooting.Get()) {
    shooting->CritChance = value(BuffType::CritChance);
    // Without a row the hit keeps its plain factor.
    if (const FloatStats* row = Current(BuffType::CritValue)) shooting->CritValue = row->Value;
  }
}

}  // namespace game
