#pragma once
// Analytics: the ship context that most reports carry, a small JSON object with the state of the
// ship, the buildings, the crew and the secondary currencies, built afresh at each report (in a
// reused buffer, so a report does not allocate).

#include <string>

namespace game {

class AnalyticsContextCreator {
 public:
  AnalyticsContextCreator() = delete;

  /// The context as one JSON object without blanks, members in this order: ship_level,
  /// lighthouse_level, shipyard_level, barthel_level, academy_level, health_level, guns_level,
  /// damage_level, cargo_level, speed_level, upgrades_count, academy_buffs_count, hp, dmg,
  /// pirate_levels, pirate_rarities (texts "1;0;3"), barrel, black_mark, key, rum. Texts are
  /// escaped. Reads the preferences store of the current runtime. The text is built in one
  /// buffer kept for every call: valid until the next call (copy it to keep it).
  static const std::string& ShipContext();

  /// "a;b;c" of the slots' level + 1 (or rarity + 1 when `rarities`), 0 for an empty slot.
  static std::string JoinSlots(bool rarities);
};

}  // namespace game
