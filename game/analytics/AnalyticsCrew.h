#pragma once
// Analytics: the crew's reports (a pirate got, levelled, equipped or unequipped, and the state of
// the whole crew), each a tag event with the mission tag and the ship context.

#include <string>
#include <string_view>

#include "game/analytics/AnalyticsPirate.h"
#include "game/core/Currency.h"

namespace game {

class AnalyticsCrew {
 public:
  AnalyticsCrew() = delete;

  /// Tag event `eventName` ("pirate_get", "pirate_levelup", "pirate_equipped",
  /// "pirate_unequipped"): level + 1, 0, the pirate object, the ship context. The object has
  /// "id", "class", "rarity" (+ 1), and "cause" only when `cause` is not empty.
  static void SendEventPirate(std::string_view eventName, const AnalyticsPirate& pirate,
                              std::string_view cause = {});
  /// Tag event "crew_state": the unequipped count, 0, one "Slot_<n>" object per slot ({} when
  /// empty, else "id", "class", "rarity" + 1, "level" + 1), the ship context.
  static void SendEventCrewState();
  /// The pirate_get cause for a bank chest: the chest type's name and the currency's name, both
  /// in snake case, joined by ":" ("SuperChest", Crystal gives "super_chest:crystal").
  static std::string GenerateCause(std::string_view chestTypeName, Currency currency);

  /// The pirate object of SendEventPirate.
  static std::string PirateObject(const AnalyticsPirate& pirate, std::string_view cause);
  /// The slots object of SendEventCrewState, in a kept buffer valid until the next call (it is
  /// built on every mission reward).
  static const std::string& SlotsObject();
  /// The profession's name in snake case ("captain" .. "quartermaster"); empty when unknown.
  static std::string ProfessionName(int profession);
};

}  // namespace game
