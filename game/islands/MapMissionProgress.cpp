#include "game/islands/MapMissionProgress.h"

#include "game/core/GameData.h"

namespace game {

std::pair<int, int> MapMissionProgress::Get(int locationId) {
  // SEAM (missions): MissionsManager's current mission index and mission count of the location.
  return {GameData::GetCurrentMission(locationId), 0};
}

}  // namespace game
