#include "app/sim/Builder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "game/buildings/BuildingLighthouse.h"
#include "game/core/GameData.h"
#include "game/core/Wallet.h"
#include "tests/game/islands/IslandsFixture.h"

namespace app {
namespace {

// The simulator's builder on the first island as it ships: every building built and upgraded
// through the windows' buttons, and all of it still there after a restart on the same store.
class BuilderOnFirstIsland : public game::testing::IslandsFixture {
 protected:
  std::string Run(bool build) {
    BootReady(0);
    if (build) {
      game::Wallet& wallet = *game::Wallet::Instance();
      wallet.Increase(game::Currency::Barrel, 500, "test", true);
      wallet.Increase(game::Currency::Gold, 5000, "test", true);
      wallet.Increase(game::Currency::BlackMark, 100, "test", true);
    }
    Builder builder(rt(), [this](const std::string& line) { lines_.push_back(line); });
    const int frames = build ? 3000 : 30;
    for (int frame = 0; frame < frames && !builder.Done(); ++frame) {
      rt().Frame(1.0f / 60.0f);
      if (build) builder.AfterFrame();
    }
    if (build) {
      EXPECT_TRUE(builder.Done());
      EXPECT_EQ(builder.Refused(), 0) << Lines();
    }
    return builder.Summary();
  }
  std::string Lines() const {
    std::string all;
    for (const std::string& line : lines_) all += line + "\n";
    return all;
  }
  std::vector<std::string> lines_;
};

TEST_F(BuilderOnFirstIsland, BuildsAndUpgradesEveryBuildingAndItSurvivesARestart) {
  const auto dir =
      std::filesystem::temp_directory_path() / ("seven-builder-" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  MakeRuntime(dir);
  const std::string after = Run(true);
  for (game::BuildingType type : {game::BuildingType::Shipyard, game::BuildingType::Marketplace,
                                  game::BuildingType::Brothel, game::BuildingType::Academy})
    EXPECT_EQ(game::GameData::GetBuildingLevel(type), 1) << engine::EnumToName(type);
  auto* lighthouse = rt().GetScene().FindObjectOfType<game::BuildingLighthouse>();
  ASSERT_NE(lighthouse, nullptr);
  EXPECT_TRUE(lighthouse->IsLastLevel());
  EXPECT_NE(after.find("range 300"), std::string::npos) << after;
  EXPECT_NE(after.find("loot +5%"), std::string::npos) << after;
  game::GameData::Instance()->OnGameExit();

  MakeRuntime(dir);
  const std::string restarted = Run(false);
  // The brothel may have earned a coin meanwhile; everything before it must match.
  EXPECT_EQ(restarted.substr(0, restarted.find("waiting")), after.substr(0, after.find("waiting")));
  std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace app
