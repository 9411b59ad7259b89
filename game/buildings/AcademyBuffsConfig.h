#pragma once
// The academy's table: per buff kind a list of rows (row i is the buff at level i: its value as a
// fraction, the black marks it costs and the ship experience it grants), and the academy's own
// building levels. It takes no remote override, so the asset's values are the ones in use.

#include <string_view>
#include <vector>

#include "engine/content/FieldVisitor.h"
#include "game/core/BuffType.h"
#include "game/ship/FloatStats.h"

namespace game {

/// One academy building level: the barrels for the next level and the look.
struct AcademyUpgradeSettings {
  int Price = 0;
  engine::TemplateRef Visual;
  void Fields(engine::FieldVisitor& v) {
    v.Field("Price", Price);
    v.Field("Visual", Visual);
  }
};

class AcademyBuffsConfig {
 public:
  std::vector<FloatStats> extraGoldFromEnemiesAndChests;
  std::vector<FloatStats> respawnTimeReduce;
  std::vector<FloatStats> dodgeChance;
  std::vector<FloatStats> critChance;
  std::vector<FloatStats> critBonus;
  /// Not read.
  float academyCurrencySpawnProbability = 0.1f;
  std::vector<AcademyUpgradeSettings> academyUpgradeSettings;

  /// The rows of a kind (empty for kinds without a table).
  const std::vector<FloatStats>& Rows(BuffType type) const;
  /// The row at `level`, or nullptr past the end.
  const FloatStats* GetBuffByLevel(BuffType type, int level) const;
  /// The row at `level` clamped to the list; nullptr for an empty list.
  const FloatStats* GetClampedBuffByLevel(BuffType type, int level) const;
  /// True when `level` is at or past the row count.
  bool IsBuffLevelMax(BuffType type, int level) const;

  void Fields(engine::FieldVisitor& v) {
    v.Field("extraGoldFromEnemiesAndChests", extraGoldFromEnemiesAndChests);
    v.Field("respawnTimeReduce", respawnTimeReduce);
    v.Field("dodgeChance", dodgeChance);
    v.Field("critChance", critChance);
    v.Field("critBonus", critBonus);
    v.Field("academyCurrencySpawnProbability", academyCurrencySpawnProbability);
    v.Field("academyUpgradeSettings", academyUpgradeSettings);
  }
};

}  // namespace game
