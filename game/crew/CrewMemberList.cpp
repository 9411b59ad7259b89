/*
 * Turns the stored JSON text into a sorted roster and back, and keeps the order as members are
 * added or levelled. Initialize parses, gives out uids and sorts; later changes go through Insert
 * or ChangeTransformCell, which rely on the list being sorted already. Uids are not written to the
 * text, so they identify a member only within one run.
 */
#include "game/crew/CrewMemberList.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/Runtime.h"

namespace game {
namespace {

engine::Preferences& Prefs() {
  return engine::Runtime::Current().Prefs();
}

// One stored entry, or false when it is not well formed.
bool ReadEntry(const nlohmann::json& entry, CellData& out) {
  if (!entry.is_object()) return false;
  const auto name = entry.find("nameCrewsMember");
  const auto level = entry.find("level");
  const auto rare = entry.find("rare");
  const auto profession = entry.find("profession");
  const auto equipped = entry.find("isEquippedData");
  if (name == entry.end() || !name->is_string() || name->get<std::string>().empty()) return false;
  if (level == entry.end() || !level->is_number_integer()) return false;
  if (rare == entry.end() || !rare->is_number_integer()) return false;
  if (profession == entry.end() || !profession->is_number_integer()) return false;
  // The equipped flag alone may be missing and then reads as false, but a value of another type
  // rejects the entry.
  if (equipped != entry.end() && !equipped->is_boolean()) return false;
  const int64_t lvl = level->get<int64_t>();
  const int64_t rarity = rare->get<int64_t>();
  const int64_t prof = profession->get<int64_t>();
  // Accepts levels 0 to 10000 and rarities 0 to 4. The output is written only after this test, so
  // a rejected entry leaves it untouched.
  if (lvl < 0 || lvl > 10000 || rarity < 0 || rarity > 4 ||
      !IsKnownProfession(static_cast<int>(prof)))
    return false;
  out.nameCrewsMember = name->get<std::string>();
  out.level = static_cast<int>(lvl);
  out.rare = static_cast<int>(rarity);
  out.profession = static_cast<ProfessionType>(prof);
  out.isEquippedData = equipped != entry.end() && equipped->get<bool>();
  return true;
}

}  // namespace

std::vector<CellData> CrewMemberList::Parse(std::string_view text, int* skipped) {
  std::vector<CellData> roster;
  int bad = 0;
  if (!text.empty()) {
    // With exceptions off, broken JSON yields a discarded value, which is not an array and so
    // takes the warning path below.
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (!root.is_array()) {
      engine::Log::Warning("Crew: the stored crew list is not a JSON array; starting without it");
      // Counts as one bad entry so that Initialize keeps a copy of the text.
      bad = 1;
    } else {
      for (size_t i = 0; i < root.size(); ++i) {
        CellData entry;
        // A bad entry costs only itself: of three entries with one at level -1, two are loaded and
        // skipped becomes 1.
        if (ReadEntry(root[i], entry)) {
          roster.push_back(std::move(entry));
        } else {
          ++bad;
          engine::Log::Warning("Crew: stored crew entry " + std::to_string(i) +
                               " is not a well-formed member; skipped");
        }
      }
    }
  }
  if (skipped) *skipped = bad;
  return roster;
}

std::string CrewMemberList::Serialize(const std::vector<CellData>& roster) {
  // The ordered variant writes keys in the order they are set below, where the plain json type
  // would sort them by name.
  nlohmann::ordered_json array = nlohmann::ordered_json::array();
  for (const CellData& entry : roster) {
    nlohmann::ordered_json item;
    item["nameCrewsMember"] = entry.nameCrewsMember;
    item["level"] = entry.level;
    item["rare"] = entry.rare;
    item["profession"] = static_cast<int>(entry.profession);
    item["isEquippedData"] = entry.isEquippedData;
    array.push_back(std::move(item));
  }
  return array.dump(2);
}

int CrewMemberList::Initialize() {
  const std::string text = Prefs().GetString(std::string(kMemberListKey));
  int skipped = 0;
  std::vector<CellData> parsed = Parse(text, &skipped);
  // The next save overwrites the main key with only the entries that could be read, so the full
  // raw text is first put under a second key.
  if (skipped > 0) Prefs().SetString(std::string(kUnreadableKey), text);
  for (CellData& entry : parsed) entry.uid = NextUid();
  // Stable, so members that compare equal keep their stored order.
  std::stable_sort(parsed.begin(), parsed.end(),
                   [](const CellData& a, const CellData& b) { return a.CompareTo(b) < 0; });
  items = std::move(parsed);
  return skipped;
}

std::string CrewMemberList::SaveCrewCells() const {
  std::string text = Serialize(items);
  Prefs().SetString(std::string(kMemberListKey), text);
  engine::Log::Debug(text);
  return text;
}

size_t CrewMemberList::InsertIndexFor(const CellData& entry) const {
  // The new entry goes before the first one that does not sort ahead of it, and so before its
  // equals. If CompareTo gives -1, 0 and 1 for three entries, the index is 1.
  for (size_t i = 0; i < items.size(); ++i)
    if (items[i].CompareTo(entry) >= 0) return i;
  return items.size();
}

size_t CrewMemberList::Insert(CellData entry) {
  const size_t index = InsertIndexFor(entry);
  items.insert(items.begin() + static_cast<std::ptrdiff_t>(index), std::move(entry));
  return index;
}

int CrewMemberList::ChangeTransformCell(int uid) {
  const auto it =
      std::find_if(items.begin(), items.end(), [uid](const CellData& e) { return e.uid == uid; });
  if (it == items.end()) return -1;
  CellData entry = std::move(*it);
  // Removed before the new position is sought, so the entry is not compared with its own
  // moved-from remains. The returned index therefore fits the list after the move.
  items.erase(it);
  return static_cast<int>(Insert(std::move(entry)));
}

// The pointer leads into the vector, so Insert, ChangeTransformCell or Initialize can invalidate
// it. Keep the uid and search again after such a call.
CellData* CrewMemberList::Find(int uid) {
  const auto it =
      std::find_if(items.begin(), items.end(), [uid](const CellData& e) { return e.uid == uid; });
  return it == items.end() ? nullptr : &*it;
}

const CellData* CrewMemberList::Find(int uid) const {
  const auto it =
      std::find_if(items.begin(), items.end(), [uid](const CellData& e) { return e.uid == uid; });
  return it == items.end() ? nullptr : &*it;
}

}  // namespace game
