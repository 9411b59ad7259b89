#pragma once
// Islands: the multipliers of rewards and prices per island number (not per scene, so a remote
// order that swaps two islands keeps the multipliers growing with the player's progress).
// Remote-capable ("Islands"). An island number at or beyond the end of the list uses the last
// row, with the warning "No island data for island number: {0}" naming that row.

#include <string>
#include <string_view>
#include <vector>

#include "game/core/JsonConvertableConfig.h"
#include "game/islands/IslandConfigData.h"

namespace game {

class IslandsConfig : public JsonConvertableConfig<IslandConfigData> {
 public:
  /// The table's asset under assets/tables/ (the name GameData::islandsConfig holds).
  static constexpr std::string_view kDefaultName = "islands_config";

  /// The rows in use (remote or built-in).
  const std::vector<IslandData>& IslandsData() const { return Data().islandsData; }
  /// The row of the stored island number, clamped to the last row (warned).
  const IslandData& GetIslandData() const;
  /// The row of `islandNumber`, clamped the same way.
  const IslandData& GetIslandData(int islandNumber) const;

  /// The current row's fields as stored (0 stays 0).
  float GetChestAnLootCoinMultiplier() const;
  float GetExchangeBarrelMultiplier() const;
  float GetBrothelIncomeCoinMultiplier() const;
  float GetBrothelCapacityCoinMultiplier() const;
  /// The current row's price fields, 0 read as 1.
  float GetBrothelIncomePriceMultiplier() const;
  float GetBrothelCapacityPriceMultiplier() const;

  /// islandName of row `index` without clamping; empty (warned) when there is no such row.
  std::string GetNameIsland(int index) const;

  std::string_view GoogleSheetName() const override { return "Islands"; }

 protected:
  std::string RemoteText() const override;
  void OnExternalDataApplied() override;
};

}  // namespace game
