#pragma once
// Missions: one island's mission list, a balancing table (assets/tables/missions_<tag>.json)
// whose list the remote configuration can replace through its field "MissionsIsland_<id>".
// Accessors read the remote list once one is in force, else the table's own list.

#include <string>
#include <vector>

#include "engine/content/FieldVisitor.h"
#include "game/core/JsonConvertableConfig.h"
#include "game/missions/Mission.h"
#include "game/missions/MissionsContainerConfigData.h"

namespace game {

class MissionsContainer : public JsonConvertableConfig<MissionsContainerConfigData> {
 public:
  /// The location id (scene number) of the island whose missions this holds.
  int locationId = 0;

  int LocationId() const { return locationId; }
  /// The list in force.
  const std::vector<Mission>& Missions() const { return Data().missions; }
  std::vector<Mission>& Missions();
  int MissionsCount() const { return static_cast<int>(Data().missions.size()); }
  /// True when `missionIdx` names a mission of the list in force.
  bool IsMissionExist(int missionIdx) const {
    return missionIdx >= 0 && missionIdx < MissionsCount();
  }
  /// The mission at `missionIdx`, or nullptr past the end (callers check IsMissionExist).
  Mission* GetMission(int missionIdx);

  /// Ends every mission of the table's own list and, with a remote list in force, of that too.
  void DeinitializeMissions();

  /// The remote field name for a location, "MissionsIsland_3".
  static std::string RemoteFieldName(int locationId);
  /// A remote list text with its member names put in the spelling the reader expects: the
  /// remote text may write them in any case ("Target", "buildingtype").
  static std::string NormaliseMemberNames(std::string_view text);

  std::string_view GoogleSheetName() const override { return "Missions"; }
  /// The table file: locationId and the list.
  void Fields(engine::FieldVisitor& v);

 protected:
  std::string RemoteText() const override;
};

}  // namespace game
