/*
 * Composes the mission tag from the current scene values on each call and attaches it to the
 * mission panel's level and click reports.
 */
#include "game/analytics/AnalyticsMissions.h"

#include <cstdio>

#include "game/analytics/AnalyticsContextCreator.h"
#include "game/analytics/AnalyticsSceneValues.h"
#include "game/publisher/Vorlane.h"

namespace game {

std::string AnalyticsMissions::GetTag() {
  char number[16];
  // Index 2 gives "03"; two digits is a minimum, so index 99 gives "100".
  std::snprintf(number, sizeof(number), "%02d", AnalyticsSceneValues::MissionIndex() + 1);
  std::string tag = AnalyticsSceneValues::IslandTag();
  tag += '_';
  tag += number;
  tag += '_';
  // With no live mission this adds nothing and the tag ends in an underscore, as in
  // "bone_island_03_".
  tag += AnalyticsSceneValues::ConditionDescription();
  return tag;
}

void AnalyticsMissions::SendLevelStarted(int completedMissions) {
  Vorlane::trackLevelStarted(GetTag(), completedMissions, 0, "", 0,
                             AnalyticsContextCreator::ShipContext());
}

void AnalyticsMissions::SendLevelCompleted(int completedMissions) {
  Vorlane::trackLevelCompleted(GetTag(), completedMissions, 0, "", 0,
                               AnalyticsContextCreator::ShipContext());
}

void AnalyticsMissions::SendFindTargetClick() {
  Vorlane::trackClick(GetTag(), "find_mission_target");
}

}  // namespace game
