// Collider fields, world bounds and colliders built from content files.
#include "engine/physics/Collider.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/content/ContentLoader.h"
#include "engine/content/JsonFields.h"
#include "engine/physics/RegisterPhysics.h"
#include "tests/engine/physics/PhysicsTestScene.h"

namespace {

using engine::Vector3;
using physics_test::PhysicsTestScene;

// Each axis is checked on its own, with a small tolerance because turning by quaternion or matrix
// leaves rounding in the last digits.
void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST(PhysicsColliders, WorldBoundsFollowTheTransform) {
  PhysicsTestScene t;
  engine::GameObject& buoy = t.Ball("buoy", {1, 2, 3}, 0.5f);
  // A sphere stays a sphere under uneven scale: the largest absolute factor, 4, turns radius 0.5
  // into 2 on every axis, and the minus sign must not make the extents negative. The sign does
  // count for the centre, which moves from y 2 to 2 - 4 = -2.
  buoy.transform().SetLocalScale({1, -4, 2});
  buoy.GetComponent<engine::Collider>()->SetCenter({0, 1, 0});  // scaled to (0, -4, 0)
  engine::Bounds b = buoy.GetComponent<engine::Collider>()->WorldBounds();
  ExpectNear(b.center, {1, -2, 3});
  ExpectNear(b.extents, {2, 2, 2});

  engine::GameObject& crate = t.Crate("crate", {0, 0, 0}, {2, 4, 6}, {0, 90, 0});
  // Scale applies along the crate's own axes before the turn, so it doubles the local x size from
  // 2 to 4. Applied after the turn it would stretch world x instead.
  crate.transform().SetLocalScale({2, 1, 1});
  b = crate.GetComponent<engine::Collider>()->WorldBounds();
  ExpectNear(b.center, {0, 0, 0});
  ExpectNear(b.extents, {3, 2, 2});  // x size 4 turned onto z, z size 6 onto x
}

TEST(PhysicsColliders, BuiltFromContentWithTheirFields) {
  engine::RegisterPhysicsComponents();
  engine::RegisterPhysicsComponents();  // twice is harmless
  PhysicsTestScene t;
  const char* text = R"({"objects": [
    {"id": 1, "name": "island", "layer": 13, "position": [10, 0, 0], "rotation": [0, 90, 0],
     "components": [{"type": "BoxCollider", "size": [2, 4, 8], "center": [1, 0, 0]}]},
    {"id": 2, "name": "chestZone", "position": [0, 0, 30],
     "components": [{"type": "SphereCollider", "radius": 3, "isTrigger": true,
                     "pairLayers": 256}]}
  ]})";
  ASSERT_NE(t.runtime.Content().BuildFromText(text, "test", t.scene()), nullptr);
  EXPECT_TRUE(t.runtime.Content().Reports().empty());

  auto* box = t.scene().Find("island")->GetComponent<engine::BoxCollider>();
  auto* sphere = t.scene().Find("chestZone")->GetComponent<engine::SphereCollider>();
  // These stop the test on failure, since both pointers are dereferenced right below.
  ASSERT_NE(box, nullptr);
  ASSERT_NE(sphere, nullptr);
  ExpectNear(box->Size(), {2, 4, 8});
  EXPECT_FALSE(box->IsTrigger());
  EXPECT_EQ(box->Layer(), 13);
  EXPECT_FLOAT_EQ(sphere->Radius(), 3);
  EXPECT_TRUE(sphere->IsTrigger());
  // 256 is bit 8 alone, so the number in the content is read as a mask and not as a layer index.
  // The island leaves the field out and so shows the default.
  EXPECT_EQ(sphere->PairLayers(), 1 << 8);
  EXPECT_EQ(box->PairLayers(), engine::kAllLayers);
  EXPECT_TRUE(box->IsRegistered());

  // The island's local x (size 2, centre +1) turned onto world -z; its z (size 8) onto x.
  engine::RaycastHit hit;
  // The turned box is centred on (10, 0, -1) and spans x 6 to 14 and z -2 to 0, so this ray meets
  // it at x = 6. The second ray, at z = 1, would hit if the centre offset were turned the wrong
  // way or not at all.
  ASSERT_TRUE(t.world().Raycast({0, 0, -1}, {1, 0, 0}, 20, hit, 1 << 13));
  EXPECT_FLOAT_EQ(hit.distance, 6.0f);
  EXPECT_FALSE(t.world().Raycast({0, 0, 1}, {1, 0, 0}, 20, hit, 1 << 13));

  // Only the presence of the field names is checked, not their values or order.
  const std::string written = engine::WriteJsonFields(*sphere);
  EXPECT_NE(written.find("\"radius\""), std::string::npos);
  EXPECT_NE(written.find("\"isTrigger\""), std::string::npos);
  EXPECT_NE(written.find("\"center\""), std::string::npos);
}

TEST(PhysicsColliders, RegisteredOnlyWhileActiveAndEnabled) {
  PhysicsTestScene t;
  // The object starts inactive, so adding a collider to it must not register anything until
  // SetActive.
  engine::GameObject& go = t.scene().CreateObject("off", nullptr, false);
  auto& c = PhysicsTestScene::Sphere(go, 1);
  EXPECT_FALSE(c.IsRegistered());
  go.SetActive(true);
  EXPECT_TRUE(c.IsRegistered());
  EXPECT_EQ(t.world().ColliderCount(), 1);
  // The object stays active here, so the collider's own flag alone must be enough to take it out
  // of the world.
  c.SetEnabled(false);
  EXPECT_FALSE(c.IsRegistered());
  EXPECT_EQ(t.world().ColliderCount(), 0);
}

}  // namespace
