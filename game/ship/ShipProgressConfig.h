#pragma once
// Player ship: the per-level balancing table of the five stats, the model per ship level and the
// advert rewards per ship level. Remote-capable ("ShipProgress"): every list reads the remote
// copy once it is applied, except the models, which exist only in the asset.
//
// Which row each user reads: stat values at the stat's stored level; model, picture and scale at
// the clamped row of ship level - 1; advert rewards at the clamped entry of the ship level.

#include <string>
#include <string_view>
#include <vector>

#include "game/core/JsonConvertableConfig.h"
#include "game/ship/ShipProgressConfigData.h"
#include "game/ship/VisualObjectStats.h"

namespace game {

class ShipProgressConfig : public JsonConvertableConfig<ShipProgressConfigData> {
 public:
  /// The asset under assets/tables/.
  static constexpr std::string_view kDefaultName = "ship_progress_config";

  /// Ship model and picture per ship level (asset only, never remote).
  std::vector<VisualObjectStats> visalsByLevel;

  // --- rows at a level, or nullptr past the end (how callers learn a stat is at its maximum) ---
  const IntStats* GetDamageByLevel(int level) const;
  const IntStats* GetSpeedByLevel(int level) const;
  const IntStats* GetHoldSizeByLevel(int level) const;
  const IntStats* GetMaxHealthByLevel(int level) const;
  const IntStats* GetNumberOfGunsByLevel(int level) const;
  const FloatStats* GetShipScaleByLevel(int level) const;
  const VisualObjectStats* GetVisalsByLevel(int level) const;

  // --- clamped rows: the last row past the end (the first below 0); nullptr only for an empty
  // list, which is a data error and is logged ---
  const FloatStats* GetClampedShipScaleByLevel(int level) const;
  const VisualObjectStats* GetClampedVisualsByLevel(int level) const;
  /// Advert rewards at the ship level itself, clamped; 0 (logged) for an empty list.
  int GetClampedAdsRewardByLevel(int level) const;
  int GetClampedAdsRewardByLevelBlackMark(int level) const;

  // --- true when `level` is at or past the list's length ---
  bool IsDamageLevelMax(int level) const;
  bool IsSpeedLevelMax(int level) const;
  bool IsHeathLevelMax(int level) const;
  bool IsHoldLevelMax(int level) const;
  bool IsGunsLevelMax(int level) const;

  // --- the lists in use ---
  const std::vector<FloatStats>& ShipScaleByLevel() const { return Data().shipScaleByLevel; }
  const std::vector<IntStats>& DamageByLevel() const { return Data().damageByLevel; }
  const std::vector<IntStats>& SpeedByLevel() const { return Data().speedByLevel; }
  const std::vector<IntStats>& HoldSizeByLevel() const { return Data().holdSizeByLevel; }
  const std::vector<IntStats>& MaxHealthByLevel() const { return Data().maxHealthByLevel; }
  const std::vector<IntStats>& NumberOfGunsByLevel() const { return Data().numberOfGunsByLevel; }
  const std::vector<int>& RewardedVideoGoldbyLevel() const {
    return Data().rewardedVideoGoldbyLevel;
  }
  const std::vector<int>& RewardedVideoBlackMarkbyLevel() const {
    return Data().rewardedVideoBlackMarkbyLevel;
  }
  const std::vector<VisualObjectStats>& VisalsByLevel() const { return visalsByLevel; }

  std::string_view GoogleSheetName() const override { return "ShipProgress"; }

  /// The asset holds the remote-shaped record plus the models.
  void Fields(engine::FieldVisitor& v) {
    JsonConvertableConfig::Fields(v);
    v.Field("visalsByLevel", visalsByLevel);
  }

 protected:
  std::string RemoteText() const override;
};

}  // namespace game
