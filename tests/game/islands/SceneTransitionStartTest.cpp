// Start-up on the saved island: the first load, the wait for the kit, the reload when the remote
// island order names another scene, the loading cover and the island load events.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/ContentLoader.h"
#include "engine/core/Event.h"
#include "engine/core/LogCapture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/GameData.h"
#include "game/islands/LoadingWindow.h"
#include "game/islands/SceneTransition.h"
#include "game/missions/RewardPopup.h"
#include "tests/game/islands/IslandsFixture.h"

namespace game::testing {
namespace {

std::string OrderJson(const std::vector<std::string>& tags) {
  std::string text = R"({"dataConfig": [)";
  for (size_t i = 0; i < tags.size(); ++i)
    text += (i ? "," : "") + std::string(R"({"order": ")") + tags[i] + "\"}";
  return text + "]}";
}

class SceneTransitionStartTest : public IslandsFixture {
 protected:
  // The island's welcome popup (a fresh store has greeted no island yet, so it shows itself).
  RewardPopup* WelcomePopup() { return rt().GetScene().FindObjectOfType<RewardPopup>(); }
  bool CoverShown() {
    LoadingWindow* cover = Transition()->loadingWindow.Get();
    return cover && cover->IsShown();
  }
};

TEST_F(SceneTransitionStartTest, SavedIslandThreeInTheDefaultOrderLoadsSceneThreeOnly) {
  Boot(3);
  RunSeconds(1.0f);

  EXPECT_EQ(loads_, (std::vector<int>{0, 3}));
  EXPECT_EQ(rt().ActiveSceneNumber(), 3);
  EXPECT_EQ(afterLoads_, 1);
  ASSERT_NE(Transition(), nullptr);
  EXPECT_TRUE(Transition()->IsReady());
  ASSERT_NE(WelcomePopup(), nullptr);
  EXPECT_FALSE(WelcomePopup()->IsShown());  // a resumed game shows no welcome popup
  EXPECT_TRUE(Transition()->isMissionLoaded);
  ASSERT_NE(Transition()->mis.Get(), nullptr);
  EXPECT_EQ(Transition()->mis->Name(), "MissionsPanel");
}

TEST_F(SceneTransitionStartTest, LoadingCoverHidesItselfAfterFiveRealSeconds) {
  Boot(3);
  RunSeconds(0.1f);
  EXPECT_TRUE(CoverShown());
  RunSeconds(4.7f);
  EXPECT_TRUE(CoverShown());
  RunSeconds(0.3f);
  EXPECT_FALSE(CoverShown());
}

// The kit may be up at once or only later; either way the saved island number is loaded first
// and the island the remote order names is loaded once the kit is ready.
TEST_F(SceneTransitionStartTest, RemoteOrderNamingAnotherSceneReloadsOnceTheKitIsReady) {
  for (bool readyAtOnce : {false, true}) {
    SCOPED_TRACE(readyAtOnce ? "kit ready at once" : "kit ready later");
    MakeRuntime(std::nullopt);
    afterLoads_ = 0;
    kit().SetInitialized(readyAtOnce);
    kit().GameConfig().orderIslandConfigData =
        OrderJson({"tutorial_island", "ice_world", "bone_island", "crimson_sea", "eastlands",
                   "dark_swamp", "elven_lands"});
    Boot(1);
    RunSeconds(1.0f);
    if (!readyAtOnce) {
      EXPECT_EQ(loads_, (std::vector<int>{0, 1}));
      EXPECT_FALSE(Transition()->IsReady());
      kit().SetInitialized(true);
      RunSeconds(1.0f);
    }
    EXPECT_EQ(loads_, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(rt().ActiveSceneNumber(), 2);
    EXPECT_EQ(afterLoads_, 2);
    EXPECT_TRUE(Transition()->IsReady());
    EXPECT_FALSE(CoverShown());  // hidden with the reload, before its five seconds
    ASSERT_NE(Transition()->mis.Get(), nullptr);
    EXPECT_EQ(&Transition()->mis->scene(), &rt().GetScene());
  }
}

TEST_F(SceneTransitionStartTest, KitThatNeverStartsLeavesTheSavedIslandAndDropsTheCover) {
  kit().SetInitialized(false);
  Boot(4);
  RunSeconds(10.0f);
  EXPECT_EQ(loads_, (std::vector<int>{0, 4}));
  EXPECT_FALSE(Transition()->IsReady());
  EXPECT_FALSE(CoverShown());
}

// On the first island scene 0 is loaded again; its own copy of the transition gives way.
TEST_F(SceneTransitionStartTest, FirstIslandReloadsSceneZeroAndKeepsTheFirstTransition) {
  Boot(0);
  SceneTransition* first = Transition();
  ASSERT_NE(first, nullptr);
  RunSeconds(1.0f);
  EXPECT_EQ(loads_, (std::vector<int>{0, 0}));
  EXPECT_EQ(Transition(), first);
  EXPECT_EQ(rt().GetScene().FindObjectsOfType<SceneTransition>().size(), 1u);
  EXPECT_TRUE(Transition()->IsReady());
  EXPECT_EQ(rt().Content().Reports(), std::vector<std::string>{});
}

// Progress past the end of the island order (a remote order shorter than the player's progress)
// plays the last island of the order, and there is nothing to sail on to from there.
TEST_F(SceneTransitionStartTest, IslandNumberPastTheOrderComesUpOnItsLastIsland) {
  engine::LogCapture log;
  Boot(9);
  RunSeconds(1.0f);
  EXPECT_EQ(rt().ActiveSceneNumber(), 6);
  EXPECT_EQ(loads_.back(), 6);
  EXPECT_TRUE(Transition()->IsReady());
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "island number: 9"));
  Transition()->GoingToNextIsland();
  RunSeconds(4.0f);
  EXPECT_EQ(GameData::IslandNumber(), 9);
  EXPECT_EQ(SeaReports(), std::vector<std::string>{});
}

TEST_F(SceneTransitionStartTest, LoadIslandSceneRaisesBeforeAtOnceAndAfterOncePerLoad) {
  BootReady(2);
  int before = 0;
  std::vector<int> sceneAtBefore;
  engine::Subscription onBefore(SceneTransition::OnBeforeIslandUnload, [&] {
    ++before;
    sceneAtBefore.push_back(rt().ActiveSceneNumber());
  });
  afterLoads_ = 0;

  SceneTransition::LoadIslandScene(4);
  EXPECT_EQ(before, 1);
  EXPECT_EQ(afterLoads_, 0);
  rt().Frame(kDt);
  EXPECT_EQ(rt().ActiveSceneNumber(), 4);
  EXPECT_EQ(afterLoads_, 1);

  // Two requests in one frame make one load, so one OnAfterIslandLoad.
  SceneTransition::LoadIslandScene(5);
  SceneTransition::LoadIslandScene(6);
  rt().Frame(kDt);
  RunSeconds(0.2f);
  EXPECT_EQ(rt().ActiveSceneNumber(), 6);
  EXPECT_EQ(afterLoads_, 2);
  EXPECT_EQ(sceneAtBefore, (std::vector<int>{2, 4, 4}));
}

TEST_F(SceneTransitionStartTest, AWholeScreenPopupHidesTheTransitionCanvasWithTheInterface) {
  BootReady(0);
  ASSERT_NE(Transition(), nullptr);
  engine::Transform* canvas = Transition()->transform().GetChild(0);
  ASSERT_NE(canvas, nullptr);
  GameData* data = rt().GetScene().FindObjectOfType<GameData>();
  ASSERT_NE(data, nullptr);
  ASSERT_TRUE(canvas->gameObject().ActiveSelf());
  data->SwithActiveGUI(false);
  EXPECT_FALSE(canvas->gameObject().ActiveSelf()) << "the map button stays over the popup";
  data->SwithActiveGUI(true);
  EXPECT_TRUE(canvas->gameObject().ActiveSelf());
}

}  // namespace
}  // namespace game::testing
