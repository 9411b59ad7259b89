// The grid broadphase must find exactly the pairs and hits that testing every collider against
// every other finds, while colliders move a little or all at once, teleport, come and go (their
// slots taken again) and change the axis along which they spread.
#include "engine/physics/Broadphase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <set>
#include <utility>
#include <vector>

#include "engine/physics/Collider.h"
#include "tests/engine/physics/PhysicsTestScene.h"

namespace {

using engine::Collider;
using engine::Vector3;
using physics_test::PhysicsTestScene;
using PairSet = std::set<std::pair<const Collider*, const Collider*>>;

struct RandomWorld : PhysicsTestScene {
  std::mt19937 rng{2024};
  std::vector<Collider*> colliders;

  float Uniform(float lo, float hi) { return std::uniform_real_distribution<float>(lo, hi)(rng); }
  Vector3 Spot(float spreadX, float spreadZ) {
    return {Uniform(0, spreadX), Uniform(-3, 3), Uniform(0, spreadZ)};
  }

  explicit RandomWorld(int count) {
    world().SetLayerCollision(2, 3, false);
    for (int i = 0; i < count; ++i) {
      const Vector3 euler{Uniform(0, 360), Uniform(0, 360), Uniform(0, 360)};
      auto& go = Object("o" + std::to_string(i), Spot(150, 40), euler, static_cast<int>(rng() % 4));
      const bool trigger = rng() % 3 != 0;
      if (i % 2 == 0) {
        colliders.push_back(&Sphere(go, Uniform(0.2f, 4), trigger));
      } else {
        colliders.push_back(
            &Box(go, {Uniform(0.2f, 8), Uniform(0.2f, 8), Uniform(0.2f, 8)}, trigger));
      }
      if (i % 10 == 0) go.transform().SetLocalScale({Uniform(0.5f, 2), 1, Uniform(0.5f, 2)});
      if (i % 7 == 0) colliders.back()->SetPairLayers(~(1 << 1));
    }
  }

  PairSet BruteForcePairs() {
    struct Entry {
      const Collider* collider;
      engine::WorldShape shape;
      int layer;
      int pairLayers;
      bool trigger;
    };
    std::vector<Entry> live;
    for (const Collider* c : colliders)
      if (c->IsActiveAndEnabled())
        live.push_back({c, c->ComputeWorldShape(), c->Layer(), c->PairLayers(), c->IsTrigger()});
    PairSet pairs;
    for (size_t i = 0; i < live.size(); ++i) {
      for (size_t j = i + 1; j < live.size(); ++j) {
        const Entry& a = live[i];
        const Entry& b = live[j];
        // Bounds first only to keep the reference quick; the exact test decides.
        if (a.shape.max.x < b.shape.min.x || b.shape.max.x < a.shape.min.x) continue;
        if (a.shape.max.z < b.shape.min.z || b.shape.max.z < a.shape.min.z) continue;
        if (!a.trigger && !b.trigger) continue;
        if (!world().GetLayerCollision(a.layer, b.layer)) continue;
        if (!((a.pairLayers >> b.layer) & (b.pairLayers >> a.layer) & 1)) continue;
        if (engine::ShapesOverlap(a.shape, b.shape))
          pairs.insert(std::minmax(a.collider, b.collider));
      }
    }
    return pairs;
  }

  PairSet WorldPairs() {
    std::vector<engine::ColliderPair> list;
    world().GetOverlappingPairs(list);
    PairSet pairs;
    for (const auto& p : list) pairs.insert(std::minmax<const Collider*>(p.a, p.b));
    EXPECT_EQ(pairs.size(), list.size()) << "a pair found twice";
    return pairs;
  }

