#include "game/missions/MissionConditionWatchAds.h"

#include "game/core/GameData.h"
#include "game/publisher/Vorlane.h"

namespace game {

void MissionConditionWatchAds::Initialize() {
  MissionConditionBase::Initialize();
  subscription_ = engine::Subscription(GameData::OnAdsWathed, [this] {
    if (isFinished) return;
    currentProgress += 1;
    OnCurrentProgressChanged();
  });
}

void MissionConditionWatchAds::Deinitialize() {
  subscription_.Reset();
}

std::string MissionConditionWatchAds::GetDescription() const {
  return {};
}

std::string MissionConditionWatchAds::GetLocalization() const {
  // Advert missions carry no text of their own in the tables; the panel still needs a line.
  return Vorlane::getLocalizedString("mission_description_watch_ads", std::to_string(target));
}

void MissionConditionWatchAds::Fields(engine::FieldVisitor& v) {
  MissionConditionBase::Fields(v);
}

}  // namespace game
