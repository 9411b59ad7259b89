/*
 * Mirrors the brothel's stored capacity level as mission progress. The level is read once by
 * LoadCurrentProgress and again on each capacity upgrade event while subscribed.
 */
#include "game/missions/MissionConditionsBrothelCapacity.h"

#include "game/buildings/BrothelWindow.h"
#include "game/core/GameData.h"
#include "game/publisher/Vorlane.h"

namespace game {

void MissionConditionsBrothelCapacity::Initialize() {
  MissionConditionBase::Initialize();
  subscription_ = engine::Subscription(BrothelWindow::OnCapacityUp, [this] {
    if (isFinished) return;
    // Copies the level instead of adding one, so progress cannot drift from the stored value.
    currentProgress = GameData::BrothelCapacityLevel();
    OnCurrentProgressChanged();
  });
}

void MissionConditionsBrothelCapacity::Deinitialize() {
  subscription_.Reset();
}

std::string MissionConditionsBrothelCapacity::GetDescription() const {
  return "Upgrade_brothel_capacity_" + std::to_string(target);
}

std::string MissionConditionsBrothelCapacity::GetLocalization() const {
  return Vorlane::getLocalizedString("mission_description_upgrade_brothel_capacity",
                                     std::to_string(target));
}

void MissionConditionsBrothelCapacity::LoadCurrentProgress() {
  // The base loader is not called: with target 3 and level 2 already bought, the mission starts at
  // 2.
  currentProgress = GameData::BrothelCapacityLevel();
}

void MissionConditionsBrothelCapacity::Fields(engine::FieldVisitor& v) {
  MissionConditionBase::Fields(v);
}

}  // namespace game
