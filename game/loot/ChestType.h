#pragma once
// Loot: the kinds of chest point. Both spawn the same gold chest; any other value spawns nothing.

#include "engine/core/EnumNames.h"

namespace game {

enum class ChestType {
  ChestGold = 0,
  ChestAds = 1,
};

}  // namespace game

template <>
struct engine::EnumTraits<game::ChestType> {
  static constexpr EnumName kNames[] = {{0, "ChestGold"}, {1, "ChestAds"}};
};
