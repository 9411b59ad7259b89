#pragma once
// Player ship: the fixed tuning record (not remote). The movement, gunnery and health parts each
// read the one shared table (assets/tables/ship_special_stats.json).

#include <string_view>

#include "engine/content/FieldVisitor.h"

namespace game {

struct ShipSpecialStats {
  /// The asset under assets/tables/.
  static constexpr std::string_view kDefaultName = "ship_special_stats";

  /// Radius of the firing range.
  int range = 0;
  /// Base time between volleys, milliseconds.
  int attackSpeed = 0;
  /// Added to a cannonball's flight progress as speed / 1000.
  int projectileSpeed = 0;
  /// How fast the broadside swings to the target, in thousandths per second.
  int turnSpeed = 0;
  /// Percent of the carried barrels that a sinking loses.
  int lostLootPersent = 0;
  /// Quiet time before health regenerates, milliseconds.
  int regenAfterFightMs = 0;
  /// Health regained per regeneration tick.
  int regenValuePerSec = 0;
  /// Health regained per fast-regeneration tick near home buildings.
  int shipyardRegen = 0;

  void Fields(engine::FieldVisitor& v) {
    v.Field("range", range);
    v.Field("attackSpeed", attackSpeed);
    v.Field("projectileSpeed", projectileSpeed);
    v.Field("turnSpeed", turnSpeed);
    v.Field("lostLootPersent", lostLootPersent);
    v.Field("regenAfterFightMs", regenAfterFightMs);
    v.Field("regenValuePerSec", regenValuePerSec);
    v.Field("shipyardRegen", shipyardRegen);
  }
};

}  // namespace game
