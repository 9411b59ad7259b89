#pragma once
// Missions: what taking a mission's reward grants, granted in list order.

#include <vector>

#include "engine/content/FieldVisitor.h"
#include "game/missions/RewardData.h"

namespace game {

struct MissionReward {
  std::vector<RewardData> rewardsData;

  void Fields(engine::FieldVisitor& v) { v.Field("rewardsData", rewardsData); }
};

}  // namespace game
