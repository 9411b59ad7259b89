/*
 * Mirrors the brothel's stored income level as mission progress. The level is read once by
 * LoadCurrentProgress and again on each income upgrade event while subscribed.
 */
#include "game/missions/MissionConditionsBrothelIncome.h"

#include "game/buildings/BrothelWindow.h"
#include "game/core/GameData.h"
#include "game/publisher/Vorlane.h"

namespace game {

void MissionConditionsBrothelIncome::Initialize() {
  MissionConditionBase::Initialize();
  subscription_ = engine::Subscription(BrothelWindow::OnIncomeUp, [this] {
    if (isFinished) return;
    // Copies the level instead of adding one, so a repeated event leaves the progress unchanged.
    currentProgress = GameData::BrothelIncomeLevel();
    OnCurrentProgressChanged();
  });
}

void MissionConditionsBrothelIncome::Deinitialize() {
  subscription_.Reset();
}

std::string MissionConditionsBrothelIncome::GetDescription() const {
  return "Upgrade_brothel_income_" + std::to_string(target);
}

std::string MissionConditionsBrothelIncome::GetLocalization() const {
  return Vorlane::getLocalizedString("mission_description_upgrade_brothel_income",
                                     std::to_string(target));
}

void MissionConditionsBrothelIncome::LoadCurrentProgress() {
  // The base loader is not called: with target 4 and level 3 already bought, one upgrade completes
  // the count.
  currentProgress = GameData::BrothelIncomeLevel();
}

void MissionConditionsBrothelIncome::Fields(engine::FieldVisitor& v) {
  MissionConditionBase::Fields(v);
}

}  // namespace game
