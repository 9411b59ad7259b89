#pragma once
// Missions: build a building up to a level. Measured: the progress is the building's stored
// level, so a level reached before the mission went live counts at once. The find button points
// the mission camera at the building.

#include <string>

#include "engine/core/Event.h"
#include "game/core/BuildingType.h"
#include "game/missions/MissionConditionBase.h"

namespace game {

class MissionConditionBuild : public MissionConditionBase {
 public:
  BuildingType buildingType = BuildingType::None;

  void Initialize() override;
  void Deinitialize() override;
  std::string GetDescription() const override;
  std::string GetLocalization() const override;
  void LoadCurrentProgress() override;
  void Fields(engine::FieldVisitor& v) override;

  /// Enables the mission camera on the scene's building of this kind; nothing without one.
  void MoveCameraToBuilding();

 private:
  engine::Subscription upgradeSubscription_;
  engine::Subscription findSubscription_;
};

}  // namespace game
