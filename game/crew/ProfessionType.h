#pragma once
// The five crew professions; each has one slot on the ship. Stored and sent as numbers.

#include "engine/core/EnumNames.h"

namespace game {

enum class ProfessionType {
  Captain = 0,
  Navigator = 1,
  Cannoneer = 2,
  Carpenter = 3,
  Quartermaster = 4,
};

/// Number of professions, and so of crew slots.
inline constexpr int kProfessionCount = 5;

/// True for the five named professions.
inline bool IsKnownProfession(int profession) {
  return profession >= 0 && profession < kProfessionCount;
}

}  // namespace game

template <>
struct engine::EnumTraits<game::ProfessionType> {
  static constexpr EnumName kNames[] = {
      {0, "Captain"}, {1, "Navigator"}, {2, "Cannoneer"}, {3, "Carpenter"}, {4, "Quartermaster"}};
};
