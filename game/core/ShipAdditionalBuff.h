#pragma once
// Extra buff values that interactive objects grant, one float key per buff kind, read and written
// through at each access. They do not enter the academy's buff values.

#include <string_view>

#include "game/core/BuffType.h"

namespace game {

class ShipAdditionalBuff {
 public:
  /// The stored extra value of `type`; -1 for a kind without a key (None, Reputation).
  float operator[](BuffType type) const;
  /// Stores the value of a kind with a key, logs "Deb set {0} {1}" and counts the addition;
  /// kinds without a key change nothing.
  void Set(BuffType type, float value);
  /// Additions over the whole game ("additional_buffs_count_key").
  int AdditionalBuffsCount() const;
  /// Sets the five values and the count to 0.
  void Reset();

  /// The key of a kind ("additional_luck_key"), empty when it has none.
  static std::string_view ValueKey(BuffType type);

  static constexpr std::string_view kCountKey = "additional_buffs_count_key";
};

}  // namespace game
