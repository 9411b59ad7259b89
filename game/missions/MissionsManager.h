#pragma once
// Missions: the scene singleton that runs the island's missions one at a time. The live mission
// is the one at the island's saved index ("current_mission" + location id); taking its reward
// (Missions.OnTakeRewardButtonClick) saves the next index and makes that mission live. Once the
// index has passed the last mission the island is done and the next island opens.
//
// Public for the sea map and the scene flow: GetComplededMissions, IsAvailableNextIsland,
// GetCurrentMissionIdx(locationId), GetMissionsCount(locationId).
//
// Rules:
//  - Run() is called once from Start, after every scene object was created and enabled, so the
//    missions panel already listens to OnMissionStart.
//  - A remote configuration ends the live mission, raises OnReset and runs again on the lists in
//    force (the tables apply their remote lists first: they subscribed earlier).
//  - Leaving the island (and the manager going away) ends the live mission's listening.
//  - A location without a list makes nothing live and counts as done.

#include <memory>
#include <string>
#include <vector>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Event.h"
#include "engine/routines/Routine.h"
#include "game/core/SingletonComponent.h"
#include "game/missions/RewardData.h"

namespace game {

class Mission;
class MissionsContainer;

class MissionsManager : public SingletonComponent<MissionsManager> {
 public:
  /// Table names of the mission lists, one per island (assets/tables/<name>.json).
  std::vector<std::string> containers;

  /// Raised each time a mission is made live.
  static inline engine::Event<Mission&> OnMissionStart;
  /// Raised after a remote configuration arrived, before the live mission is set up again.
  static inline engine::Event<> OnReset;

  /// The active scene's number, which keys the island's missions.
  static int Location();

  /// Makes the mission at the saved index live (nothing when the island is done).
  void Run();
  /// The first list of that location, or nullptr.
  MissionsContainer* GetMissionContainer(int locationId);
  /// The live mission, or nullptr when the island is done or has no list.
  Mission* GetCurrentMission();
  static int GetCurrentMissionIdx();
  static int GetCurrentMissionIdx(int locationId);
  int GetMissionsCount();
  int GetMissionsCount(int locationId);
  /// False when no mission is live.
  bool IsCurrentMissionCompleted();
  /// True once every mission of the island has been finished and its reward taken.
  bool IsAvailableNextIsland();
  /// The live mission's reward lines; empty when none is live.
  std::vector<RewardData> GetCurrentMissionReward();
  /// The 1-based number of the live mission over the whole game: the saved indices of the
  /// islands played before this one (by island order), plus this island's, plus 1.
  int GetComplededMissions();
  /// Advances the island: ends mission i, saves i + 1, and makes it live when it exists.
  void MissionFinished();
  /// Writes 0 to the active location's condition progress.
  static void WipeConditionProgress();
  /// Ends the listening of every mission of every list.
  void DeinitializeAll();

  void Fields(engine::FieldVisitor& v) override;
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  engine::Routine RecalculateCrewAtEndOfFrame();
  void OnRemoteConfigLoaded();
  const std::vector<std::shared_ptr<MissionsContainer>>& Containers();

  std::vector<std::shared_ptr<MissionsContainer>> loaded_;
  bool containersLoaded_ = false;
  engine::Subscription unloadSubscription_;
  engine::Subscription remoteSubscription_;
  engine::Subscription rewardSubscription_;
};

}  // namespace game