  // The closest hit by testing every collider.
  float BruteForceRay(Vector3 origin, Vector3 direction, float maxDistance) {
    float best = -1;
    for (const Collider* c : colliders) {
      if (!c->IsActiveAndEnabled()) continue;
      float d = 0;
      Vector3 n;
      if (engine::RaycastShape(c->ComputeWorldShape(), origin, direction, maxDistance, d, n) &&
          (best < 0 || d < best))
        best = d;
    }
    return best;
  }
};

TEST(PhysicsBroadphase, PairsMatchTestingEveryPairWhileThingsMove) {
  RandomWorld t(400);
  for (int step = 0; step < 60; ++step) {
    SCOPED_TRACE("step " + std::to_string(step));
    for (size_t i = 0; i < t.colliders.size(); ++i) {
      engine::Transform& tr = t.colliders[i]->transform();
      if (step == 30) {
        // Spread along z instead of x: the sweep axis changes.
        tr.SetPosition(t.Spot(40, 150));
      } else if (i % 5 == 0) {
        tr.SetPosition(tr.Position() + Vector3{t.Uniform(-2, 2), 0, t.Uniform(-2, 2)});
      } else if (i % 97 == static_cast<size_t>(step % 97)) {
        tr.SetPosition(t.Spot(step < 30 ? 150 : 40, step < 30 ? 40 : 150));  // teleport
      }
    }
    if (step == 20) t.colliders[7]->SetEnabled(false);
    if (step == 40) t.colliders[7]->SetEnabled(true);
    // Some go and others come back, into freed slots, at places of their own.
    const size_t gone = t.rng() % t.colliders.size();
    const size_t back = t.rng() % t.colliders.size();
    t.colliders[gone]->SetEnabled(false);
    if (!t.colliders[back]->IsEnabled()) {
      t.colliders[back]->transform().SetPosition(
          t.Spot(step < 30 ? 150 : 40, step < 30 ? 40 : 150));
      t.colliders[back]->SetEnabled(true);
    }
    t.Step();
    ASSERT_EQ(t.WorldPairs(), t.BruteForcePairs());
  }
}

TEST(PhysicsBroadphase, ClosestHitsMatchTestingEveryCollider) {
  RandomWorld t(300);
  t.Step();
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> angle(0.0f, 6.2831853f);
  int hits = 0;
  for (int i = 0; i < 300; ++i) {
    // Some rays start well outside the colliders' spread, beyond the grid's edge cells.
    const Vector3 origin =
        i % 4 == 1 ? Vector3{t.Uniform(-80, 230), 0, t.Uniform(-40, 80)} : t.Spot(150, 40);
    const float a = angle(rng);
    const Vector3 dir{std::cos(a), 0.1f * std::sin(3 * a), std::sin(a)};
    const Vector3 unit = dir.Normalized();
    const float reach = i % 3 == 0 ? engine::Mathf::kInfinity : 30.0f;
    engine::RaycastHit hit;
    const bool found = t.world().Raycast(origin, dir, reach, hit);
    const float expected = t.BruteForceRay(origin, unit, reach);
    ASSERT_EQ(found, expected >= 0) << "ray " << i;
    if (found) {
      ++hits;
      EXPECT_NEAR(hit.distance, expected, 1e-4f) << "ray " << i;
    }
  }
  EXPECT_GT(hits, 50);  // the comparison is only worth something if rays hit
}

TEST(PhysicsBroadphase, KeepsOrderAcrossAddAndRemove) {
  engine::Broadphase bp;
  auto proxy = [](uint32_t slot, float lo, float hi) {
    engine::BroadphaseProxy p;
    p.slot = slot;
    p.active = true;
    p.trigger = true;
    p.lo[0] = lo;
    p.hi[0] = hi;
    return p;
  };
  bp.Add(proxy(0, 5, 6));
  bp.Add(proxy(1, 0, 1));
  bp.Add(proxy(2, 3, 5.5f));
  bp.Remove(1);
  bp.Add(proxy(3, 0.5f, 3));
  std::vector<std::pair<uint32_t, uint32_t>> found;
  bp.ForEachOverlap([&](const engine::BroadphaseProxy& a, const engine::BroadphaseProxy& b) {
    found.push_back({std::min(a.slot, b.slot), std::max(a.slot, b.slot)});
  });
  std::sort(found.begin(), found.end());
  EXPECT_EQ(found, (std::vector<std::pair<uint32_t, uint32_t>>{{0, 2}, {2, 3}}));
}

// One wall far wider than everything else is tested on its own by queries; the others must still
// be found, and so must the wall, wherever along it a ray ends.
TEST(PhysicsBroadphase, AWideColliderNeitherHidesNorIsHidden) {
  RandomWorld t(300);
  auto& wall = t.Object("wall", {75, 0, 20});
  t.colliders.push_back(&PhysicsTestScene::Box(wall, {400, 1, 1}));
  t.Step();
  wall.transform().SetPosition({75.5f, 0, 20});  // a second sort of the grid knows it is wide
  t.Step();
  std::mt19937 rng(11);
  std::uniform_real_distribution<float> along(-120.0f, 270.0f);
  int wallHits = 0;
  for (int i = 0; i < 300; ++i) {
    // Rays across the wall (from z 10 to z 30) and rays among the small colliders.
    const bool across = i % 2 == 0;
    const Vector3 origin = across ? Vector3{along(rng), 0, 10} : t.Spot(150, 40);
    const Vector3 dir = across ? Vector3{0, 0, 1} : Vector3{1, 0, 0.3f}.Normalized();
    engine::RaycastHit hit;
    const bool found = t.world().Raycast(origin, dir, 20.0f, hit);
    const float expected = t.BruteForceRay(origin, dir, 20.0f);
    ASSERT_EQ(found, expected >= 0) << "ray " << i;
    if (!found) continue;
    EXPECT_NEAR(hit.distance, expected, 1e-4f) << "ray " << i;
    if (hit.collider == t.colliders.back()) ++wallHits;
  }
  EXPECT_GT(wallHits, 20);  // rays beyond the small colliders' reach still meet the wall
  std::vector<Collider*> near;
  t.world().OverlapSphere({-100, 0, 20}, 1.0f, near);
  EXPECT_EQ(near, std::vector<Collider*>{t.colliders.back()});
}

// Registering and unregistering many colliders between steps (a scene load, a wave despawning)
// must leave the broadphase exactly as if they had been there from the start.
TEST(PhysicsBroadphase, ManyAddsAndRemovesBetweenStepsKeepPairsAndHitsExact) {
  RandomWorld t(400);
  t.Step();
  for (size_t i = 0; i < t.colliders.size(); i += 3) t.colliders[i]->SetEnabled(false);
  // Queries between the removals and the next step already see the change.
  for (int i = 0; i < 50; ++i) {
    const Vector3 origin = t.Spot(150, 40);
    engine::RaycastHit hit;
    const bool found = t.world().Raycast(origin, {1, 0, 0}, 40.0f, hit);
    const float expected = t.BruteForceRay(origin, {1, 0, 0}, 40.0f);
    ASSERT_EQ(found, expected >= 0) << "ray " << i;
    if (found) {
      EXPECT_NEAR(hit.distance, expected, 1e-4f);
    }
  }
  t.Step();
  EXPECT_EQ(t.WorldPairs(), t.BruteForcePairs());
  for (size_t i = 0; i < t.colliders.size(); i += 6) t.colliders[i]->SetEnabled(true);
  t.Step();
  EXPECT_EQ(t.WorldPairs(), t.BruteForcePairs());
}

}  // namespace
