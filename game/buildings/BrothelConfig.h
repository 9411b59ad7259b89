#pragma once
// The brothel's table: income per minute and capacity per level with the gold to reach the next
// level, how full it must be for the advert collect and how full a new brothel starts.

#include <vector>

#include "engine/content/FieldVisitor.h"

namespace game {

struct IncomeByLevels {
  /// Gold per minute.
  int incomeValuePerMin = 0;
  /// Gold to reach the next income level.
  int incomeUpgradePrice = 0;
  void Fields(engine::FieldVisitor& v) {
    v.Field("incomeValuePerMin", incomeValuePerMin);
    v.Field("incomeUpgradePrice", incomeUpgradePrice);
  }
};

struct CapacityByLevel {
  /// Gold.
  int capacityValue = 0;
  /// Gold to reach the next capacity level.
  int capacityUpgradePrice = 0;
  void Fields(engine::FieldVisitor& v) {
    v.Field("capacityValue", capacityValue);
    v.Field("capacityUpgradePrice", capacityUpgradePrice);
  }
};

struct BrothelConfig {
  static constexpr const char* kDefaultName = "brothel_config";

  std::vector<IncomeByLevels> incomeByLevel;
  std::vector<CapacityByLevel> capacityByLevel;
  /// Percent: the brothel must be fuller than this for the advert collect.
  int allowCollectByAdsPersent = 50;
  /// Percent of the capacity a freshly built brothel holds.
  int startingValuesInBrothelInPercent = 20;

  void Fields(engine::FieldVisitor& v) {
    v.Field("incomeByLevel", incomeByLevel);
    v.Field("capacityByLevel", capacityByLevel);
    v.Field("allowCollectByAdsPersent", allowCollectByAdsPersent);
    v.Field("startingValuesInBrothelInPercent", startingValuesInBrothelInPercent);
  }
};

/// One brothel building level: its look and the barrels to build.
struct BrothelSettings {
  engine::TemplateRef Visual;
  int buildPrice = 0;
  /// Not read.
  int goldCountPerMinute = 0;
  int maxGoldCount = 0;
  void Fields(engine::FieldVisitor& v) {
    v.Field("Visual", Visual);
    v.Field("buildPrice", buildPrice);
    v.Field("goldCountPerMinute", goldCountPerMinute);
    v.Field("maxGoldCount", maxGoldCount);
  }
};

}  // namespace game
