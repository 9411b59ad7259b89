/*
 * Ties the names found in content to the C++ types behind them. Two registries are filled: the
 * global component registry for scene objects, and the JSON type registry of MissionConditionBase
 * for the conditions in mission tables. Both have to be filled before content that names these
 * types is loaded.
 */
#include "game/missions/RegisterMissions.h"

#include "engine/content/ComponentRegistry.h"
#include "game/core/JsonTypeRegistry.h"
#include "game/missions/ConfettiEffects.h"
#include "game/missions/CurrentMission.h"
#include "game/missions/FindMissionButton.h"
#include "game/missions/FindMissionCamera.h"
#include "game/missions/MissionConditionBase.h"
#include "game/missions/MissionConditionBuild.h"
#include "game/missions/MissionConditionExchangeBarrels.h"
#include "game/missions/MissionConditionGold.h"
#include "game/missions/MissionConditionKill.h"
#include "game/missions/MissionConditionUpgradeShip.h"
#include "game/missions/MissionConditionWatchAds.h"
#include "game/missions/MissionConditionsBrothelCapacity.h"
#include "game/missions/MissionConditionsBrothelIncome.h"
#include "game/missions/MissionRewardSlot.h"
#include "game/missions/Missions.h"
#include "game/missions/MissionsLinks.h"
#include "game/missions/MissionsManager.h"
#include "game/missions/RewardEffect.h"
#include "game/missions/RewardPopup.h"
#include "game/missions/RewardPopupContent.h"

namespace game {

void RegisterMissionsComponents() {
  engine::ComponentRegistry& registry = engine::ComponentRegistry::Global();
  // The string is the key that content uses, and the template argument is the type behind it.
  // Renaming a class leaves content working as long as its string stays the same; changing the
  // string breaks the files that use it.
  registry.Register<MissionsManager>("MissionsManager");
  registry.Register<Missions>("Missions");
  registry.Register<RewardEffect>("RewardEffect");
  registry.Register<RewardPopup>("RewardPopup");
  registry.Register<MissionRewardSlot>("MissionRewardSlot");
  registry.Register<FindMissionButton>("FindMissionButton");
  registry.Register<FindMissionCamera>("FindMissionCamera");
  registry.Register<CurrentMission>("CurrentMission");
  registry.Register<MissionsLinks>("MissionsLinks");
  registry.Register<ConfettiEffects>("ConfettiEffects");
  registry.Register<RewardPopupContent>("RewardPopupContent");

  // The condition kinds, by the class names that the mission tables write in "$type".
  using Conditions = JsonTypeRegistry<MissionConditionBase>;
  // These go into a registry of their own, chosen by the base class. A new condition kind needs
  // its header included above and a line here, or a table that names it finds no type.
  Conditions::Register<MissionConditionBuild>("MissionConditionBuild");
  Conditions::Register<MissionConditionKill>("MissionConditionKill");
  Conditions::Register<MissionConditionGold>("MissionConditionGold");
  Conditions::Register<MissionConditionExchangeBarrels>("MissionConditionExchangeBarrels");
  Conditions::Register<MissionConditionUpgradeShip>("MissionConditionUpgradeShip");
  Conditions::Register<MissionConditionWatchAds>("MissionConditionWatchAds");
  Conditions::Register<MissionConditionsBrothelCapacity>("MissionConditionsBrothelCapacity");
  Conditions::Register<MissionConditionsBrothelIncome>("MissionConditionsBrothelIncome");
}

}  // namespace game
