#pragma once
// The kinds of enemy. Values are compared for equality only; the names are what analytics and
// localisation keys spell.

#include "engine/core/EnumNames.h"

namespace game {

enum class EnemyType {
  Kraken = 1,
  EnemyShip = 2,
  Shark = 4,
  Godzilla = 16,
  Hydra = 32,
};

}  // namespace game

// -1 is no enemy's kind: a kill mission names it to count every kind, so content may hold it.
template <>
struct engine::EnumTraits<game::EnemyType> {
  static constexpr EnumName kNames[] = {{-1, "Any"},  {1, "Kraken"},    {2, "EnemyShip"},
                                        {4, "Shark"}, {16, "Godzilla"}, {32, "Hydra"}};
};
