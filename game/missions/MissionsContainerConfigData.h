#pragma once
// Missions: the record of an island's mission list, as the table file and the remote
// configuration ("MissionsIsland_<location id>") write it.

#include <vector>

#include "engine/content/FieldVisitor.h"
#include "game/missions/Mission.h"

namespace game {

struct MissionsContainerConfigData {
  std::vector<Mission> missions;

  void Fields(engine::FieldVisitor& v) { v.Field("missions", missions); }
};

}  // namespace game
