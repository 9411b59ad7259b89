#pragma once
// The ship-progress table's lists as one record: the JSON root of both the built-in table and
// its remote override. Row index = stat level.

#include <vector>

#include "engine/content/FieldVisitor.h"
#include "game/ship/FloatStats.h"
#include "game/ship/IntStats.h"

namespace game {

struct ShipProgressConfigData {
  std::vector<FloatStats> shipScaleByLevel;
  std::vector<IntStats> damageByLevel;
  std::vector<IntStats> speedByLevel;
  std::vector<IntStats> holdSizeByLevel;
  std::vector<IntStats> maxHealthByLevel;
  std::vector<IntStats> numberOfGunsByLevel;
  /// Gold of the free-gold advert offer, by ship level.
  std::vector<int> rewardedVideoGoldbyLevel;
  /// Black marks of the free-black-mark advert offer, by ship level.
  std::vector<int> rewardedVideoBlackMarkbyLevel;

  void Fields(engine::FieldVisitor& v) {
    v.Field("shipScaleByLevel", shipScaleByLevel);
    v.Field("damageByLevel", damageByLevel);
    v.Field("speedByLevel", speedByLevel);
    v.Field("holdSizeByLevel", holdSizeByLevel);
    v.Field("maxHealthByLevel", maxHealthByLevel);
    v.Field("numberOfGunsByLevel", numberOfGunsByLevel);
    v.Field("rewardedVideoGoldbyLevel", rewardedVideoGoldbyLevel);
    v.Field("rewardedVideoBlackMarkbyLevel", rewardedVideoBlackMarkbyLevel);
  }
};

}  // namespace game
