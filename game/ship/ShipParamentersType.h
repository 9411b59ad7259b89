#pragma once
// The five upgradable ship stats, wherever a stat is chosen by value (bonuses, the shipyard's
// rows, interactive-object actions).

#include "engine/core/EnumNames.h"

namespace game {

enum class ShipParamentersType {
  None = 0,
  Speed = 1,
  Health = 2,
  Guns = 3,
  Damage = 4,
  Hold = 5,
};

}  // namespace game

template <>
struct engine::EnumTraits<game::ShipParamentersType> {
  static constexpr EnumName kNames[] = {{0, "None"}, {1, "Speed"},  {2, "Health"},
                                        {3, "Guns"}, {4, "Damage"}, {5, "Hold"}};
};
