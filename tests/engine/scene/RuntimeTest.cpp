/*
 * Checks loading scenes by number and the clock that paces physics steps. The fixture registers
 * builders for scenes 0 to 2, each making one marked object, and notes every load notification in
 * loaded. LoadSceneNow switches at once and reports success, while LoadScene waits for the end of
 * the frame.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

using namespace engine;

namespace {

class Marker : public Component {};

class SceneLoading : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int n = 0; n < 3; ++n)
      runtime.SetSceneBuilder(n, [n](Scene& scene) {
        // n is captured by value because the builder runs long after the loop has ended.
        scene.CreateObject("scene object " + std::to_string(n)).AddComponent<Marker>();
      });
    token = runtime.OnSceneLoaded.Subscribe([this](int n) { loaded.push_back(n); });
  }
  Runtime runtime;
  std::vector<int> loaded;
  EventToken token;
};

TEST_F(SceneLoading, LoadByNumberReplacesTheSceneAndKeepsPersistentObjects) {
  ASSERT_TRUE(runtime.LoadSceneNow(0));
  GameObject& keeper = runtime.GetScene().CreateObject("keeper");
  runtime.GetScene().DontDestroyOnLoad(keeper);
  Ref<GameObject> keeperRef = &keeper;
  Ref<GameObject> old = runtime.GetScene().Find("scene object 0");

  runtime.LoadScene(2);
  EXPECT_EQ(runtime.ActiveSceneNumber(), 0) << "the load happens at the end of the frame";
  runtime.Frame(0.02f);
  EXPECT_EQ(runtime.ActiveSceneNumber(), 2);
  EXPECT_FALSE(old);
  EXPECT_TRUE(keeperRef);
  EXPECT_NE(runtime.GetScene().Find("scene object 2"), nullptr);
  // The keeper has no Marker, so the one found belongs to scene 2.
  EXPECT_EQ(runtime.GetScene().FindObjectsOfType<Marker>().size(), 1u);
  runtime.RunFrames(3, 0.02f);
  EXPECT_EQ(loaded, (std::vector<int>{0, 2})) << "exactly one notification per load";
}

TEST_F(SceneLoading, UnknownSceneIsRefusedAndLeavesTheCurrentOne) {
  ASSERT_TRUE(runtime.LoadSceneNow(1));
  EXPECT_FALSE(runtime.LoadSceneNow(7));
  EXPECT_EQ(runtime.ActiveSceneNumber(), 1);
  EXPECT_NE(runtime.GetScene().Find("scene object 1"), nullptr);
}

TEST(FrameClock, PhysicsStepsFollowGameTime) {
  struct Counter : Component {
    int steps = 0;
    void FixedUpdate() override { ++steps; }
  };
  Runtime runtime;
  auto& counter = runtime.GetScene().CreateObject("c").AddComponent<Counter>();
  runtime.RunFrames(10, 0.01f);
  // Ten frames of 0.01 s make 0.1 s, which is five steps of 0.02 s.
  EXPECT_EQ(counter.steps, 5);
  // Game time stops at 0.1 s while unscaled time runs on to 0.2 s.
  runtime.Clock().SetTimeScale(0.0f);
  runtime.RunFrames(10, 0.01f);
  EXPECT_EQ(counter.steps, 5);
  EXPECT_NEAR(runtime.Clock().UnscaledTime(), 0.2, 1e-6);
  EXPECT_NEAR(runtime.Clock().Time(), 0.1, 1e-6);
}

}  // namespace
