/*
 * Steps through the active location's missions, with the index saved through GameData deciding
 * which one is live. Run initializes the mission at that index and announces it; the take-reward
 * event leads to MissionFinished, which ends it, saves the next index and calls Run again if a
 * mission is left. Lists are loaded once and kept in loaded_, which the lookups search by location
 * id. A remote configuration, leaving the island or the manager's destruction ends the missions of
 * all loaded lists.
 */
#include "game/missions/MissionsManager.h"

#include "engine/scene/Runtime.h"
#include "game/core/GameData.h"
#include "game/core/RemoteSettingsManager.h"
#include "game/core/TableLoader.h"
#include "game/islands/IslandSeams.h"
#include "game/islands/OrderIslandConfig.h"
#include "game/islands/SceneTransition.h"
#include "game/missions/Mission.h"
#include "game/missions/MissionConditionBase.h"
#include "game/missions/Missions.h"
#include "game/missions/MissionsContainer.h"
#include "game/missions/SceneLookup.h"

namespace game {

int MissionsManager::Location() {
  engine::Runtime* runtime = engine::Runtime::CurrentOrNull();
  return runtime ? runtime->ActiveSceneNumber() : 0;
}

void MissionsManager::Fields(engine::FieldVisitor& v) {
  v.Field("containers", containers);
}

void MissionsManager::OnEnable() {
  // The lists load (and start listening for the remote configuration) before the manager
  // does, so on its arrival they hold the new lists by the time the manager runs again.
  Containers();
  unloadSubscription_ =
      engine::Subscription(SceneTransition::OnBeforeIslandUnload, [this] { DeinitializeAll(); });
  remoteSubscription_ = engine::Subscription(RemoteSettingsManager::OnRemoteConfigLoaded,
                                             [this] { OnRemoteConfigLoaded(); });
  rewardSubscription_ =
      engine::Subscription(Missions::OnTakeRewardButtonClick, [this] { MissionFinished(); });
}

void MissionsManager::Start() {
  Run();
}

void MissionsManager::OnDisable() {
  unloadSubscription_.Reset();
  remoteSubscription_.Reset();
  rewardSubscription_.Reset();
}

void MissionsManager::OnDestroy() {
  // The lists outlive the scene; none of their conditions may keep listening once it is gone.
  // The scene may be mid tear-down here, so the conditions must not look anything up in it.
  MissionConditionBase::sceneTearingDown = true;
  DeinitializeAll();
  // The flag is shared by all conditions, so it is lowered again for the next scene.
  MissionConditionBase::sceneTearingDown = false;
}

const std::vector<std::shared_ptr<MissionsContainer>>& MissionsManager::Containers() {
  if (!containersLoaded_) {
    containersLoaded_ = true;
    for (const std::string& name : containers)
      loaded_.push_back(TableLoader::Load<MissionsContainer>(name));
  }
  return loaded_;
}

MissionsContainer* MissionsManager::GetMissionContainer(int locationId) {
  for (const std::shared_ptr<MissionsContainer>& container : Containers())
    if (container && container->LocationId() == locationId) return container.get();
  return nullptr;
}

void MissionsManager::Run() {
  const int index = GetCurrentMissionIdx();
  if (MissionsContainer* container = GetMissionContainer(Location())) {
    if (Mission* mission = container->GetMission(index)) {
      // Initialized before the event, so listeners receive a mission that is already set up.
      mission->Initialize();
      OnMissionStart.Raise(*mission);
    }
  }
  // Requested also when the island is done; the routine is started only while the object is
  // active.
  if (gameObject().ActiveInHierarchy()) StartRoutine(RecalculateCrewAtEndOfFrame());
}

engine::Routine MissionsManager::RecalculateCrewAtEndOfFrame() {
  co_await engine::WaitForEndOfFrame{};
  IslandSeams::RecalculateCrew();
}

Mission* MissionsManager::GetCurrentMission() {
  MissionsContainer* container = GetMissionContainer(Location());
  return container ? container->GetMission(GetCurrentMissionIdx()) : nullptr;
}

int MissionsManager::GetCurrentMissionIdx() {
  return GetCurrentMissionIdx(Location());
}

int MissionsManager::GetCurrentMissionIdx(int locationId) {
  return GameData::GetCurrentMission(locationId);
}

int MissionsManager::GetMissionsCount() {
  return GetMissionsCount(Location());
}

int MissionsManager::GetMissionsCount(int locationId) {
  MissionsContainer* container = GetMissionContainer(locationId);
  return container ? container->MissionsCount() : 0;
}

bool MissionsManager::IsCurrentMissionCompleted() {
  Mission* mission = GetCurrentMission();
  return mission && mission->IsFinished;
}

bool MissionsManager::IsAvailableNextIsland() {
  return GetCurrentMissionIdx() >= GetMissionsCount();
}

std::vector<RewardData> MissionsManager::GetCurrentMissionReward() {
  Mission* mission = GetCurrentMission();
  return mission ? mission->RewardsData() : std::vector<RewardData>{};
}

int MissionsManager::GetComplededMissions() {
  GameData* data = FindInScene<GameData>();
  const OrderIslandConfig& order = *TableLoader::Load<OrderIslandConfig>(
      data ? std::string_view(data->orderIslandConfig) : std::string_view("order_island_config"));
  // With two positions whose islands have saved indices 5 and 6, and 2 saved here, the result is 5
  // + 6 + 2 + 1 = 14.
  int completed = 0;
  for (int position = 0; position < GameData::IslandNumber(); ++position)
    completed += GetCurrentMissionIdx(order.GetOrderIsland(position));
  return completed + GetCurrentMissionIdx() + 1;
}

void MissionsManager::MissionFinished() {
  const int index = GetCurrentMissionIdx();
  MissionsContainer* container = GetMissionContainer(Location());
  // A done island stays done: a late second press must not push the index further.
  if (!container || !container->IsMissionExist(index)) return;
  container->GetMission(index)->Deinitialize();
  // On the last of five missions index 4 becomes 5; no mission exists there, so nothing runs and
  // IsAvailableNextIsland turns true (5 >= 5).
  GameData::SetCurrentMission(Location(), index + 1);
  if (container->IsMissionExist(index + 1)) {
    // The progress is saved per location, not per mission, so it must be back at 0 before Run
    // initializes the next mission; until then the finished one's value is still stored.
    WipeConditionProgress();
    Run();
  }
}

void MissionsManager::WipeConditionProgress() {
  GameData::SetMissionConditionProgress(Location(), 0);
}

void MissionsManager::DeinitializeAll() {
  // Goes through loaded_ rather than Containers(), so ending the missions never loads a table
  // during tear-down.
  for (const std::shared_ptr<MissionsContainer>& container : loaded_)
    if (container) container->DeinitializeMissions();
}

void MissionsManager::OnRemoteConfigLoaded() {
  // The old mission ends before listeners reset, and Run comes last so that the mission it
  // announces is not cleared by that reset. The saved index is kept: at index 4, a new list of
  // three missions leaves nothing live.
  DeinitializeAll();
  OnReset.Raise();
  Run();
}

}  // namespace game
