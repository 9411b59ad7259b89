#pragma once
// Islands: the order in which the seven islands are played. It maps the player's island number
// (progress, 0 for the first island played) to an island tag and so to the island's scene number,
// which is fixed by the tag and doubles as the island's location id (its missions and keys).
// Remote-capable ("OrderIslands"): a remote order replaces the built-in one as a whole.
//
// Island numbers beyond the list (a remote order shorter than the player's progress) read the
// last row, with a warning; a negative number reads row 0. A remote order that is empty or names
// an unknown tag is refused at once and the built-in order stays.

#include <map>
#include <string>
#include <string_view>

#include "engine/content/FieldVisitor.h"
#include "game/core/JsonConvertableConfig.h"
#include "game/islands/OrderIslandConfigData.h"

namespace game {

class OrderIslandConfig : public JsonConvertableConfig<OrderIslandConfigData> {
 public:
  /// The table's asset under assets/tables/.
  static constexpr std::string_view kDefaultName = "order_island_config";

  /// The fixed tag -> scene number map ("tutorial_island" 0 ... "elven_lands" 6).
  static const std::map<std::string, int, std::less<>>& islandMap();
  /// The scene number of a tag, or -1 for a tag that is not an island.
  static int SceneOfTag(std::string_view tag);

  /// Number of rows of the order in use.
  int TotalIslands() const;
  /// The scene number of the current island (the stored island number's row).
  int Island() const;
  /// The scene number of the island played at island number `island`.
  int GetOrderIsland(int island) const;
  /// The tag of the current island ("bone_island"); IslandKey() is the same value.
  std::string GetNameIslandIndex() const;
  std::string IslandKey() const { return GetNameIslandIndex(); }
  /// The tag of the island played at island number `island`.
  std::string TagOfIsland(int island) const;

  /// Rebuilds the reverse index from tag to island number (run once at start-up). A tag listed
  /// twice is logged as an error of the table; its first row counts.
  void FindIsland();
  /// The island number at which `tag` is played, from the last FindIsland; -1 when not listed.
  int IslandNumberOfTag(std::string_view tag) const;

  std::string_view GoogleSheetName() const override { return "OrderIslands"; }

  /// The asset: "localDataConfig" (the built-in rows) and the four carried numbers.
  void Fields(engine::FieldVisitor& v);

 protected:
  std::string RemoteText() const override;
  void OnExternalDataApplied() override;

 private:
  // The row of `island`, clamped into the list; nullptr for an empty list (logged).
  const OrderData* RowOf(int island) const;

  std::map<std::string, int, std::less<>> islandNumbers_;
};

}  // namespace game
