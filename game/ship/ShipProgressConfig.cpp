/*
 * Looks up balancing rows by level in three ways: a strict lookup that gives null outside the
 * list, a clamped one that falls back to the nearest row, and a test for levels past the end. The
 * public getters only choose the list and the way. Stat lists come from the data in use, which may
 * be remote, while the models come from this asset's own list.
 */
#include "game/ship/ShipProgressConfig.h"

#include "engine/core/Log.h"
#include "game/publisher/Vorlane.h"

namespace game {
namespace {

// The pointer refers into the list itself, so it must not be kept across a change of that list.
template <class Row>
const Row* RowAt(const std::vector<Row>& rows, int level) {
  if (level < 0 || level >= static_cast<int>(rows.size())) return nullptr;
  return &rows[static_cast<size_t>(level)];
}

// With 5 rows, level 7 gives row 4 and level -1 gives row 0. The empty check has to come first,
// since there would be no last row to clamp to.
template <class Row>
const Row* ClampedRowAt(const std::vector<Row>& rows, int level, std::string_view list) {
  if (rows.empty()) {
    engine::Log::Error("ShipProgressConfig: " + std::string(list) + " is empty");
    return nullptr;
  }
  const int last = static_cast<int>(rows.size()) - 1;
  return &rows[static_cast<size_t>(level < 0 ? 0 : (level > last ? last : level))];
}

// With 5 rows, level 4 is still below the maximum and level 5 is at it. A negative level is not
// past the end although RowAt gives null for it, and an empty list counts as maxed from level 0.
template <class Row>
bool IsPastEnd(const std::vector<Row>& rows, int level) {
  return level >= static_cast<int>(rows.size());
}

}  // namespace

const IntStats* ShipProgressConfig::GetDamageByLevel(int level) const {
  return RowAt(DamageByLevel(), level);
}
const IntStats* ShipProgressConfig::GetSpeedByLevel(int level) const {
  return RowAt(SpeedByLevel(), level);
}
const IntStats* ShipProgressConfig::GetHoldSizeByLevel(int level) const {
  return RowAt(HoldSizeByLevel(), level);
}
const IntStats* ShipProgressConfig::GetMaxHealthByLevel(int level) const {
  return RowAt(MaxHealthByLevel(), level);
}
const IntStats* ShipProgressConfig::GetNumberOfGunsByLevel(int level) const {
  return RowAt(NumberOfGunsByLevel(), level);
}
const FloatStats* ShipProgressConfig::GetShipScaleByLevel(int level) const {
  return RowAt(ShipScaleByLevel(), level);
}
const VisualObjectStats* ShipProgressConfig::GetVisalsByLevel(int level) const {
  return RowAt(visalsByLevel, level);
}

const FloatStats* ShipProgressConfig::GetClampedShipScaleByLevel(int level) const {
  return ClampedRowAt(ShipScaleByLevel(), level, "shipScaleByLevel");
}
const VisualObjectStats* ShipProgressConfig::GetClampedVisualsByLevel(int level) const {
  return ClampedRowAt(visalsByLevel, level, "visalsByLevel");
}
// Indexed by the ship level itself, not level - 1 as the models are, so level 1 reads the second
// entry.
int ShipProgressConfig::GetClampedAdsRewardByLevel(int level) const {
  const int* reward = ClampedRowAt(RewardedVideoGoldbyLevel(), level, "rewardedVideoGoldbyLevel");
  return reward ? *reward : 0;
}
int ShipProgressConfig::GetClampedAdsRewardByLevelBlackMark(int level) const {
  const int* reward =
      ClampedRowAt(RewardedVideoBlackMarkbyLevel(), level, "rewardedVideoBlackMarkbyLevel");
  return reward ? *reward : 0;
}

bool ShipProgressConfig::IsDamageLevelMax(int level) const {
  return IsPastEnd(DamageByLevel(), level);
}
bool ShipProgressConfig::IsSpeedLevelMax(int level) const {
  return IsPastEnd(SpeedByLevel(), level);
}
bool ShipProgressConfig::IsHeathLevelMax(int level) const {
  return IsPastEnd(MaxHealthByLevel(), level);
}
bool ShipProgressConfig::IsHoldLevelMax(int level) const {
  return IsPastEnd(HoldSizeByLevel(), level);
}
bool ShipProgressConfig::IsGunsLevelMax(int level) const {
  return IsPastEnd(NumberOfGunsByLevel(), level);
}

std::string ShipProgressConfig::RemoteText() const {
  return Vorlane::gameConfig().shipProgressConfigData;
}

}  // namespace game
