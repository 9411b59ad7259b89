#pragma once
// The academy buff levels, one int key per buff kind, read and written through at each access.
// Every level change counts in "buffs_count_key" and is reported to analytics.

#include <string_view>

#include "game/core/BuffType.h"

namespace game {

class ShipBuffsStatsHolder {
 public:
  /// The stored level of `type`; -1 for a kind without a key (None, Reputation).
  int operator[](BuffType type) const;
  /// Stores the level of a kind with a key, logs "Deb set {0} {1}", counts the change and
  /// reports it (event name, level, island number); kinds without a key change nothing.
  void Set(BuffType type, int level);
  /// Level changes over the whole game ("buffs_count_key").
  int BuffsCount() const;
  /// Sets the five levels to 0; the change count stays.
  void Reset();

  /// The level key of a kind ("intimidation_key"), empty when it has none.
  static std::string_view LevelKey(BuffType type);
  /// The analytics event of a kind ("buff_spawn_reguce_level_key"), empty when it has none.
  static std::string_view EventName(BuffType type);

  static constexpr std::string_view kBuffsCountKey = "buffs_count_key";
};

}  // namespace game
