// The island order, the island multipliers and the sea map's page building.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/Template.h"
#include "engine/core/LogCapture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/GameData.h"
#include "game/core/TableLoader.h"
#include "game/islands/IslandsConfig.h"
#include "game/islands/MapPopupConfig.h"
#include "game/islands/MapPopupContent.h"
#include "game/islands/OrderIslandConfig.h"
#include "tests/game/islands/IslandsFixture.h"

namespace game::testing {
namespace {

// Tests how an island number, the place in the play order, becomes a scene, a tag, a row of
// multipliers and a map page. OrderIslandConfig turns the number into a row, the row into a tag
// and the tag into a scene number, while IslandsConfig takes its row straight from the number.
// Tests either load the shipped tables through TableLoader or fill a local config through
// BuiltIn(), and some then lay remote JSON over it. GameData holds the island number that the
// getters without an argument read, so it is set before them. The index of a tag in this array is
// its scene number.
constexpr const char* kTags[] = {"tutorial_island", "bone_island", "ice_world",  "crimson_sea",
                                 "eastlands",       "dark_swamp",  "elven_lands"};

// Builds a remote order with one row per tag: the tags a and b give {"dataConfig": [{"order":
// "a"},{"order": "b"}]}. Tags go in unescaped, so they must not contain quotes or backslashes.
std::string OrderJson(const std::vector<std::string>& tags) {
  std::string text = R"({"dataConfig": [)";
  for (size_t i = 0; i < tags.size(); ++i)
    text += (i ? "," : "") + std::string(R"({"order": ")") + tags[i] + "\"}";
  return text + "]}";
}

class IslandTablesTest : public IslandsFixture {
 protected:
  OrderIslandConfig& Order() {
    return *TableLoader::Load<OrderIslandConfig>("order_island_config");
  }
  IslandsConfig& Islands() { return *TableLoader::Load<IslandsConfig>("islands_config"); }
};

// With the shipped order the mapping is the identity, so number, row and scene agree for 0 to 6.
// The swap test below is where they come apart.
TEST_F(IslandTablesTest, DefaultOrderPlaysIslandNumberNOnSceneN) {
  OrderIslandConfig& order = Order();
  ASSERT_EQ(order.TotalIslands(), 7);
  for (int n = 0; n < 7; ++n) {
    SCOPED_TRACE(n);
    GameData::SetIslandNumber(n);
    EXPECT_EQ(order.Island(), n);
    EXPECT_EQ(order.GetOrderIsland(n), n);
    EXPECT_EQ(order.GetNameIslandIndex(), kTags[n]);
    EXPECT_EQ(order.IslandKey(), kTags[n]);
    EXPECT_EQ(OrderIslandConfig::SceneOfTag(kTags[n]), n);
  }
  // A tag without a scene gives -1, which cannot be mistaken for scene 0.
  EXPECT_EQ(OrderIslandConfig::SceneOfTag("atlantis"), -1);
}

TEST_F(IslandTablesTest, RemoteSwapMovesScenesAndTagsButNotMultipliers) {
  OrderIslandConfig& order = Order();
  IslandsConfig& islands = Islands();
  // Read before the remote order is applied, so the later comparison shows that the swap left the
  // multipliers with the island number.
  const float secondRowCoins = islands.GetIslandData(1).resultChestAndLootCoinMultiplier;
  const float thirdRowCoins = islands.GetIslandData(2).resultChestAndLootCoinMultiplier;
  order.SetExternaSerializablelData(
      OrderJson({"tutorial_island", "ice_world", "bone_island", "crimson_sea", "eastlands",
                 "dark_swamp", "elven_lands"}));
  ASSERT_TRUE(order.isExternalDataSerialized());

  // Row 1 now holds ice_world, so number 1 plays scene 2 but still pays by multiplier row 1.
  // Number 2 is the mirror case: scene 1 with row 2.
  GameData::SetIslandNumber(1);
  EXPECT_EQ(order.Island(), 2);
  EXPECT_EQ(order.GetNameIslandIndex(), "ice_world");
  EXPECT_FLOAT_EQ(islands.GetChestAnLootCoinMultiplier(), secondRowCoins);
  GameData::SetIslandNumber(2);
  EXPECT_EQ(order.Island(), 1);
  EXPECT_EQ(order.GetNameIslandIndex(), "bone_island");
  EXPECT_FLOAT_EQ(islands.GetChestAnLootCoinMultiplier(), thirdRowCoins);
}

// A refused order leaves the built-in one in force. One unknown tag is enough to refuse the whole
// list, even though the tag before it is valid.
TEST_F(IslandTablesTest, RemoteOrderThatStrandsThePlayerIsRefused) {
  struct Case {
    const char* what;
    std::string text;
  };
  const Case cases[] = {
      {"empty list", R"({"dataConfig": []})"},
      {"unknown tag", OrderJson({"tutorial_island", "atlantis"})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh config for each case, so one case cannot leave its result to the next.
    OrderIslandConfig order;
    order.BuiltIn().dataConfig = {{"tutorial_island"}, {"bone_island"}};
    engine::LogCapture log;
    order.SetExternaSerializablelData(c.text);
    EXPECT_FALSE(order.isExternalDataSerialized());
    EXPECT_EQ(order.TotalIslands(), 2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Remote island order refused"));
  }
}

// The tag lookup works from an index that FindIsland builds, so it has to run first. For a tag in
// rows 1 and 2 the first row wins and the repeat is logged; bone_island is a real scene tag but
// has no row here, hence -1.
TEST_F(IslandTablesTest, FindIslandIndexesTagsAndReportsATagListedTwice) {
  OrderIslandConfig order;
  order.BuiltIn().dataConfig = {{"tutorial_island"}, {"ice_world"}, {"ice_world"}};
  EXPECT_EQ(order.IslandNumberOfTag("ice_world"), -1);  // nothing indexed before FindIsland
  engine::LogCapture log;
  order.FindIsland();
  EXPECT_EQ(order.IslandNumberOfTag("ice_world"), 1);
  EXPECT_EQ(order.IslandNumberOfTag("tutorial_island"), 0);
  EXPECT_EQ(order.IslandNumberOfTag("bone_island"), -1);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "listed twice"));
}

// Number 5 with two rows is clamped to row 1, crimson_sea, which is scene 3. Number -2 is clamped
// to row 0, tutorial_island, which is scene 0.
TEST_F(IslandTablesTest, IslandNumberPastAShortOrderReadsTheLastRow) {
  OrderIslandConfig order;
  order.BuiltIn().dataConfig = {{"tutorial_island"}, {"crimson_sea"}};
  engine::LogCapture log;
  GameData::SetIslandNumber(5);
  EXPECT_EQ(order.Island(), 3);
  EXPECT_EQ(order.GetNameIslandIndex(), "crimson_sea");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "island number: 5"));
  GameData::SetIslandNumber(-2);  // a broken store reads the first island
  EXPECT_EQ(order.Island(), 0);
}

