// Ray, segment and sphere queries: lines of fire against the barrier layer, obstacle probes,
// masks, triggers, the prober's own collider and shapes that moved since the last step.
#include "engine/physics/PhysicsWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/math/Mathf.h"
#include "tests/engine/physics/PhysicsTestScene.h"

namespace {

using engine::Collider;
using engine::GameObject;
using engine::RaycastHit;
using engine::Vector3;
using physics_test::PhysicsTestScene;

constexpr int kBarrierLayer = 13;
// Queries take a set of layers as bits, while objects carry a layer index; mixing up the two
// constants would still compile.
constexpr int kBarrierMask = 1 << kBarrierLayer;

// The order of the hits is kept, so comparing the names checks the sorting as well as the content.
std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
  std::vector<std::string> names;
  for (const RaycastHit& h : hits) names.push_back(h.collider->gameObject().Name());
  return names;
}

std::vector<std::string> Names(const std::vector<Collider*>& colliders) {
  std::vector<std::string> names;
  for (const Collider* c : colliders) names.push_back(c->gameObject().Name());
  return names;
}

void ExpectNear(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
  EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// The ship at the origin, its target 20 units along +x, the island (a solid box on the barrier
// layer) between them from x = 8 to 12, a trigger zone on layer 0 around x = 4, and the ship's
// own solid hull around the ship.
struct LineOfFire : PhysicsTestScene {
  // Members are initialised in the order they are declared, so the colliders are created as hull,
  // zone, island, target. Moving a line changes that order, which decides ties between hits.
  GameObject& hull = Ball("hull", {0, 0, 0}, 1, false);
  GameObject& zone = Ball("zone", {4, 0, 0}, 1);
  GameObject& island = Crate("island", {10, 0, 0}, {4, 4, 4}, {}, false, kBarrierLayer);
  GameObject& target = Ball("target", {20, 0, 0}, 1, false);
  Vector3 from{0, 0, 0};
  Vector3 to{20, 0, 0};
};

TEST(PhysicsQueries, LineOfFireBlockedByTheBarrierLayer) {
  LineOfFire t;
  RaycastHit hit;
  ASSERT_TRUE(t.world().Linecast(t.from, t.to, hit, kBarrierMask));
  EXPECT_EQ(hit.collider->gameObject().Name(), "island");
  // The island's centre is at 10 and its half size is 2, so the near face lies at 8. The normal
  // points back against the ray.
  EXPECT_FLOAT_EQ(hit.distance, 8.0f);
  ExpectNear(hit.point, {8, 0, 0});
  ExpectNear(hit.normal, {-1, 0, 0});

  // The whole segment, nearest first; the ray starts inside the hull, which it does not report.
  std::vector<RaycastHit> hits;
  // The return value is the number of hits. The zone is met at 4 - 1 = 3 and the target at 20 - 1
  // = 19.
  EXPECT_EQ(t.world().LinecastAll(t.from, t.to, hits), 3);
  EXPECT_EQ(Names(hits), (std::vector<std::string>{"zone", "island", "target"}));
  EXPECT_FLOAT_EQ(hits[0].distance, 3.0f);
  EXPECT_FLOAT_EQ(hits[2].distance, 19.0f);
}

TEST(PhysicsQueries, MasksAndTriggerFilters) {
  struct Case {
    const char* name;
    int mask;
    bool includeTriggers;
    std::vector<std::string> hits;
  };
  // The hull is missing even from the "every layer" row because the segment starts inside it, not
  // because of a filter.
  const Case cases[] = {
      {"every layer", engine::kAllLayers, true, {"zone", "island", "target"}},
      {"barrier only", kBarrierMask, true, {"island"}},
      {"all but the barrier", ~kBarrierMask, true, {"zone", "target"}},
      {"no layer", 0, true, {}},
      {"solids only", engine::kAllLayers, false, {"island", "target"}},
      {"layer 31 only", static_cast<int>(1u << 31), true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LineOfFire t;
    std::vector<RaycastHit> hits;
    t.world().LinecastAll(t.from, t.to, hits, c.mask, c.includeTriggers);
    EXPECT_EQ(Names(hits), c.hits);
  }
}

TEST(PhysicsQueries, LayerThirtyOneIsSelectable) {
  PhysicsTestScene t;
  t.Ball("high", {5, 0, 0}, 1, false, 31);
  RaycastHit hit;
  // Bit 31 is the sign bit of the int mask, so it is shifted as unsigned and then cast. The mask
  // comes out negative and must still select its layer.
  EXPECT_TRUE(t.world().Raycast({0, 0, 0}, {1, 0, 0}, 10, hit, static_cast<int>(1u << 31)));
  EXPECT_FALSE(t.world().Raycast({0, 0, 0}, {1, 0, 0}, 10, hit, ~static_cast<int>(1u << 31)));
}

TEST(PhysicsQueries, SegmentEndsCount) {
  LineOfFire t;
  RaycastHit hit;
  // This segment stops 0.1 short of the face at x = 8, while the next one ends exactly on it.
  EXPECT_FALSE(t.world().Linecast({0, 0, 0}, {7.9f, 0, 0}, hit, kBarrierMask));
  EXPECT_TRUE(t.world().Linecast({0, 0, 0}, {8, 0, 0}, hit, kBarrierMask));  // ends on the face
  EXPECT_FALSE(t.world().Linecast({0, 0, 0}, {0, 0, 0}, hit));               // no segment
  // Grazing the island's top face still counts as touching it.
  EXPECT_TRUE(t.world().Linecast({0, 2, 0}, {20, 2, 0}, hit, kBarrierMask));
  // The island's top is at y = 2, so 0.01 above it is already a miss.
  EXPECT_FALSE(t.world().Linecast({0, 2.01f, 0}, {20, 2.01f, 0}, hit, kBarrierMask));
}

TEST(PhysicsQueries, QueriesSeeObjectsWhereTheyAreNow) {
  LineOfFire t;
  t.Step();
  RaycastHit hit;
  ASSERT_TRUE(t.world().Linecast(t.from, t.to, hit, kBarrierMask));
  t.island.transform().SetPosition({10, 0, 30});  // moved in Update, no step since
  EXPECT_FALSE(t.world().Linecast(t.from, t.to, hit, kBarrierMask));
  t.island.transform().SetPosition({10, 0, 0});
  t.island.transform().SetEulerAngles({0, 45, 0});
  ASSERT_TRUE(t.world().Linecast(t.from, t.to, hit, kBarrierMask));
  // Turned by 45 degrees, the square of side 4 reaches half its diagonal, 2 * sqrt(2) or about
  // 2.83, towards the ray, which gives a distance of about 7.17.
  EXPECT_NEAR(hit.distance, 10 - 2 * std::sqrt(2.0f), 1e-4f);  // the corner now points at us
}

TEST(PhysicsQueries, WithoutAutoSyncQueriesSeeTheLastStep) {
  LineOfFire t;
  t.world().SetAutoSyncTransforms(false);
  RaycastHit hit;
  // With auto sync off this move stays unseen until SyncTransforms or a step takes it in. Both
  // ways are tried below, one after the other.
  t.island.transform().SetPosition({10, 0, 30});
  EXPECT_TRUE(t.world().Linecast(t.from, t.to, hit, kBarrierMask));  // as when it was enabled
  t.world().SyncTransforms();
  EXPECT_FALSE(t.world().Linecast(t.from, t.to, hit, kBarrierMask));
  t.island.transform().SetPosition({10, 0, 0});
  t.Step();
  EXPECT_TRUE(t.world().Linecast(t.from, t.to, hit, kBarrierMask));

  // A new collider and a changed size show at once.
  t.Crate("reef", {5, 0, 0}, {1, 1, 1}, {}, false, kBarrierLayer);
  // Only moved transforms wait for a sync. The reef spans 5 ± 0.5 and is hit at 4.5; at size 3 it
  // spans 5 ± 1.5 and is hit at 3.5, with no step or sync in between.
  ASSERT_TRUE(t.world().Linecast(t.from, t.to, hit, kBarrierMask));
  EXPECT_FLOAT_EQ(hit.distance, 4.5f);
  t.scene().Find("reef")->GetComponent<engine::BoxCollider>()->SetSize({3, 1, 1});
  ASSERT_TRUE(t.world().Linecast(t.from, t.to, hit, kBarrierMask));
  EXPECT_FLOAT_EQ(hit.distance, 3.5f);
}

TEST(PhysicsQueries, GoneCollidersAreNotHit) {
  struct Way {
    const char* name;
    // A plain function pointer takes only lambdas without captures, so the scene and the island
    // are passed in as arguments.
    void (*remove)(PhysicsTestScene&, GameObject& island);
  };
  const Way ways[] = {
      {"collider disabled",
       [](PhysicsTestScene&, GameObject& island) {
         island.GetComponent<Collider>()->SetEnabled(false);
       }},
      {"object deactivated",
       [](PhysicsTestScene&, GameObject& island) { island.SetActive(false); }},
      {"destroy asked", [](PhysicsTestScene& t, GameObject& island) { t.scene().Destroy(island); }},
      {"collider's destroy asked",
       [](PhysicsTestScene& t, GameObject& island) {
         // No frame runs before the query, so the destruction is still pending and the collider
         // must be skipped already.
         t.scene().Destroy(*island.GetComponent<Collider>());
       }},
      {"layer changed", [](PhysicsTestScene&, GameObject& island) { island.SetLayer(0); }},
  };
  // Between steps, whether or not queries re-read moved transforms.
  for (const bool autoSync : {true, false}) {
    for (const Way& way : ways) {
      SCOPED_TRACE(std::string(way.name) + (autoSync ? "" : ", without auto sync"));
      // Each way gets a scene of its own, since what it does to the island is never undone.
      LineOfFire t;
      t.world().SetAutoSyncTransforms(autoSync);
      way.remove(t, t.island);
      RaycastHit hit;
      EXPECT_FALSE(t.world().Linecast(t.from, t.to, hit, kBarrierMask));
    }
  }
}

TEST(PhysicsQueries, ALayerTakenAwayAndGivenBackCountsAtOnce) {
  LineOfFire t;
  t.world().SetAutoSyncTransforms(false);
  RaycastHit hit;
  // The island does not move, so with auto sync off both answers can only come from the layer
  // change itself.
  t.island.SetLayer(0);
  EXPECT_FALSE(t.world().Linecast(t.from, t.to, hit, kBarrierMask));
  t.island.SetLayer(kBarrierLayer);
  ASSERT_TRUE(t.world().Linecast(t.from, t.to, hit, kBarrierMask));
  EXPECT_EQ(hit.collider->gameObject().Name(), "island");
}

TEST(PhysicsQueries, ObstacleProbeIgnoresTheProbersOwnCollider) {
  PhysicsTestScene t;
  GameObject& ship = t.Ball("ship", {0, 0, 0}, 1, false);
  t.Ball("rock", {6, 0, 0}, 1, false);
  Collider* own = ship.GetComponent<Collider>();
  RaycastHit hit;
  // From the bow, which lies on the ship's own surface, the hull itself would be hit at 0.
  ASSERT_TRUE(t.world().Raycast({1, 0, 0}, {-1, 0, 0}, 10, hit));
  EXPECT_EQ(hit.collider, own);
  // With its own hull left out, the ray runs away from the rock and finds nothing.
  EXPECT_FALSE(t.world().Raycast({1, 0, 0}, {-1, 0, 0}, 10, hit, engine::kAllLayers, true, own));
  ASSERT_TRUE(t.world().Raycast({1, 0, 0}, {1, 0, 0}, 10, hit, engine::kAllLayers, true, own));
  EXPECT_EQ(hit.collider->gameObject().Name(), "rock");
  // The rock's near side is at 6 - 1 = 5, and the ray starts at x = 1.
  EXPECT_FLOAT_EQ(hit.distance, 4.0f);
  // The ship's collider is not excluded here, yet a ray leaving the hull from its surface does not
  // report it.
  EXPECT_FALSE(t.world().Raycast({1, 0, 0}, {1, 0, 0}, 3.9f, hit));  // rock beyond the probe
}

TEST(PhysicsQueries, RayStartingInsideAVolumeSkipsIt) {
  PhysicsTestScene t;
  t.Crate("box", {0, 0, 0}, {4, 4, 4}, {}, false);
  t.Ball("ball", {0, 0, 0}, 1, false);
  t.Ball("far", {10, 0, 0}, 1, false);
  RaycastHit hit;
  // The start lies inside both the box and the ball, and the faces through which the ray leaves
  // them do not count as hits either.
  ASSERT_TRUE(t.world().Raycast({0, 0, 0}, {1, 0, 0}, 100, hit));
  EXPECT_EQ(hit.collider->gameObject().Name(), "far");
}

TEST(PhysicsQueries, HitsOnTurnedAndScaledShapes) {
  PhysicsTestScene t;
  GameObject& crate = t.Crate("crate", {5, 0, -5}, {2, 2, 2}, {0, 45, 0}, false);
  GameObject& buoy = t.Ball("buoy", {0, 0, 10}, 1, false);
  buoy.transform().SetLocalScale({1, 3, 1});  // radius 3
  RaycastHit hit;
  // Straight at the crate's back face, whose normal is the crate's back (-forward).
  const Vector3 forward = crate.transform().Forward();
  // Starting 5 units behind the centre along the crate's own forward keeps the ray square to the
  // face whichever way the turn goes. With half size 1 the distance is 5 - 1 = 4.
  ASSERT_TRUE(t.world().Raycast(crate.transform().Position() - forward * 5, forward, 10, hit));
  EXPECT_NEAR(hit.distance, 4.0f, 1e-4f);
  ExpectNear(hit.normal, -forward);

  ASSERT_TRUE(t.world().Raycast({0, 0, 0}, {0, 0, 1}, 20, hit));
  EXPECT_EQ(hit.collider->gameObject().Name(), "buoy");
  // The largest scale factor sets the radius even though the ray runs along z, where the scale is
  // 1: 10 - 3 = 7.
  EXPECT_NEAR(hit.distance, 7.0f, 1e-4f);
  ExpectNear(hit.normal, {0, 0, -1});
}

TEST(PhysicsQueries, ClosestHitAndTies) {
  PhysicsTestScene t;
  t.Ball("far", {10, 0, 0}, 1, false);
  // The centre is 1 off the ray and the radius is 1, so the ray touches the sphere at a single
  // point, x = 5.
  t.Ball("first", {5, 0, 1}, 1, false);    // grazed at distance 5
  t.Ball("second", {5, 0, -1}, 1, false);  // grazed at distance 5 too
  t.Ball("near", {3, 0, 0}, 0.5f);
  RaycastHit hit;
  // The direction has length 2, but distance is measured in world units: 3 - 0.5 = 2.5, not 1.25
  // lengths of the direction.
  ASSERT_TRUE(t.world().Raycast({0, 0, 0}, {2, 0, 0}, engine::Mathf::kInfinity, hit));
  EXPECT_EQ(hit.collider->gameObject().Name(), "near");
  EXPECT_FLOAT_EQ(hit.distance, 2.5f);
  // Leaving triggers out removes "near", so the two grazed spheres tie for the closest hit.
  ASSERT_TRUE(t.world().Raycast({0, 0, 0}, {1, 0, 0}, 100, hit, engine::kAllLayers, false));
  EXPECT_EQ(hit.collider->gameObject().Name(), "first");  // registered before "second"

  std::vector<RaycastHit> hits;
  t.world().RaycastAll({0, 0, 0}, {1, 0, 0}, engine::Mathf::kInfinity, hits);
  // "far" was registered first but comes last: distance decides, and registration order only
  // settles the tie at 5.
  EXPECT_EQ(Names(hits), (std::vector<std::string>{"near", "first", "second", "far"}));
}

TEST(PhysicsQueries, EndlessRayGoingBackwards) {
  PhysicsTestScene t;
  t.Ball("behind", {-50, 0, 0}, 1, false);
  RaycastHit hit;
  // An end point worked out as origin + direction * infinity would be NaN on y and z, because zero
  // times infinity is NaN. The endless ray must still give 50 - 1 = 49.
  ASSERT_TRUE(t.world().Raycast({0, 0, 0}, {-1, 0, 0}, engine::Mathf::kInfinity, hit));
  EXPECT_FLOAT_EQ(hit.distance, 49.0f);
}

TEST(PhysicsQueries, BadArgumentsHitNothing) {
  PhysicsTestScene t;
  t.Ball("ball", {5, 0, 0}, 1, false);
  const float nan = std::nanf("");
  RaycastHit hit;
  // A marker value, to show that a query that finds nothing leaves the caller's hit alone.
  hit.distance = 123;
  EXPECT_FALSE(t.world().Raycast({0, 0, 0}, {0, 0, 0}, 10, hit));
  EXPECT_FALSE(t.world().Raycast({nan, 0, 0}, {1, 0, 0}, 10, hit));
  EXPECT_FALSE(t.world().Raycast({0, 0, 0}, {1, nan, 0}, 10, hit));
  EXPECT_FALSE(t.world().Raycast({0, 0, 0}, {1, 0, 0}, -1, hit));
  // NaN compares false with everything, so a test such as "less than zero" would not turn it away.
  EXPECT_FALSE(t.world().Raycast({0, 0, 0}, {1, 0, 0}, nan, hit));
  EXPECT_EQ(hit.distance, 123);  // untouched
  // The list starts with an entry in it, to show that it is emptied even when the arguments are
  // refused.
  std::vector<Collider*> out{nullptr};
  EXPECT_EQ(t.world().OverlapSphere({nan, 0, 0}, 1, out), 0);
  EXPECT_TRUE(out.empty());
  EXPECT_EQ(t.world().OverlapSphere({0, 0, 0}, -1, out), 0);
}

TEST(PhysicsQueries, OverlapSphere) {
  PhysicsTestScene t;
  t.Ball("touching", {3, 0, 0}, 1);
  t.Crate("corner", {2.5f, 2.5f, 0}, {2, 2, 2}, {}, false);  // corner 2.12 from the centre
  t.Crate("reef", {0, 0, -2}, {1, 1, 1}, {}, false, kBarrierLayer);
  t.Ball("far", {30, 0, 0}, 1);
  GameObject& self = t.Ball("self", {0, 0, 0}, 1, false);
  std::vector<Collider*> out;
  // "touching" reaches exactly to 3 - 1 = 2, which counts, and "self" surrounds the query's
  // centre. The results come in registration order, not by distance: "reef", at 1.5, follows
  // "touching".
  EXPECT_EQ(t.world().OverlapSphere({0, 0, 0}, 2, out), 3);
  EXPECT_EQ(Names(out), (std::vector<std::string>{"touching", "reef", "self"}));
  t.world().OverlapSphere({0, 0, 0}, 2, out, kBarrierMask);
  EXPECT_EQ(Names(out), std::vector<std::string>{"reef"});
  // Leaving out triggers drops "touching", and the last argument drops the caller's own collider.
  t.world().OverlapSphere({0, 0, 0}, 2, out, engine::kAllLayers, false,
                          self.GetComponent<Collider>());
  EXPECT_EQ(Names(out), std::vector<std::string>{"reef"});
  // A radius of 2.2 now passes the corner at 2.12, and "corner" takes its place by registration,
  // between "touching" and "reef".
  t.world().OverlapSphere({0, 0, 0}, 2.2f, out);
  EXPECT_EQ(Names(out), (std::vector<std::string>{"touching", "corner", "reef", "self"}));
}

}  // namespace
