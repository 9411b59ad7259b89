// Fuzzes the remote configuration as the publisher kit reads it, and every remote table text in
// it, read the way the tables apply a remote copy; the input is also tried as each table's text.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Runtime.h"
#include "fuzz/FuzzSupport.h"
#include "game/islands/IslandsConfig.h"
#include "game/islands/OrderIslandConfig.h"
#include "game/publisher/LocalKit.h"
#include "game/publisher/VorlaneGameConfig.h"
#include "game/ship/ShipExperienceConfig.h"
#include "game/ship/ShipProgressConfig.h"

namespace {

// One remote table: the field of the configuration that carries it and how the game reads it.
// Tables added to the remote configuration get a line here.
struct RemoteTable {
  const char* field;
  std::function<void(std::string_view text)> read;
};

void ReadIslands(std::string_view text) {
  game::IslandsConfig table;
  table.SetExternaSerializablelData(text);
  for (int island : {-1, 0, 3, 1000}) {
    const game::IslandData& row = table.GetIslandData(island);
    (void)row;
  }
  (void)table.GetChestAnLootCoinMultiplier();
  (void)table.GetBrothelIncomePriceMultiplier();
  (void)table.GetNameIsland(0);
}

void ReadOrder(std::string_view text) {
  game::OrderIslandConfig table;
  table.SetExternaSerializablelData(text);
  table.FindIsland();
  (void)table.TotalIslands();
  (void)table.Island();
  for (int island : {-1, 0, 6, 1000}) (void)table.TagOfIsland(island);
}

void ReadShipProgress(std::string_view text) {
  game::ShipProgressConfig table;
  table.SetExternaSerializablelData(text);
  for (int level : {-1, 0, 1, 5, 1000}) {
    (void)table.GetDamageByLevel(level);
    (void)table.GetClampedShipScaleByLevel(level);
    (void)table.GetClampedVisualsByLevel(level);
    (void)table.GetClampedAdsRewardByLevel(level);
    (void)table.IsGunsLevelMax(level);
  }
}

void ReadShipExperience(std::string_view text) {
  game::ShipExperienceConfig table;
  table.JsonConvertableConfig<game::ShipExperienceConfigData>::SetExternaSerializablelData(text);
  (void)table.LevelUpNeededExperienceList();
}

const std::vector<RemoteTable>& Tables() {
  static const std::vector<RemoteTable> tables = {
      {"islandConfigData", ReadIslands},
      {"orderIslandConfigData", ReadOrder},
      {"shipProgressConfigData", ReadShipProgress},
      {"shipExperienceConfigData", ReadShipExperience},
  };
  return tables;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::SilenceLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The tables read the island number from the store of the current runtime.
  (void)fuzz::SharedRuntime();
  const std::string_view text = fuzz::AsText(data, size);

  game::VorlaneGameConfig config;
  if (game::LocalKit::ReadRemoteConfig(text, "fuzz", config)) {
    for (const RemoteTable& table : Tables()) {
      if (const std::string* field = config.TextFieldNamed(table.field); field && !field->empty())
        table.read(*field);
    }
  }
  for (const RemoteTable& table : Tables()) table.read(text);
  return 0;
}
