#pragma once
// Analytics: the bank chest report.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/core/Currency.h"

namespace game {

class AnalyticsBank {
 public:
  AnalyticsBank() = delete;

  /// One awarded pirate: character id and rarity (from 0).
  using Reward = std::pair<std::string, int>;

  /// Tag event "chest_opened": the mission tag, the price, 0, the chest object and the ship
  /// context. `chestTypeName` is the chest type's enumeration name ("Chest", "SuperChest").
  static void SendEventChestOpened(std::string_view chestTypeName, Currency currency, int price,
                                   const std::vector<Reward>& rewards);
  /// The chest object: "type" and "currency" in snake case, and "rewards" as one text of
  /// "id:rarity+1" entries joined by ",".
  static std::string ChestObject(std::string_view chestTypeName, Currency currency,
                                 const std::vector<Reward>& rewards);
};

}  // namespace game
