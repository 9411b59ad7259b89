#pragma once
// The academy's buff kinds. Used by the stored buff levels here and by the academy, the crew and
// the interactive objects; the names travel to analytics and localisation keys.

#include "engine/core/EnumNames.h"

namespace game {

enum class BuffType {
  None = 0,
  Intimidation = 1,
  SpawnReduce = 2,
  Luck = 3,
  CritChance = 4,
  CritValue = 5,
  /// Has no table, key or report.
  Reputation = 6,
};

}  // namespace game

template <>
struct engine::EnumTraits<game::BuffType> {
  static constexpr EnumName kNames[] = {{0, "None"},      {1, "Intimidation"}, {2, "SpawnReduce"},
                                        {3, "Luck"},      {4, "CritChance"},   {5, "CritValue"},
                                        {6, "Reputation"}};
};
