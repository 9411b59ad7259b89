#pragma once
// Missions: one entry of an island's mission list, a condition paired with a reward. A mission is
// live between Initialize and Deinitialize; it follows its condition's completion meanwhile.

#include <vector>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Event.h"
#include "game/core/Polymorphic.h"
#include "game/missions/MissionConditionBase.h"
#include "game/missions/MissionReward.h"
#include "game/missions/RewardData.h"

namespace game {

class Mission {
 public:
  /// What must be done; one of the condition kinds (none only in a broken table).
  Polymorphic<MissionConditionBase> condition;
  /// What taking the reward grants.
  MissionReward reward;

  /// Copy of the condition's finished flag, refreshed by CheckState.
  bool IsFinished = false;
  const std::vector<RewardData>& RewardsData() const { return reward.rewardsData; }

  /// Follows OnComplete, makes the condition live, then CheckState.
  void Initialize();
  /// IsFinished from the condition (false without one).
  void CheckState();
  /// Stops following OnComplete and ends the condition's listening.
  void Deinitialize();

  void Fields(engine::FieldVisitor& v) {
    v.Field("condition", condition);
    v.Field("reward", reward);
  }

 private:
  engine::Subscription completeSubscription_;
};

}  // namespace game
