#pragma once
// How a path follower walks its points.

#include "engine/core/EnumNames.h"

namespace game {

enum class MovementType {
  Loop = 0,    ///< 0, 1, 2, 0, 1, 2 ...
  Line = 1,    ///< 0, 1, 2, 1, 0, 1, 2 ...
  Circle = 2,  ///< round Points[1]
};

}  // namespace game

template <>
struct engine::EnumTraits<game::MovementType> {
  static constexpr EnumName kNames[] = {{0, "Loop"}, {1, "Line"}, {2, "Circle"}};
};
