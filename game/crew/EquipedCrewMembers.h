#pragma once
// Crew: the five slots, one per profession (slot i serves ProfessionType i, the order of the slot
// controllers on the crew screen). Each slot is empty (0) or holds a roster entry's uid.

#include <array>
#include <vector>

#include "game/crew/CellData.h"
#include "game/crew/ProfessionType.h"

namespace game {

class CrewMemberList;

class EquipedCrewMembers {
 public:
  /// uid per slot; 0 for an empty slot.
  std::vector<int> slotContainer;

  /// Appends five empty slots.
  void AddedEmptySlots() { slotContainer.insert(slotContainer.end(), kProfessionCount, 0); }
  /// The number of filled slots.
  int GetEquippedCount() const;
  /// The slot serving `profession` (slot i serves profession i); -1 without such a slot.
  int SlotOf(ProfessionType profession) const;
  /// The uid in the first filled slot whose member has that profession, or 0.
  int GetHidedCrewCell(ProfessionType profession, const CrewMemberList& roster) const;
  /// Whether any slot holds this uid.
  bool Holds(int uid) const;
};

}  // namespace game
