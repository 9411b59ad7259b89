/*
 * Tracks one ship stat against a target level. The progress is a copy of the level stored by the
 * shipyard: LoadCurrentProgress takes it at load, and the upgrade event refreshes it between
 * Initialize and Deinitialize.
 */
#include "game/missions/MissionConditionUpgradeShip.h"

#include "engine/core/EnumNames.h"
#include "game/buildings/BuildingShipyard.h"
#include "game/missions/ConditionText.h"
#include "game/publisher/Vorlane.h"

namespace game {

std::optional<int> MissionConditionUpgradeShip::StatLevel(CellType type) {
  // None and Visual are no stat: their missions never move.
  if (type == CellType::None || type == CellType::Visual) return std::nullopt;
  return BuildingShipyard::StoredLevel(type);
}

void MissionConditionUpgradeShip::Initialize() {
  MissionConditionBase::Initialize();
  subscription_ = engine::Subscription(BuildingShipyard::upgradeShip, [this] {
    if (isFinished) return;
    const int old = currentProgress;
    // The event does not say which stat grew, so the level is read again and compared with the old
    // one. At level 3, an upgrade of another stat reads 3 again and reports nothing; a step to 4
    // is reported.
    if (std::optional<int> level = StatLevel(upgradeType)) currentProgress = *level;
    if (currentProgress > old) OnCurrentProgressChanged();
  });
}

void MissionConditionUpgradeShip::Deinitialize() {
  subscription_.Reset();
}

void MissionConditionUpgradeShip::LoadCurrentProgress() {
  // None and Visual have no level: the progress stays where the slot left it.
  if (std::optional<int> level = StatLevel(upgradeType)) {
    // The stored level replaces any saved mission progress, so the base loader is skipped.
    currentProgress = *level;
    return;
  }
  MissionConditionBase::LoadCurrentProgress();
}

std::string MissionConditionUpgradeShip::GetDescription() const {
  return "Upgrade_" + std::string(engine::EnumToName(upgradeType)) + "_" + std::to_string(target);
}

std::string MissionConditionUpgradeShip::GetLocalization() const {
  return Vorlane::getLocalizedString(
      "mission_description_upgrade_" + LowerCase(engine::EnumToName(upgradeType)),
      std::to_string(target));
}

void MissionConditionUpgradeShip::Fields(engine::FieldVisitor& v) {
  MissionConditionBase::Fields(v);
  v.Field("upgradeType", upgradeType);
}

}  // namespace game
