#pragma once
// Islands: one row of the island multipliers, indexed by island number.

#include <string>

#include "engine/content/FieldVisitor.h"

namespace game {

struct IslandData {
  /// The island's name line in the welcome popup.
  std::string islandName = "Island ";
  /// Gold from chests and dropped loot.
  float resultChestAndLootCoinMultiplier = 0.0f;
  /// Gold per barrel at the marketplace.
  float resultExchangeBarrelMultiplier = 0.0f;
  /// Brothel income per minute.
  float resultBrothelIncomeCoinMultiplier = 0.0f;
  /// Brothel capacity and the capacity upgrade price.
  float resultBrothelCapacityCoinMultiplier = 0.0f;
  /// Read by GetBrothelIncomePriceMultiplier; 0 reads as 1.
  float resultBrothelIncomePriceMultiplier = 0.0f;
  /// The brothel income upgrade price; 0 reads as 1.
  float resultBrothelCapacityPriceMultiplier = 0.0f;

  void Fields(engine::FieldVisitor& v) {
    v.Field("islandName", islandName);
    v.Field("resultChestAndLootCoinMultiplier", resultChestAndLootCoinMultiplier);
    v.Field("resultExchangeBarrelMultiplier", resultExchangeBarrelMultiplier);
    v.Field("resultBrothelIncomeCoinMultiplier", resultBrothelIncomeCoinMultiplier);
    v.Field("resultBrothelCapacityCoinMultiplier", resultBrothelCapacityCoinMultiplier);
    v.Field("resultBrothelIncomePriceMultiplier", resultBrothelIncomePriceMultiplier);
    v.Field("resultBrothelCapacityPriceMultiplier", resultBrothelCapacityPriceMultiplier);
  }
};

}  // namespace game