TEST_F(IslandTablesTest, IslandNumberNineWithSevenRowsUsesRowSix) {
  IslandsConfig& islands = Islands();
  ASSERT_EQ(islands.IslandsData().size(), 7u);
  GameData::SetIslandNumber(9);
  engine::LogCapture log;
  // Bound by reference because the next check compares addresses: the getter must hand out the
  // table's own row 6, not an equal copy.
  const IslandData& row = islands.GetIslandData();
  EXPECT_EQ(&row, &islands.IslandsData()[6]);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "No island data for island number: 6"));
  EXPECT_FLOAT_EQ(islands.GetExchangeBarrelMultiplier(), row.resultExchangeBarrelMultiplier);
}

// The four coin and barrel fields are set to zero and must come back as zero. The two price fields
// keep their defaults and must read as 1, which leaves a price unchanged.
TEST_F(IslandTablesTest, PriceMultipliersReadZeroAsOneAndTheOthersAsStored) {
  IslandsConfig islands;
  IslandData row;
  row.resultChestAndLootCoinMultiplier = 0.0f;
  row.resultExchangeBarrelMultiplier = 0.0f;
  row.resultBrothelIncomeCoinMultiplier = 0.0f;
  row.resultBrothelCapacityCoinMultiplier = 0.0f;
  islands.BuiltIn().islandsData = {row};
  GameData::SetIslandNumber(0);
  EXPECT_FLOAT_EQ(islands.GetBrothelCapacityPriceMultiplier(), 1.0f);
  EXPECT_FLOAT_EQ(islands.GetBrothelIncomePriceMultiplier(), 1.0f);
  EXPECT_FLOAT_EQ(islands.GetChestAnLootCoinMultiplier(), 0.0f);
  EXPECT_FLOAT_EQ(islands.GetExchangeBarrelMultiplier(), 0.0f);
  EXPECT_FLOAT_EQ(islands.GetBrothelIncomeCoinMultiplier(), 0.0f);
  EXPECT_FLOAT_EQ(islands.GetBrothelCapacityCoinMultiplier(), 0.0f);

  // Changes the row in place after it has been read, so the getter has to look at the table again;
  // a price multiplier other than zero passes through as stored.
  islands.BuiltIn().islandsData[0].resultBrothelCapacityPriceMultiplier = 2.5f;
  EXPECT_FLOAT_EQ(islands.GetBrothelCapacityPriceMultiplier(), 2.5f);
}

