#pragma once
// Analytics: the mission tag that names where in the game a report happened
// ("bone_island_03_Kill_Shark_lvl2_10"), and the mission panel's level reports.

#include <string>

namespace game {

class AnalyticsMissions {
 public:
  AnalyticsMissions() = delete;

  /// The island's tag, "_", the current mission's index + 1 as two digits, "_", and the current
  /// condition's analytics identifier.
  static std::string GetTag();

  /// Vorlane::trackLevelStarted with the mission tag, the completed missions, 0, "", 0 and the
  /// ship context (the missions panel, on start and before the rating prompt).
  static void SendLevelStarted(int completedMissions);
  /// Vorlane::trackLevelCompleted, same arguments (taking a mission's reward).
  static void SendLevelCompleted(int completedMissions);
  /// Vorlane::trackClick with the mission tag and "find_mission_target".
  static void SendFindTargetClick();
};

}  // namespace game
