#pragma once
// Player ship: the persisted flat stat bonuses that interactive sea objects grant, one float key
// per stat, and a counter of grants. Read and written through at each access.

#include <string_view>

#include "game/ship/ShipParamentersType.h"

namespace game {

class ShipAdditionalStats {
 public:
  /// The stored bonus (0 when never written); -1 for None.
  float operator[](ShipParamentersType type) const;
  /// Stores the bonus and adds 1 to BuffsCount; None changes nothing.
  void Set(ShipParamentersType type, float value);
  /// How many bonuses were granted ("additional_ship_upgrades").
  int BuffsCount() const;
  /// Writes 0 to the five bonuses and to the counter.
  void Reset();

  /// The key of a stat's bonus ("additional_ship_damage"); empty for None.
  static std::string_view Key(ShipParamentersType type);
  /// The bonus as the ship uses it: truncated toward zero (2.9 adds 2, -0.5 adds 0).
  static int Truncated(float bonus);

  static constexpr std::string_view kBuffsCountKey = "additional_ship_upgrades";
};

}  // namespace game