TEST_F(IslandTablesTest, RemoteIslandTableReplacesTheRowsOrIsRefusedWhenEmpty) {
  IslandsConfig islands;
  islands.BuiltIn().islandsData = {IslandData{}};
  {
    // The inner block ends this capture before the next one starts further down.
    engine::LogCapture log;
    islands.SetExternaSerializablelData(R"({"islandsData": []})");
    EXPECT_FALSE(islands.isExternalDataSerialized());
  }
  islands.SetExternaSerializablelData(
      R"({"islandsData": [{"islandName": "Far", "resultExchangeBarrelMultiplier": 3}]})");
  ASSERT_TRUE(islands.isExternalDataSerialized());
  GameData::SetIslandNumber(0);
  // The built-in row was a default one, so the 3 can only come from the remote row.
  EXPECT_FLOAT_EQ(islands.GetExchangeBarrelMultiplier(), 3.0f);
  EXPECT_EQ(islands.GetNameIsland(0), "Far");
  engine::LogCapture log;
  EXPECT_EQ(islands.GetNameIsland(1), "");  // no clamping for names
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "island number: 1"));
}

// Later islands pay more and cost more: no multiplier falls from one island to the next, and
// the last island's are above the first's.
TEST_F(IslandTablesTest, BuiltInMultipliersGrowFromIslandToIsland) {
  const std::vector<IslandData>& rows = Islands().IslandsData();
  ASSERT_EQ(rows.size(), 7u);
  // Lists the six multipliers in a fixed order, so that index f means the same one in both rows;
  // field 4 in a failure message is the brothel income price.
  auto fields = [](const IslandData& d) {
    return std::vector<float>{
        d.resultChestAndLootCoinMultiplier,   d.resultExchangeBarrelMultiplier,
        d.resultBrothelIncomeCoinMultiplier,  d.resultBrothelCapacityCoinMultiplier,
        d.resultBrothelIncomePriceMultiplier, d.resultBrothelCapacityPriceMultiplier};
  };
  for (size_t i = 1; i < rows.size(); ++i) {
    const std::vector<float> before = fields(rows[i - 1]);
    const std::vector<float> now = fields(rows[i]);
    for (size_t f = 0; f < now.size(); ++f) {
      SCOPED_TRACE("row " + std::to_string(i) + " field " + std::to_string(f));
      // Equal neighbours are allowed here, so a column that never changes would pass this loop;
      // the comparison of last with first below is what rejects it.
      EXPECT_GE(now[f], before[f]);
      EXPECT_GT(now[f], 0.0f);
    }
  }
  const std::vector<float> first = fields(rows.front());
  const std::vector<float> last = fields(rows.back());
  for (size_t f = 0; f < first.size(); ++f) EXPECT_GT(last[f], first[f]) << "field " << f;
}

// Pages come from the template of each island's scene, in play order, numbered by island.
TEST_F(IslandTablesTest, MapPagesFollowThePlayOrder) {
  MapPopupConfig config;
  // Templates are stored by scene number, so entry 4 builds "Page4" whatever the play order is.
  for (int scene = 0; scene < 7; ++scene) {
    engine::TemplateRef ref;
    ref.name = "page" + std::to_string(scene);
    // The scene number is captured by value because the builder runs later, inside Initialize,
    // when the loop variable is gone. It makes a bare object, so the MapPopupContent on each
    // returned page has to come from Initialize.
    ref.value = engine::Template::FromBuilder(
        ref.name, [scene](engine::Scene& s, engine::Transform* parent) {
          return &s.CreateObject("Page" + std::to_string(scene), parent);
        });
    config.mapPopupContent.push_back(ref);
  }
  Order().SetExternaSerializablelData(OrderJson({"tutorial_island", "eastlands", "bone_island"}));
  engine::GameObject& content = rt().GetScene().CreateObject("Content");

  const std::vector<MapPopupContent*> pages = config.Initialize(content.transform());

  ASSERT_EQ(pages.size(), 3u);
  EXPECT_EQ(config.TotalIslands(), 3);
  // The remote tags stand for scenes 0, 4 and 1, which gives these names in this order.
  const char* names[] = {"Page0", "Page4", "Page1"};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(pages[i]->gameObject().Name(), names[i]);
    // The index is the place in the order, not the scene: Page4 carries index 1.
    EXPECT_EQ(pages[i]->index_, i);
    EXPECT_EQ(pages[i]->transform().Parent(), &content.transform());
  }
}

}  // namespace
}  // namespace game::testing
