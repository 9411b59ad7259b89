#include "game/islands/MapMissionProgress.h"

#include "game/core/GameData.h"
#include "game/missions/MissionsManager.h"

namespace game {

std::pair<int, int> MapMissionProgress::Get(int locationId) {
  // The island scene's missions know the list's length; between scenes only the index is stored.
  if (MissionsManager* missions = MissionsManager::Instance())
    return {MissionsManager::GetCurrentMissionIdx(locationId),
            missions->GetMissionsCount(locationId)};
  return {GameData::GetCurrentMission(locationId), 0};
}

}  // namespace game
