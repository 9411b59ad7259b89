// Which pairs form, and the enter / stay / exit calls across steps.
#include "engine/physics/PhysicsWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "tests/engine/physics/PhysicsTestScene.h"

namespace {

using engine::Vector3;
using physics_test::PhysicsTestScene;
using Log = std::vector<std::string>;

// ---------------------------------------------------------------------------------------------
// Pair cases: two volumes, one step, do they form a pair?

struct Volume {
  // Decides which fields Build reads: a box uses size and ignores radius, a sphere uses radius and
  // ignores size.
  bool box = false;
  Vector3 position;
  float radius = 1.0f;     // sphere
  Vector3 size{2, 2, 2};   // box
  Vector3 euler;           // object rotation
  // A sphere grows by its largest axis, sign ignored: radius 1 under {1, 3, 1} or {-3, 1, 1}
  // becomes 3 and passes x = 2.9, where the ball at 3.4 with radius 0.5 begins. A box stretches
  // axis by axis.
  Vector3 scale{1, 1, 1};  // object scale
  // Given in the object's own space, so it turns with the object: {2, 0, 0} under a turn of 90
  // degrees about y lands at (0, 0, -2).
  Vector3 center;          // collider offset
  bool trigger = true;
  int layer = 0;
  // Bit n stands for layer n, so 1 << 9 admits layer 9 alone and ~(1 << 9) everything but it.
  int pairLayers = engine::kAllLayers;
};

Volume Ball(Vector3 p, float r) {
  Volume v;
  v.position = p;
  v.radius = r;
  return v;
}
Volume Cube(Vector3 p, Vector3 size = {2, 2, 2}, Vector3 euler = {}) {
  Volume v;
  v.box = true;
  v.position = p;
  v.size = size;
  v.euler = euler;
  return v;
}
// Like the helpers below, takes its volume by value and returns the changed copy, so calls nest,
// as in Solid(PairsWith(Ball(...), mask)).
Volume Solid(Volume v) {
  v.trigger = false;
  return v;
}
Volume OnLayer(Volume v, int layer) {
  v.layer = layer;
  return v;
}
Volume PairsWith(Volume v, int mask) {
  v.pairLayers = mask;
  return v;
}
Volume Scaled(Volume v, Vector3 scale) {
  v.scale = scale;
  return v;
}
Volume Offset(Volume v, Vector3 center, Vector3 euler) {
  v.center = center;
  v.euler = euler;
  return v;
}

struct PairCase {
  const char* name;
  Volume a;
  Volume b;
  bool overlap;
  std::vector<std::pair<int, int>> layersOff = {};
};

// How far a 2-unit cube reaches along x when turned 45 degrees about y. Must stay above
// kPairCases, which reads it: both may be initialised at run time, in the order they are written.
const float kRoot2 = std::sqrt(2.0f);

const std::vector<PairCase> kPairCases = {
    {"spheres apart", Ball({0, 0, 0}, 1), Ball({2.01f, 0, 0}, 1), false},
    {"spheres touching", Ball({0, 0, 0}, 1), Ball({2, 0, 0}, 1), true},
    {"sphere inside sphere", Ball({0, 0, 0}, 5), Ball({1, 0, 0}, 1), true},
    {"sphere touching a box face", Cube({0, 0, 0}), Ball({2, 0, 0}, 1), true},
    {"sphere off a box corner, bounds overlapping", Cube({0, 0, 0}), Ball({1.8f, 1.8f, 0}, 1),
     false},
    {"sphere over a box corner", Cube({0, 0, 0}), Ball({1.5f, 1.5f, 0}, 1), true},
    {"sphere deep inside a box", Cube({0, 0, 0}, {10, 10, 10}), Ball({1, 1, 1}, 0.5f), true},
    {"sphere short of an unturned box", Cube({0, 0, 0}), Ball({1.6f, 0, 0}, 0.2f), false},
    {"sphere reached by a box turned 45 degrees", Cube({0, 0, 0}, {2, 2, 2}, {0, 45, 0}),
     Ball({1.6f, 0, 0}, 0.2f), true},
    {"boxes touching faces", Cube({0, 0, 0}), Cube({2, 0, 0}), true},
    {"boxes apart", Cube({0, 0, 0}), Cube({2.01f, 0, 0}), false},
    {"boxes touching along an edge", Cube({0, 0, 0}), Cube({2, 2, 0}), true},
    {"boxes touching at a corner", Cube({0, 0, 0}), Cube({2, 2, 2}), true},
    {"turned boxes side by side, bounds overlapping", Cube({0, 0, 0}, {2, 2, 2}, {0, 45, 0}),
     Cube({1.5f, 0, 1.5f}, {2, 2, 2}, {0, 45, 0}), false},
    {"turned boxes overlapping", Cube({0, 0, 0}, {2, 2, 2}, {0, 45, 0}),
     Cube({1.4f, 0, 1.4f}, {2, 2, 2}, {0, 45, 0}), true},
    // An edge along z against an edge along y, the pair turned 30 degrees so the bounds
    // overlap: only the axis across the two edges separates them.
    {"crossed edges apart", Cube({0, 0, 0}, {2, 2, 2}, {0, 30, 45}),
     Cube({2.5115f, 0, -1.45f}, {2, 2, 2}, {0, 75, 0}), false},
    {"crossed edges through each other", Cube({0, 0, 0}, {2, 2, 2}, {0, 30, 45}),
     Cube({2.4249f, 0, -1.4f}, {2, 2, 2}, {0, 75, 0}), true},
    {"turned box corner short of a box face", Cube({0, 0, 0}),
     Cube({1 + kRoot2 + 0.001f, 0, 0}, {2, 2, 2}, {0, 45, 0}), false},
    {"box face into a turned box corner", Cube({0, 0, 0}),
     Cube({1 + kRoot2 - 0.001f, 0, 0}, {2, 2, 2}, {0, 45, 0}), true},
    {"two solids overlapping", Solid(Ball({0, 0, 0}, 1)), Solid(Ball({1, 0, 0}, 1)), false},
    {"solid and trigger overlapping", Solid(Ball({0, 0, 0}, 1)), Ball({1, 0, 0}, 1), true},
    {"layers that do not collide",
     OnLayer(Ball({0, 0, 0}, 1), 8),
     OnLayer(Ball({1, 0, 0}, 1), 9),
     false,
     {{8, 9}}},
    {"layers that do not collide, reversed",
     OnLayer(Ball({0, 0, 0}, 1), 9),
     OnLayer(Ball({1, 0, 0}, 1), 8),
     false,
     {{8, 9}}},
    {"another layer pair turned off",
     OnLayer(Ball({0, 0, 0}, 1), 8),
     OnLayer(Ball({1, 0, 0}, 1), 10),
     true,
     {{8, 9}}},
    {"a layer turned off against itself",
     OnLayer(Ball({0, 0, 0}, 1), 13),
     OnLayer(Ball({1, 0, 0}, 1), 13),
     false,
     {{13, 13}}},
    // A pair needs each side's layer among the other's pair layers.
    {"pair layers take the other's layer", PairsWith(OnLayer(Ball({0, 0, 0}, 1), 8), 1 << 9),
     OnLayer(Ball({1, 0, 0}, 1), 9), true},
    {"pair layers leave out the other's layer",
     PairsWith(OnLayer(Ball({0, 0, 0}, 1), 8), ~(1 << 9)), OnLayer(Ball({1, 0, 0}, 1), 9), false},
    {"the other's pair layers leave this layer out", OnLayer(Ball({0, 0, 0}, 1), 8),
     PairsWith(OnLayer(Ball({1, 0, 0}, 1), 9), 1 << 9), false},
    {"pair layers of a solid against a trigger", Solid(PairsWith(Ball({0, 0, 0}, 1), 1 << 5)),
     Ball({1, 0, 0}, 1), false},
    {"sphere scaled up by its largest axis", Scaled(Ball({0, 0, 0}, 1), {1, 3, 1}),
     Ball({3.4f, 0, 0}, 0.5f), true},
    {"sphere scale under the gap", Scaled(Ball({0, 0, 0}, 1), {1, 2.5f, 1}),
     Ball({3.4f, 0, 0}, 0.5f), false},
    {"negative scale counts by size", Scaled(Ball({0, 0, 0}, 1), {-3, 1, 1}),
     Ball({3.4f, 0, 0}, 0.5f), true},
    {"box stretched along x", Scaled(Cube({0, 0, 0}, {1, 1, 1}), {4, 1, 1}),
     Ball({2.4f, 0, 0}, 0.5f), true},
    {"box stretched along z only", Scaled(Cube({0, 0, 0}, {1, 1, 1}), {1, 1, 4}),
     Ball({2.4f, 0, 0}, 0.5f), false},
    {"offset centre turns with the object", Offset(Ball({0, 0, 0}, 0.5f), {2, 0, 0}, {0, 90, 0}),
     Ball({0, 0, -2}, 0.1f), true},
    {"offset centre left behind", Offset(Ball({0, 0, 0}, 0.5f), {2, 0, 0}, {0, 90, 0}),
     Ball({2, 0, 0}, 0.1f), false},
};

// Turns a table row into a live object with a recorder and one collider, complete before the
// caller's first step can see it.
engine::GameObject& Build(PhysicsTestScene& t, const std::string& name, const Volume& v) {
  engine::GameObject& go = t.Object(name, v.position, v.euler, v.layer);
  go.transform().SetLocalScale(v.scale);
  engine::Collider* c = nullptr;
  if (v.box) {
    c = &PhysicsTestScene::Box(go, v.size, v.trigger);
  } else {
    c = &PhysicsTestScene::Sphere(go, v.radius, v.trigger);
  }
  c->SetCenter(v.center);
  c->SetPairLayers(v.pairLayers);
  return go;
}

TEST(PhysicsPairs, TableOfCases) {
  for (const PairCase& test : kPairCases) {
    SCOPED_TRACE(test.name);
    PhysicsTestScene t;
    for (auto [a, b] : test.layersOff) t.world().SetLayerCollision(a, b, false);
    Build(t, "a", test.a);
    Build(t, "b", test.b);
    t.Step();
    // Both sides are told, and a comes first because it was built first. Comparing whole logs also
    // catches a doubled call.
    const Log expected = test.overlap ? Log{"a enter b", "b enter a"} : Log{};
    EXPECT_EQ(t.TakeLog(), expected);
    // One pair makes two log entries, so the count is 1 where the log holds 2.
    EXPECT_EQ(t.world().LastStepStats().pairs, test.overlap ? 1 : 0);
  }
}

// Both colliders are triggers at the same spot and would overlap; only their shared object keeps
// them from pairing.
TEST(PhysicsPairs, CollidersOfOneObjectNeverPair) {
  PhysicsTestScene t;
  engine::GameObject& ship = t.Ball("ship", {0, 0, 0}, 1);
  PhysicsTestScene::Box(ship, {2, 2, 2});
  t.Step();
  EXPECT_TRUE(t.TakeLog().empty());
}

// Pairs are kept per collider, not per object: ship's sphere and its box each pair with zone, and
// each pair calls both sides, which makes four entries.
TEST(PhysicsPairs, ObjectWithTwoCollidersInAZoneGetsACallPerCollider) {
  PhysicsTestScene t;
  engine::GameObject& ship = t.Ball("ship", {0, 0, 0}, 1);
  PhysicsTestScene::Box(ship, {2, 2, 2});
  t.Ball("zone", {0, 0, 0}, 5);
  t.Step();
  EXPECT_EQ(t.TakeLog(),
            (Log{"ship enter zone", "zone enter ship", "ship enter zone", "zone enter ship"}));
}

TEST(PhysicsPairs, ChildOfAScaledParentIsScaled) {
  PhysicsTestScene t;
  engine::GameObject& parent = t.scene().CreateObject("parent");
  parent.transform().SetLocalScale({2, 2, 2});
  parent.transform().SetPosition({10, 0, 0});
  engine::GameObject& child = t.Ball("child", {0, 0, 0}, 1);
  // Passing false keeps the child's local scale of 1, so the parent's 2 applies on top and doubles
  // the radius.
  child.transform().SetParent(&parent.transform(), false);
  child.transform().SetLocalPosition({1, 0, 0});  // world (12, 0, 0), radius 2
  // The probe begins at 14.5 - 0.6 = 13.9. The scaled child reaches 12 + 2 = 14 and overlaps it;
  // with an unscaled radius of 1 it would end at 13.
  t.Ball("probe", {14.5f, 0, 0}, 0.6f);
  t.Step();
  EXPECT_EQ(t.TakeLog(), (Log{"child enter probe", "probe enter child"}));
  EXPECT_NEAR(child.GetComponent<engine::SphereCollider>()->WorldBounds().extents.x, 2.0f, 1e-5f);
}

// ---------------------------------------------------------------------------------------------
// Calls across steps

TEST(PhysicsTriggers, EnterThenStayThenExitToBothSides) {
  // Radii 2 and 1 meet at a distance of 3, so ship is outside at x = 10, inside at 2.5 and outside
  // again at 3.5.
  PhysicsTestScene t;
  t.Ball("zone", {0, 0, 0}, 2);
  engine::GameObject& ship = t.Ball("ship", {10, 0, 0}, 1);
  t.Step();
  EXPECT_TRUE(t.TakeLog().empty());

  ship.transform().SetPosition({2.5f, 0, 0});
  t.Step();
  EXPECT_EQ(t.TakeLog(), (Log{"zone enter ship", "ship enter zone"}));
  t.Step();
  EXPECT_EQ(t.TakeLog(), (Log{"zone stay ship", "ship stay zone"}));
  t.Step();
  EXPECT_EQ(t.TakeLog(), (Log{"zone stay ship", "ship stay zone"}));

  ship.transform().SetPosition({3.5f, 0, 0});
  t.Step();
  EXPECT_EQ(t.TakeLog(), (Log{"zone exit ship", "ship exit zone"}));
  t.Step();
  EXPECT_TRUE(t.TakeLog().empty());
}

TEST(PhysicsTriggers, ExitsThenEntersThenStaysInRegistrationOrder) {
  PhysicsTestScene t;
  t.Ball("zone", {0, 0, 0}, 5);
  engine::GameObject& p1 = t.Ball("p1", {1, 0, 0}, 0.5f);
  t.Ball("p2", {-1, 0, 0}, 0.5f);
  engine::GameObject& p3 = t.Ball("p3", {20, 0, 0}, 0.5f);
  t.Step();
  EXPECT_EQ(t.TakeLog(), (Log{"zone enter p1", "p1 enter zone", "zone enter p2", "p2 enter zone"}));

  // p1 leaves and p3 arrives in the same step. p3 lands 1.41 from p2, more than their summed radii
  // of 1, so those two form no pair.
  p1.transform().SetPosition({30, 0, 0});
  p3.transform().SetPosition({0, 1, 0});
  t.Step();
  // Calls are grouped by kind: the stay comes last although p2's pair is older than p3's. Within a
  // pair the object created earlier hears first.
  EXPECT_EQ(t.TakeLog(), (Log{"zone exit p1", "p1 exit zone", "zone enter p3", "p3 enter zone",
                              "zone stay p2", "p2 stay zone"}));
  // These count pairs, not calls, so each is 1 where the log holds two entries.
  EXPECT_EQ(t.world().LastStepStats().exits, 1);
  EXPECT_EQ(t.world().LastStepStats().enters, 1);
  EXPECT_EQ(t.world().LastStepStats().stays, 1);
}

TEST(PhysicsTriggers, CallsComeOnlyFromPhysicsSteps) {
  PhysicsTestScene t;
  t.Ball("zone", {0, 0, 0}, 2);
  t.Ball("ship", {1, 0, 0}, 1);
  EXPECT_TRUE(t.TakeLog().empty());  // enabling alone delivers nothing
  t.runtime.Frame(0.01f);            // half a step: no physics this frame
  EXPECT_TRUE(t.TakeLog().empty());
  t.runtime.Frame(0.01f);
  EXPECT_EQ(t.TakeLog(), (Log{"zone enter ship", "ship enter zone"}));
  t.runtime.Frame(0.04f);  // two steps in one frame
  EXPECT_EQ(t.TakeLog(),
            (Log{"zone stay ship", "ship stay zone", "zone stay ship", "ship stay zone"}));
}

// The world re-reads only colliders whose transforms announced a change; moving an ancestor
// must count as moving every collider below it, for queries and for pairs alike, also when the
// ancestor moves twice before anyone reads the child.
TEST(PhysicsTriggers, MovingAnAncestorMovesTheCollidersBelowIt) {
  PhysicsTestScene t;
  t.Ball("zone", {0, 0, 0}, 2);
  engine::GameObject& fleet = t.scene().CreateObject("fleet");
  engine::GameObject& group = t.scene().CreateObject("group");
  group.transform().SetParent(&fleet.transform(), false);
  engine::GameObject& ship = t.Ball("ship", {2.5f, 0, 0}, 1);
  ship.transform().SetParent(&group.transform(), true);
  t.Step();
  EXPECT_EQ(t.TakeLog(), (Log{"zone enter ship", "ship enter zone"}));

  fleet.transform().SetPosition({10, 0, 0});
  fleet.transform().SetPosition({20, 0, 0});
  engine::RaycastHit hit;
  // No step has run since the move, so the query must pick up the ship's new place itself. The ray
  // covers x = 30 down to 10 and can't reach zone, which ends at 2.
  ASSERT_TRUE(t.world().Raycast({30, 0, 0}, {-1, 0, 0}, 20, hit));
  EXPECT_EQ(hit.collider, ship.GetComponent<engine::Collider>());
  EXPECT_NEAR(hit.distance, 6.5f, 1e-4f);  // the ship's far side, at x = 23.5
  t.Step();
  EXPECT_EQ(t.TakeLog(), (Log{"zone exit ship", "ship exit zone"}));

  // Back without a query in between: the step alone must see it.
  fleet.transform().SetPosition({0, 0, 0});
  t.Step();
  EXPECT_EQ(t.TakeLog(), (Log{"zone enter ship", "ship enter zone"}));
}

// Each change breaks one condition for pairing while both colliders stay enabled and in place, and
// the pair must end with an ordinary exit at the next step.
TEST(PhysicsTriggers, PairEndsWhenItStopsQualifying) {
  struct Change {
    const char* name;
    void (*apply)(PhysicsTestScene&, engine::GameObject& zone, engine::GameObject& ship);
  };
  const Change changes[] = {
      {"both solid",
       [](PhysicsTestScene&, engine::GameObject& zone, engine::GameObject& ship) {
         // Both have to become solid: one remaining trigger would keep the pair alive.
         zone.GetComponent<engine::Collider>()->SetTrigger(false);
         ship.GetComponent<engine::Collider>()->SetTrigger(false);
       }},
      {"layers stop colliding",
       [](PhysicsTestScene& t, engine::GameObject&, engine::GameObject& ship) {
         // Ship moves to layer 5 while zone stays on 0, so the pair to switch off is 0 with 5.
         ship.SetLayer(5);
         t.world().SetLayerCollision(0, 5, false);
       }},
      {"pair layers leave the other out",
       [](PhysicsTestScene&, engine::GameObject& zone, engine::GameObject&) {
         // Clears bit 0, the layer ship is on. Ship's own mask still admits zone, but one refusing
         // side is enough.
         zone.GetComponent<engine::Collider>()->SetPairLayers(~1);
       }},
      {"layer matrix changed",
       [](PhysicsTestScene& t, engine::GameObject&, engine::GameObject&) {
         t.world().SetLayerCollision(0, 0, false);
       }},
      {"radius shrunk",
       [](PhysicsTestScene&, engine::GameObject& zone, engine::GameObject&) {
         // Reach drops from 2 + 1 to 0.1 + 1 = 1.1, short of the 2.5 between the centres.
         zone.GetComponent<engine::SphereCollider>()->SetRadius(0.1f);
       }},
      {"object scaled down",
       [](PhysicsTestScene&, engine::GameObject& zone, engine::GameObject&) {
         zone.transform().SetLocalScale({0.1f, 0.1f, 0.1f});
       }},
  };
  for (const Change& change : changes) {
    SCOPED_TRACE(change.name);
    PhysicsTestScene t;
    engine::GameObject& zone = t.Ball("zone", {0, 0, 0}, 2);
    engine::GameObject& ship = t.Ball("ship", {2.5f, 0, 0}, 1);
    t.Step();
    t.TakeLog();
    change.apply(t, zone, ship);
    t.Step();
    EXPECT_EQ(t.TakeLog(), (Log{"zone exit ship", "ship exit zone"}));
    t.Step();
    EXPECT_TRUE(t.TakeLog().empty());
  }
}

TEST(PhysicsTriggers, GrowingRadiusStartsAPairAtTheNextStep) {
  PhysicsTestScene t;
  engine::GameObject& gunnery = t.Ball("gunnery", {0, 0, 0}, 1);
  t.Ball("enemy", {5, 0, 0}, 1);
  t.Step();
  // 4 + 1 equals the distance of 5, and touching counts. The setter itself calls nobody, so the
  // log stays empty until the step.
  gunnery.GetComponent<engine::SphereCollider>()->SetRadius(4);
  EXPECT_TRUE(t.TakeLog().empty());
  t.Step();
  EXPECT_EQ(t.TakeLog(), (Log{"gunnery enter enemy", "enemy enter gunnery"}));
}

TEST(PhysicsTriggers, StatsCountTheLastStep) {
  PhysicsTestScene t;
  t.Ball("zone", {0, 0, 0}, 5);
  t.Ball("a", {1, 0, 0}, 1);
  t.Ball("b", {2, 0, 0}, 1);
  t.Step();
  // The centres lie 1, 2 and 1 apart, within the summed radii of 6, 6 and 2, so all three
  // colliders pair with one another.
  const engine::PhysicsStepStats& s = t.world().LastStepStats();
  EXPECT_EQ(s.colliders, 3);
  EXPECT_EQ(s.pairs, 3);
  EXPECT_EQ(s.enters, 3);
  std::vector<engine::ColliderPair> pairs;
  t.world().GetOverlappingPairs(pairs);
  ASSERT_EQ(pairs.size(), 3u);
  // Pairs come in creation order with the earlier object as a: zone with a, zone with b, then a
  // with b.
  EXPECT_EQ(pairs[0].a->gameObject().Name(), "zone");
  EXPECT_EQ(pairs[0].b->gameObject().Name(), "a");
  EXPECT_EQ(pairs[2].a->gameObject().Name(), "a");
  EXPECT_EQ(pairs[2].b->gameObject().Name(), "b");
  // Asked with the two sides swapped, as the answer must not depend on argument order.
  EXPECT_TRUE(t.world().AreOverlapping(*pairs[2].b, *pairs[2].a));
  // Disabling takes effect for queries at once, with no step in between.
  pairs[2].a->SetEnabled(false);
  EXPECT_FALSE(t.world().AreOverlapping(*pairs[2].b, *pairs[2].a));
}

}  // namespace
