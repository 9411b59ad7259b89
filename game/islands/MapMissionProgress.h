#pragma once
// Islands: what the sea map shows of an island's missions, (current mission index, mission
// count) for a location id. Until the missions manager answers, the index is the stored
// "current_mission" + location id and the count is 0 (unknown); the map then shows the pointer
// and an empty bar without numbers.

#include <utility>

namespace game {

class MapMissionProgress {
 public:
  MapMissionProgress() = delete;

  /// (current mission index, mission count) of the island with this location id.
  static std::pair<int, int> Get(int locationId);
  /// True when the count is known and the index has reached it.
  static bool IsComplete(std::pair<int, int> progress) {
    return progress.second > 0 && progress.first >= progress.second;
  }
};

}  // namespace game
