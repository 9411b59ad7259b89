/*
 * Completes when a building of the given type reaches the target level. Progress is the building's
 * current level rather than a count of events, so each upgrade event triggers a fresh read
 * followed by the base class's clamp, report and completion steps. While live, it also answers the
 * find button by flying the mission camera to the building.
 */
#include "game/missions/MissionConditionBuild.h"

#include "engine/core/EnumNames.h"
#include "engine/scene/GameObject.h"
#include "game/buildings/BuildingBase.h"
#include "game/core/GameData.h"
#include "game/missions/ConditionText.h"
#include "game/missions/FindMissionCamera.h"
#include "game/missions/Missions.h"
#include "game/missions/SceneLookup.h"
#include "game/publisher/Vorlane.h"

namespace game {

namespace {

// The scene's building of a kind, through GameData's building links (each building's own object).
engine::GameObject* BuildingObject(BuildingType type) {
  GameData* data = FindInScene<GameData>();
  return data ? data->BuildingObject(type) : nullptr;
}

}  // namespace

void MissionConditionBuild::Initialize() {
  // The base call comes first because it hides the find button, which is shown again at the end.
  // It also loads progress through the override below.
  MissionConditionBase::Initialize();
  upgradeSubscription_ =
      engine::Subscription(BuildingBase::OnBuildingUpgrade, [this](BuildingType) {
        // The handler ignores the event's type and reads GameData, so the new level must be stored
        // before the event is raised.
        if (isFinished) return;
        // Any building's level-up re-reads this condition's own building.
        LoadCurrentProgress();
        OnCurrentProgressChanged();
      });
  findSubscription_ =
      engine::Subscription(Missions::OnClickFindButton, [this] { MoveCameraToBuilding(); });
  SetFindButtonShown(true);
}

void MissionConditionBuild::Deinitialize() {
  upgradeSubscription_.Reset();
  findSubscription_.Reset();
  SetFindButtonShown(false);
}

std::string MissionConditionBuild::GetDescription() const {
  return "Build_" + std::string(engine::EnumToName(buildingType)) + "_" + std::to_string(target);
}

std::string MissionConditionBuild::GetLocalization() const {
  return Vorlane::getLocalizedString(
      "mission_description_build_" + LowerCase(engine::EnumToName(buildingType)),
      std::to_string(target));
}

void MissionConditionBuild::LoadCurrentProgress() {
  // Levels gained before the mission count: a building at level 2 starts a target of 3 with
  // progress 2.
  currentProgress = GameData::GetBuildingLevel(buildingType);
}

void MissionConditionBuild::Fields(engine::FieldVisitor& v) {
  MissionConditionBase::Fields(v);
  v.Field("buildingType", buildingType);
}

void MissionConditionBuild::MoveCameraToBuilding() {
  engine::GameObject* building = BuildingObject(buildingType);
  // Without such a building in the scene, the press leaves the camera as it is.
  if (!building) return;
  FindMissionCamera::FlyTo(building);
}

}  // namespace game
