#pragma once
// Crew: the roster, in roster order, and its stored form. The roster is kept as JSON text under
// "crew_member_list_data": an indented array of {nameCrewsMember, level, rare, profession,
// isEquippedData}. A stored text that is not a JSON array, or entries that are not well formed,
// are skipped with a warning (the unreadable text is kept under a backup key), never a crash.

#include <string>
#include <string_view>
#include <vector>

#include "game/crew/CellData.h"

namespace game {

class CrewMemberList {
 public:
  static constexpr std::string_view kMemberListKey = "crew_member_list_data";
  /// Where a stored roster that could not be read in full is kept, so nothing is lost for good.
  static constexpr std::string_view kUnreadableKey = "crew_member_list_data_unreadable";

  /// The roster in roster order.
  std::vector<CellData> items;

  /// Reads the stored roster into items (sorted into roster order, stable). An empty text gives
  /// an empty roster. Returns the number of stored entries that had to be skipped.
  int Initialize();
  /// The stored entries of `text` that are well formed, in stored order; `skipped` counts the
  /// others (each logged with its index). A text that is not a JSON array counts as one.
  static std::vector<CellData> Parse(std::string_view text, int* skipped);
  /// The roster as its stored JSON text (two-space indents, members in the stored order).
  static std::string Serialize(const std::vector<CellData>& roster);

  /// Serialises items, stores the text, writes it to the debug log and returns it.
  std::string SaveCrewCells() const;
  /// Index where `entry` goes: before the first entry that does not rank above it.
  size_t InsertIndexFor(const CellData& entry) const;
  /// Inserts at InsertIndexFor and returns the index.
  size_t Insert(CellData entry);
  /// Moves the entry with this uid to its roster place again (after a level-up); its new index,
  /// or -1 when there is none.
  int ChangeTransformCell(int uid);
  /// The entry with this uid, or nullptr.
  CellData* Find(int uid);
  const CellData* Find(int uid) const;

  /// Hands out run-time handles (never 0).
  int NextUid() { return ++lastUid_; }

 private:
  int lastUid_ = 0;
};

}  // namespace game
