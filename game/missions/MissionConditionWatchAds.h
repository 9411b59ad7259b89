#pragma once
// Missions: watch rewarded adverts to the end; a skipped advert counts nothing.

#include <string>

#include "engine/core/Event.h"
#include "game/missions/MissionConditionBase.h"

namespace game {

class MissionConditionWatchAds : public MissionConditionBase {
 public:
  void Initialize() override;
  void Deinitialize() override;
  std::string GetDescription() const override;
  std::string GetLocalization() const override;

  void Fields(engine::FieldVisitor& v) override;

 private:
  engine::Subscription subscription_;
};

}  // namespace game
