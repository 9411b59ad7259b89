#pragma once
// The shipyard upgrade popup's cells; the ship-upgrade mission names its stat by this kind too.

#include "engine/core/EnumNames.h"

namespace game {

enum class CellType {
  None = 0,
  Damage = 1,
  Guns = 2,
  Speed = 3,
  Health = 4,
  Hold = 5,
  Visual = 6,
};

}  // namespace game

template <>
struct engine::EnumTraits<game::CellType> {
  static constexpr EnumName kNames[] = {{0, "None"},   {1, "Damage"}, {2, "Guns"},  {3, "Speed"},
                                        {4, "Health"}, {5, "Hold"},   {6, "Visual"}};
};
