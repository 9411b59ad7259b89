// The seven island scene files: each loads cleanly and holds what the game needs of it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/content/ContentLoader.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/GameData.h"
#include "game/core/RemoteSettingsManager.h"
#include "game/core/Wallet.h"
#include "game/islands/SceneTransition.h"
#include "game/ship/CharacterMovement.h"
#include "tests/game/islands/IslandsFixture.h"

namespace game::testing {
namespace {

constexpr int kBarrierLayer = 13;

class IslandScenesTest : public IslandsFixture {};

TEST_F(IslandScenesTest, EachSceneLoadsWithoutContentProblemsAndHoldsTheIsland) {
  ASSERT_EQ(rt().Content().SceneCount(), 7);
  for (int n = 0; n < 7; ++n) {
    SCOPED_TRACE("scene " + std::to_string(n));
    rt().Content().ClearReports();
    ASSERT_TRUE(rt().LoadSceneNow(n));
    EXPECT_EQ(rt().Content().Reports(), std::vector<std::string>{});
    engine::Scene& scene = rt().GetScene();

    // Scene singletons, each once.
    EXPECT_EQ(scene.FindObjectsOfType<GameData>().size(), 1u);
    EXPECT_EQ(scene.FindObjectsOfType<Wallet>().size(), 1u);
    EXPECT_EQ(scene.FindObjectsOfType<RemoteSettingsManager>().size(), 1u);

    // The island: a solid sphere on the barrier layer at the origin.
    engine::GameObject* island = scene.Find("Island");
    ASSERT_NE(island, nullptr);
    EXPECT_EQ(island->Layer(), kBarrierLayer);
    EXPECT_EQ(island->transform().Position(), engine::Vector3::Zero());
    auto* collider = island->GetComponent<engine::SphereCollider>();
    ASSERT_NE(collider, nullptr);
    EXPECT_FALSE(collider->IsTrigger());
    EXPECT_GT(collider->Radius(), 20.0f);
    EXPECT_GT(island->transform().ChildCount(), 4);

    // The sea: a large plane.
    engine::GameObject* sea = scene.Find("Sea");
    ASSERT_NE(sea, nullptr);
    auto* plane = sea->GetComponent<engine::ShapeRenderer>();
    ASSERT_NE(plane, nullptr);
    EXPECT_EQ(plane->Kind(), engine::ShapeKind::Plane);
    EXPECT_GE(plane->Size().x, 1000.0f);

    // The main camera, and the player ship outside the island that GameData points at.
    engine::Camera* camera = engine::Camera::MainIn(scene);
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->gameObject().Tag(), "MainCamera");
    GameData* data = scene.FindObjectOfType<GameData>();
    ASSERT_NE(data->character.Get(), nullptr);
    EXPECT_NE(data->character->GetComponent<CharacterMovement>(), nullptr);
    EXPECT_GT(data->character->transform().Position().Magnitude(), collider->Radius());
    EXPECT_NE(data->joysticCanvas.Get(), nullptr);

    // Stable ids of scene n lie in n*100000 + k.
    EXPECT_EQ(scene.FindById(n * 100000 + 1), &data->gameObject());
    EXPECT_EQ(scene.FindById(n * 100000 + 20), island);

    // Scene 0 brings the scene transition, which then lives on through the later scenes.
    const std::vector<SceneTransition*> transitions = scene.FindObjectsOfType<SceneTransition>();
    ASSERT_EQ(transitions.size(), 1u);
    EXPECT_EQ(transitions[0], SceneTransition::Instance());
  }
}

}  // namespace
}  // namespace game::testing
