// The shipped mission lists: every island has a playable list whose texts exist in English and
// whose last mission is the island's boss.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <string>

#include "engine/content/Assets.h"
#include "engine/core/EnumNames.h"
#include "game/core/TableLoader.h"
#include "game/enemies/EnemyType.h"
#include "game/missions/MissionConditionBuild.h"
#include "game/missions/MissionConditionKill.h"
#include "game/missions/MissionConditionWatchAds.h"
#include "game/missions/MissionsContainer.h"
#include "game/publisher/LocalizationTable.h"
#include "tests/game/core/CoreFixture.h"

namespace game::testing {
namespace {

// The highest level a player can build a building to on an island: the lighthouse's panel serves
// every level of its settings, the other buildings' panels only the first build (once built
// their zone opens their window instead).
int ReachableLevel(const engine::Assets& assets, const std::string& tag, BuildingType type) {
  if (type != BuildingType::Lighthouse) return 1;
  const std::optional<std::string> text = assets.ReadText("templates/buildings/" + tag + ".json");
  if (!text) return 0;
  const nlohmann::json buildings = nlohmann::json::parse(*text);
  for (const nlohmann::json& child : buildings.value("children", nlohmann::json::array()))
    for (const nlohmann::json& component : child.value("components", nlohmann::json::array()))
      if (component.value("type", "") == "BuildingLighthouse")
        return static_cast<int>(
                   component.value("lightHouseSettings", nlohmann::json::array()).size()) -
               1;
  return 0;
}

struct IslandList {
  const char* table;
  int locationId;
  EnemyType boss;
};

class MissionTables : public CoreFixture, public ::testing::WithParamInterface<IslandList> {};

TEST_P(MissionTables, ArePlayableAndEndOnTheBoss) {
  auto list = TableLoader::Load<MissionsContainer>(GetParam().table);
  EXPECT_EQ(list->LocationId(), GetParam().locationId);
  ASSERT_GE(list->MissionsCount(), 8);
  ASSERT_LE(list->MissionsCount(), 14);

  LocalizationTable english;
  english.Load(rt().GetAssets(), "en");
  kit().SetRecordQueries(true);
  for (int i = 0; i < list->MissionsCount(); ++i) {
    SCOPED_TRACE("mission " + std::to_string(i + 1));
    const Mission& mission = *list->GetMission(i);
    ASSERT_NE(mission.condition.Get(), nullptr);
    const MissionConditionBase& condition = *mission.condition;
    EXPECT_GT(condition.Target(), 0);
    // An advert-only mission would be a wall that a player who declines adverts cannot pass.
    EXPECT_EQ(dynamic_cast<const MissionConditionWatchAds*>(&condition), nullptr);
    if (auto* build = dynamic_cast<const MissionConditionBuild*>(&condition)) {
      EXPECT_NE(build->buildingType, BuildingType::None);
      EXPECT_NE(build->buildingType, BuildingType::Fort);
      EXPECT_NE(build->buildingType, BuildingType::Tavern);
      // A target past the last level a player can build is a dead end.
      const std::string tag = std::string(GetParam().table).substr(9);
      EXPECT_LE(build->Target(), ReachableLevel(rt().GetAssets(), tag, build->buildingType))
          << engine::EnumToName(build->buildingType);
    }
    kit().ClearCalls();
    condition.Description();
    const VorlaneCall* lookup = kit().Last("getLocalizedString");
    ASSERT_NE(lookup, nullptr);
    EXPECT_TRUE(english.Has(lookup->args.at(0))) << lookup->args.at(0);
    ASSERT_FALSE(mission.RewardsData().empty());
    for (const RewardData& line : mission.RewardsData()) EXPECT_GT(line.count, 0);
  }
  const auto* last = dynamic_cast<const MissionConditionKill*>(
      list->GetMission(list->MissionsCount() - 1)->condition.Get());
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->enemyType, GetParam().boss);
}

INSTANTIATE_TEST_SUITE_P(
    Islands, MissionTables,
    ::testing::Values(IslandList{"missions_tutorial_island", 0, EnemyType::EnemyShip},
                      IslandList{"missions_bone_island", 1, EnemyType::Kraken},
                      IslandList{"missions_ice_world", 2, EnemyType::Kraken},
                      IslandList{"missions_crimson_sea", 3, EnemyType::Hydra},
                      IslandList{"missions_eastlands", 4, EnemyType::Hydra},
                      IslandList{"missions_dark_swamp", 5, EnemyType::Godzilla},
                      IslandList{"missions_elven_lands", 6, EnemyType::Godzilla}),
    [](const ::testing::TestParamInfo<IslandList>& info) {
      return std::string(info.param.table).substr(9);
    });

}  // namespace
}  // namespace game::testing
