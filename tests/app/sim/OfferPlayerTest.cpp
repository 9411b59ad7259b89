#include "app/sim/OfferPlayer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/interactive/FlowingObjectInteraction.h"
#include "tests/game/interactive/SeaObjectFixture.h"

namespace app {
namespace {

// The offers player on the first island as it ships, the way the simulator drives it after every
// frame: it rescues, salvages and opens what the sea holds, and a restart finds it all done.
class OfferPlayerOnFirstIsland : public game::testing::SeaObjectFixture {
 protected:
  void Play(float seconds) {
    auto player = std::make_unique<OfferPlayer>(
        rt(), [this](const std::string& line) { lines_.push_back(line); });
    for (int i = 0; i < static_cast<int>(seconds / 0.05f); ++i) {
      rt().Frame(0.05f);
      player->AfterFrame();
    }
    rewards_ = player->ObjectsRewarded();
  }
  int Reported(std::string_view what) const {
    int n = 0;
    for (const std::string& line : lines_) n += line.find(what) != std::string::npos;
    return n;
  }

  std::vector<std::string> lines_;
  int rewards_ = 0;
};

TEST_F(OfferPlayerOnFirstIsland, EveryObjectPaysOnceAndAfterARestartWaitsForItsReturn) {
  Boot(DataDir());
  ASSERT_TRUE(rt().LoadSceneNow(0));
  Play(40.0f);
  EXPECT_EQ(rewards_, 3);
  EXPECT_EQ(Reported("claimed the reward of tutorial_island."), 3);
  EXPECT_GT(game::Wallet::Instance()->GetCount(game::Currency::Gold), 0);
  EXPECT_GT(game::Wallet::Instance()->GetCount(game::Currency::Barrel), 0);

  Boot(DataDir());
  lines_.clear();
  ASSERT_TRUE(rt().LoadSceneNow(0));
  Play(20.0f);
  EXPECT_EQ(Reported("\"gone\""), 3) << "each object resumes where it was left";
  EXPECT_EQ(rewards_, 0);
}

}  // namespace
}  // namespace app
