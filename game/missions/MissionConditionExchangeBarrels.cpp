/*
 * Counts barrels towards a mission target: every exchange event adds its barrel count to the
 * progress and reports the change through the base class, from Initialize until Deinitialize drops
 * the subscription.
 */
#include "game/missions/MissionConditionExchangeBarrels.h"

#include "game/buildings/ExchangeResources.h"
#include "game/publisher/Vorlane.h"

namespace game {

void MissionConditionExchangeBarrels::Initialize() {
  MissionConditionBase::Initialize();
  subscription_ = engine::Subscription(ExchangeResources::OnBarrelsExchange, [this](int barrels) {
    if (isFinished) return;
    // The whole batch is added without a cap here, so 8 of 10 plus an exchange of 5 makes 13.
    currentProgress += barrels;
    OnCurrentProgressChanged();
  });
}

void MissionConditionExchangeBarrels::Deinitialize() {
  subscription_.Reset();
}

std::string MissionConditionExchangeBarrels::GetDescription() const {
  return "ExchangeBarrels_" + std::to_string(target);
}

std::string MissionConditionExchangeBarrels::GetLocalization() const {
  return Vorlane::getLocalizedString("mission_description_exchange_barrels",
                                     std::to_string(target));
}

void MissionConditionExchangeBarrels::Fields(engine::FieldVisitor& v) {
  MissionConditionBase::Fields(v);
}

}  // namespace game
