/*
 * Looks up academy buff rows by kind and level, with Rows as the one place that maps a kind to its
 * list.
 */
#include "game/buildings/AcademyBuffsConfig.h"

#include <algorithm>

namespace game {

const std::vector<FloatStats>& AcademyBuffsConfig::Rows(BuffType type) const {
  // Static because the function returns a reference, which must outlive the call.
  static const std::vector<FloatStats> kNone;
  switch (type) {
    case BuffType::Intimidation:
      return extraGoldFromEnemiesAndChests;
    case BuffType::SpawnReduce:
      return respawnTimeReduce;
    case BuffType::Luck:
      return dodgeChance;
    case BuffType::CritChance:
      return critChance;
    case BuffType::CritValue:
      return critBonus;
    default:
      return kNone;
  }
}

const FloatStats* AcademyBuffsConfig::GetBuffByLevel(BuffType type, int level) const {
  const std::vector<FloatStats>& rows = Rows(type);
  if (level < 0 || level >= static_cast<int>(rows.size())) return nullptr;
  return &rows[static_cast<size_t>(level)];
}

const FloatStats* AcademyBuffsConfig::GetClampedBuffByLevel(BuffType type, int level) const {
  const std::vector<FloatStats>& rows = Rows(type);
  // Must come before the clamp, whose upper bound would be -1 for an empty list.
  if (rows.empty()) return nullptr;
  return &rows[static_cast<size_t>(std::clamp(level, 0, static_cast<int>(rows.size()) - 1))];
}

bool AcademyBuffsConfig::IsBuffLevelMax(BuffType type, int level) const {
  // With 5 rows, level 4 gives false and 5 gives true; a kind without rows is at its maximum from
  // level 0.
  return level >= static_cast<int>(Rows(type).size());
}

}  // namespace game
