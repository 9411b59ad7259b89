/*
 * Translates between an island's number in the play order, its tag and its scene number. RowOf
 * finds the row for a number, and islandMap turns that row's tag into a scene. The way back, from
 * tag to number, reads islandNumbers_, so FindIsland must run first and again after the rows
 * change.
 */
#include "game/islands/OrderIslandConfig.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "game/core/GameData.h"
#include "game/publisher/Vorlane.h"

namespace game {

// The values are scene numbers, which MapPopupConfig also uses to index its page templates, so
// changing one here means moving its template too. The std::less<> comparator lets SceneOfTag
// search by string_view without building a string.
const std::map<std::string, int, std::less<>>& OrderIslandConfig::islandMap() {
  static const std::map<std::string, int, std::less<>> kMap = {
      {"tutorial_island", 0}, {"bone_island", 1}, {"ice_world", 2},  {"crimson_sea", 3},
      {"eastlands", 4},       {"dark_swamp", 5},  {"elven_lands", 6}};
  return kMap;
}

int OrderIslandConfig::SceneOfTag(std::string_view tag) {
  const auto& map = islandMap();
  auto it = map.find(tag);
  return it == map.end() ? -1 : it->second;
}

int OrderIslandConfig::TotalIslands() const {
  return static_cast<int>(Data().dataConfig.size());
}

int OrderIslandConfig::Island() const {
  return GetOrderIsland(GameData::IslandNumber());
}

// If row 1 holds "ice_world", island 1 gives scene 2. An empty order or an unknown tag gives 0,
// which is also the scene of "tutorial_island".
int OrderIslandConfig::GetOrderIsland(int island) const {
  const OrderData* row = RowOf(island);
  if (!row) return 0;
  const int scene = SceneOfTag(row->order);
  if (scene < 0) {
    // Only a broken built-in asset gets here: remote orders are checked when applied.
    engine::Log::Error("OrderIslandConfig: unknown island tag \"" + row->order + "\"");
    return 0;
  }
  return scene;
}

std::string OrderIslandConfig::GetNameIslandIndex() const {
  return TagOfIsland(GameData::IslandNumber());
}

std::string OrderIslandConfig::TagOfIsland(int island) const {
  const OrderData* row = RowOf(island);
  return row ? row->order : std::string();
}

void OrderIslandConfig::FindIsland() {
  islandNumbers_.clear();
  const auto& rows = Data().dataConfig;
  for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
    // The first listing wins: a tag in rows 1 and 4 keeps number 1, and the second is only logged.
    auto [it, inserted] = islandNumbers_.try_emplace(rows[i].order, i);
    if (!inserted)
      engine::Log::Error(
          engine::Format("OrderIslandConfig: island \"{0}\" is listed twice (rows {1} and {2})",
                         rows[i].order, it->second, i));
  }
}

int OrderIslandConfig::IslandNumberOfTag(std::string_view tag) const {
  auto it = islandNumbers_.find(tag);
  // The answer is also -1 for a listed tag while FindIsland has not yet filled the index.
  return it == islandNumbers_.end() ? -1 : it->second;
}

void OrderIslandConfig::Fields(engine::FieldVisitor& v) {
  // The visitor is bound to the built-in data, not to whatever Data() currently returns.
  OrderIslandConfigData& data = BuiltIn();
  v.Field("localDataConfig", data.dataConfig);
  v.Field("minCrystal", data.minCrystal);
  v.Field("maxCrystal", data.maxCrystal);
  v.Field("minKey", data.minKey);
  v.Field("maxKey", data.maxKey);
}

std::string OrderIslandConfig::RemoteText() const {
  return Vorlane::gameConfig().orderIslandConfigData;
}

void OrderIslandConfig::OnExternalDataApplied() {
  // An order the scenes cannot follow would strand the player, so it is refused whole.
  std::string problem;
  if (!serializableData || serializableData->dataConfig.empty()) problem = "it lists no island";
  if (serializableData) {
    for (const OrderData& row : serializableData->dataConfig) {
      if (SceneOfTag(row.order) < 0) {
        problem = "\"" + row.order + "\" is not an island";
        break;
      }
    }
  }
  if (problem.empty()) return;
  engine::Log::Error("Remote island order refused, built-in order kept: " + problem);
  // The parsed data and its flag are cleared together, so neither still reports a remote order.
  serializableData.reset();
  externalDataSerialized_ = false;
}

const OrderData* OrderIslandConfig::RowOf(int island) const {
  const auto& rows = Data().dataConfig;
  if (rows.empty()) {
    engine::Log::Error("OrderIslandConfig: the island order is empty");
    return nullptr;
  }
  const int last = static_cast<int>(rows.size()) - 1;
  // Numbers outside the order are clamped: with 7 rows, island 9 uses row 6 with a warning, and -1
  // uses row 0 silently. Only an empty order gives null.
  if (island > last) {
    engine::Log::Warning(
        engine::Format("No island order for island number: {0}; row {1} is used", island, last));
    return &rows[last];
  }
  return &rows[island < 0 ? 0 : island];
}

}  // namespace game
