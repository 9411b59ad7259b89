/*
 * Turns the stored island number into a table row and reads the multipliers from it. The getters
 * without an index all go through GetIslandData, which always yields a row, while GetNameIsland
 * checks its index itself and does not clamp. Remote text comes from the publisher's game config,
 * and OnExternalDataApplied decides whether the parsed table may replace the built-in one.
 */
#include "game/islands/IslandsConfig.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/core/GameData.h"
#include "game/publisher/Vorlane.h"

namespace game {
namespace {

// Only an exact zero, the default of an unset field, becomes 1, so an unfilled price multiplier
// leaves the price unchanged instead of making it free.
float OneWhenZero(float value) {
  return value == 0.0f ? 1.0f : value;
}

}  // namespace

const IslandData& IslandsConfig::GetIslandData() const {
  return GetIslandData(GameData::IslandNumber());
}

const IslandData& IslandsConfig::GetIslandData(int islandNumber) const {
  const std::vector<IslandData>& rows = IslandsData();
  if (rows.empty()) {
    // The table must have a row; a default row keeps the game going.
    static const IslandData kEmpty;
    // The row is static because a reference to it is returned.
    engine::Log::Error("IslandsConfig: the island table has no rows");
    return kEmpty;
  }
  const int last = static_cast<int>(rows.size()) - 1;
  if (islandNumber > last) {
    engine::Log::Warning(engine::Format("No island data for island number: {0}", last));
    return rows[last];
  }
  // With three rows, island 5 was already given row 2 above, island 1 gets row 1, and a negative
  // number gets row 0.
  return rows[islandNumber < 0 ? 0 : islandNumber];
}

float IslandsConfig::GetChestAnLootCoinMultiplier() const {
  return GetIslandData().resultChestAndLootCoinMultiplier;
}

float IslandsConfig::GetExchangeBarrelMultiplier() const {
  return GetIslandData().resultExchangeBarrelMultiplier;
}

float IslandsConfig::GetBrothelIncomeCoinMultiplier() const {
  return GetIslandData().resultBrothelIncomeCoinMultiplier;
}

float IslandsConfig::GetBrothelCapacityCoinMultiplier() const {
  return GetIslandData().resultBrothelCapacityCoinMultiplier;
}

float IslandsConfig::GetBrothelIncomePriceMultiplier() const {
  return OneWhenZero(GetIslandData().resultBrothelIncomePriceMultiplier);
}

float IslandsConfig::GetBrothelCapacityPriceMultiplier() const {
  return OneWhenZero(GetIslandData().resultBrothelCapacityPriceMultiplier);
}

std::string IslandsConfig::GetNameIsland(int index) const {
  const std::vector<IslandData>& rows = IslandsData();
  if (index < 0 || index >= static_cast<int>(rows.size())) {
    engine::Log::Warning(engine::Format("No island name for island number: {0}", index));
    return {};
  }
  return rows[index].islandName;
}

std::string IslandsConfig::RemoteText() const {
  return Vorlane::gameConfig().islandConfigData;
}

void IslandsConfig::OnExternalDataApplied() {
  // Without a row no island has multipliers, so such a table is refused.
  if (serializableData && !serializableData->islandsData.empty()) return;
  engine::Log::Error("Remote island table refused, built-in values kept: it has no rows");
  // Dropping the parsed table and clearing the flag together leaves no trace of the refused data
  // as applied.
  serializableData.reset();
  externalDataSerialized_ = false;
}

}  // namespace game
