#pragma once
// The shark's state machine: Swim -> Attack (within hitDistance) -> Wait (stopAfterAttackMs) ->
// Swim; MoveToPoint after the ship leaves or sinks, back to Swim at the start point.

#include "engine/core/EnumNames.h"

namespace game {

enum class State {
  Swim = 0,
  Attack = 1,
  Wait = 2,
  MoveToPoint = 3,
};

}  // namespace game

template <>
struct engine::EnumTraits<game::State> {
  static constexpr EnumName kNames[] = {
      {0, "Swim"}, {1, "Attack"}, {2, "Wait"}, {3, "MoveToPoint"}};
};
