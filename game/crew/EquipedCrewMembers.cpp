/*
 * Answers questions about the crew slots by scanning a plain list of uids in which 0 marks an
 * empty slot; nothing here changes the list.
 */
#include "game/crew/EquipedCrewMembers.h"

#include <algorithm>

#include "game/crew/CrewMemberList.h"

namespace game {

int EquipedCrewMembers::GetEquippedCount() const {
  return static_cast<int>(
      std::count_if(slotContainer.begin(), slotContainer.end(), [](int uid) { return uid != 0; }));
}

// The bound is the container's present size: with five slots Quartermaster gives 4, with an empty
// container the same call gives -1.
int EquipedCrewMembers::SlotOf(ProfessionType profession) const {
  const int slot = static_cast<int>(profession);
  return slot >= 0 && slot < static_cast<int>(slotContainer.size()) ? slot : -1;
}

int EquipedCrewMembers::GetHidedCrewCell(ProfessionType profession,
                                         const CrewMemberList& roster) const {
  for (int uid : slotContainer) {
    if (uid == 0) continue;
    // A uid without a roster entry is passed over and the search goes on.
    const CellData* member = roster.Find(uid);
    if (member && member->profession == profession) return uid;
  }
  return 0;
}

bool EquipedCrewMembers::Holds(int uid) const {
  return uid != 0 &&
         std::find(slotContainer.begin(), slotContainer.end(), uid) != slotContainer.end();
}

}  // namespace game
