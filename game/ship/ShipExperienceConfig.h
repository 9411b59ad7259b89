#pragma once
// Player ship: the experience table that turns experience into a ship level ("ShipExperience").
// It sits on the remote-capable base but takes no remote override: the asset's list is always
// the one in use.

#include <string_view>
#include <vector>

#include "game/core/JsonConvertableConfig.h"
#include "game/ship/ShipExperienceConfigData.h"

namespace game {

class ShipExperienceConfig : public JsonConvertableConfig<ShipExperienceConfigData> {
 public:
  /// The asset under assets/tables/ (GameData::experienceConfig names it too).
  static constexpr std::string_view kDefaultName = "ship_experience_config";

  /// The experience needed per level step; a ship level at or past its length is the maximum.
  const std::vector<int>& LevelUpNeededExperienceList() const {
    return Data().levelUpNeededExperienceList;
  }

  std::string_view GoogleSheetName() const override { return "ShipExperience"; }
  /// This table has no remote text: applying does nothing.
  void SetExternaSerializablelData() override {}
};

}  // namespace game
