#pragma once
// Crew: the stored record of one owned pirate, and the roster order.

#include <string>

#include "game/crew/ProfessionType.h"

namespace game {

struct CellData {
  /// The character id.
  std::string nameCrewsMember;
  /// From 0; shown as level + 1.
  int level = 0;
  /// 0 (grey) to 4 (orange).
  int rare = 0;
  /// Copied from the character when collected; fixed from then on.
  ProfessionType profession = ProfessionType::Captain;
  /// Sits in its profession's slot.
  bool isEquippedData = false;
  /// Run-time handle of this entry (not stored): screens refer to members by it, since an
  /// entry's index moves when members are collected or levelled.
  int uid = 0;

  /// Roster order: negative when this entry goes before `other` (higher rarity first, then
  /// higher level), 0 when they rank equal, positive when it goes after.
  int CompareTo(const CellData& other) const {
    if (rare != other.rare) return rare > other.rare ? -1 : 1;
    if (level != other.level) return level > other.level ? -1 : 1;
    return 0;
  }
};

}  // namespace game
