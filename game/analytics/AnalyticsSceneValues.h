#pragma once
// SEAM: the values analytics needs from subsystems that are not all built yet. Each function
// reads the stored keys of its subsystem directly, or answers the "no such object" value, so the
// reports are complete today; when a subsystem arrives, its function here is the one place to
// switch over to the live object (the ship's health and damage, the crew slots, the mission).

#include <optional>
#include <string>
#include <vector>

#include "game/analytics/AnalyticsPirate.h"
#include "game/core/BuildingType.h"

namespace game {

/// The crew as analytics sees it: every roster entry and what sits in each slot, in slot order.
struct AnalyticsCrewView {
  /// Number of pirates owned.
  int rosterCount = 0;
  /// One entry per crew slot; none for an empty slot.
  std::vector<std::optional<AnalyticsPirate>> slots;
};

class AnalyticsSceneValues {
 public:
  AnalyticsSceneValues() = delete;

  /// The ship's maximum health with crew bonuses (CharacterHealth.GetCharacterHp), 0 without a
  /// ship.
  static int ShipHp();
  /// The ship's damage with crew bonuses (CharacterShooting.GetCharacterDamage), 0 without a ship.
  static int ShipDamage();
  /// Whether the scene has the building (the context reads 0 for a missing one).
  /// SEAM: true until the buildings exist; then a scene search for the building's object.
  static bool HasBuilding(BuildingType type);
  /// The crew, read from the stored roster ("crew_member_list_data"); the equipped pirates sit
  /// in five slots in profession order (the last equipped entry of a profession wins).
  /// SEAM: the slot order comes from the crew screen's slot controllers once they exist.
  /// The view is kept between calls (an unchanged roster is not parsed again): valid until the
  /// next call.
  static const AnalyticsCrewView& Crew();
  /// The current island's tag from the order table (GameData.TagNameCurrentIsland); without a
  /// GameData, the tag of the loaded scene (or of the stored island number before any load).
  static std::string IslandTag();
  /// The island's location id: the loaded scene's number (0 before any scene).
  static int LocationId();
  /// The current mission's index from "current_mission" + location id.
  static int MissionIndex();
  /// The current mission condition's analytics identifier ("Kill_Shark_lvl2_10").
  /// Empty when no mission is live.
  static std::string ConditionDescription();
};

}  // namespace game
