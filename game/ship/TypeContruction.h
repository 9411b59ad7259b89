#pragma once
// The hull shapes that enemy ship models are assembled from (index into ShipVisualConfig).

#include "engine/core/EnumNames.h"

namespace game {

enum class TypeContruction {
  Small = 0,
  Med = 1,
  Big = 2,
  SmallFastWarship = 3,
  SmallMobileWarship = 4,
};

}  // namespace game

template <>
struct engine::EnumTraits<game::TypeContruction> {
  static constexpr EnumName kNames[] = {
      {0, "Small"}, {1, "Med"}, {2, "Big"}, {3, "SmallFastWarship"}, {4, "SmallMobileWarship"}};
};
