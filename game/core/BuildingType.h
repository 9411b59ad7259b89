#pragma once
// The island's building kinds; the name starts each building's stored keys
// ("Shipyard_building_level"), so the names are part of the save format.

#include "engine/core/EnumNames.h"

namespace game {

enum class BuildingType {
  None = 0,
  Lighthouse = 1,
  Shipyard = 2,
  Marketplace = 3,
  /// No building of this kind exists.
  Fort = 4,
  /// No building of this kind exists.
  Tavern = 5,
  Brothel = 6,
  Academy = 7,
};

}  // namespace game

template <>
struct engine::EnumTraits<game::BuildingType> {
  static constexpr EnumName kNames[] = {{0, "None"},        {1, "Lighthouse"}, {2, "Shipyard"},
                                        {3, "Marketplace"}, {4, "Fort"},       {5, "Tavern"},
                                        {6, "Brothel"},     {7, "Academy"}};
};
