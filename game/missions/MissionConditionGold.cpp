/*
 * Adds up the gold the wallet gains while the mission is live. The wallet's increase event feeds
 * the progress, the base class is told after each gain, and the subscription lasts from Initialize
 * to Deinitialize.
 */
#include "game/missions/MissionConditionGold.h"

#include "game/core/Currency.h"
#include "game/core/Wallet.h"
#include "game/publisher/Vorlane.h"

namespace game {

void MissionConditionGold::Initialize() {
  MissionConditionBase::Initialize();
  subscription_ =
      engine::Subscription(Wallet::OnCurrencyIncreased, [this](Currency currency, int count) {
        // The event carries its currency, so gains in anything but gold are dropped here.
        if (isFinished || currency != Currency::Gold) return;
        currentProgress += count;
        OnCurrentProgressChanged();
      });
}

void MissionConditionGold::Deinitialize() {
  subscription_.Reset();
}

std::string MissionConditionGold::GetDescription() const {
  return "CollectGold_" + std::to_string(target);
}

std::string MissionConditionGold::GetLocalization() const {
  return Vorlane::getLocalizedString("mission_description_collect_gold", std::to_string(target));
}

void MissionConditionGold::Fields(engine::FieldVisitor& v) {
  MissionConditionBase::Fields(v);
}

}  // namespace game
