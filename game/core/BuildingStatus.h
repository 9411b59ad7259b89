#pragma once
// A building's stored state, kept in the store by name.

#include "engine/core/EnumNames.h"

namespace game {

enum class BuildingStatus {
  /// Never set.
  None = 0,
  NotAvailableToBuild = 1,
  Building = 2,
  Idle = 3,
};

}  // namespace game

template <>
struct engine::EnumTraits<game::BuildingStatus> {
  static constexpr EnumName kNames[] = {
      {0, "None"}, {1, "NotAvailableToBuild"}, {2, "Building"}, {3, "Idle"}};
};
