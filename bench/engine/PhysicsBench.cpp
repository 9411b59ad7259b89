// The physics workload of shared/bench/physics-workload.md, run exactly as written there so its
// figures can stand beside another physics library's: 1,000 trigger volumes on a 400 x 400 plane,
// the first 100 moving, every overlapping pair found and diffed each 0.02 s step, then one
// 20-unit probe ray per mover. The world's step is driven directly, without a frame around it;
// it includes handing the enter, stay and exit calls to the objects. BM_PhysicsWorkload times
// steps 51 to 1,050 one by one and reports medians and the fingerprint, once with the default of
// queries re-reading the changed transforms first and once with that off (the step has just read
// them, so both see the same shapes); the other benchmarks time the same parts the usual way.
// The movers' positions are kept in double, as the workload's reference runs do, and handed to
// the transforms rounded; the rays start from the same rounded centres the colliders sit at.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <random>
#include <unordered_map>
#include <vector>

#include "bench/engine/AllocationCounter.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/time/DeviceClock.h"

namespace {

using engine::Vector3;

constexpr int kColliders = 1000;
constexpr int kMovers = 100;
constexpr double kArea = 400.0;
constexpr double kSpeed = 8.0;
constexpr double kStep = 0.02;
constexpr float kRayLength = 20.0f;
constexpr int kWarmUpSteps = 50;
constexpr int kTimedSteps = 1000;
constexpr double kTwoPi = 6.283185307179586;

struct Fingerprint {
  double pairs = 0;
  double moverPairs = 0;
  double enters = 0;
  double exits = 0;
  double rayHits = 0;
  double hitDistance = 0;
};

class Workload {
 public:
  explicit Workload(bool autoSync) {
    world_ = &runtime_.Service<engine::PhysicsWorld>();
    world_->SetAutoSyncTransforms(autoSync);
    std::mt19937 mt(1881);
    auto uniform = [&mt](double lo, double hi) {
      return lo + (hi - lo) * static_cast<double>(mt()) / 4294967296.0;
    };
    engine::Scene& scene = runtime_.GetScene();
    for (int i = 0; i < kColliders; ++i) {
      const double x = uniform(0, kArea);
      const double z = uniform(0, kArea);
      engine::GameObject& go = scene.CreateObject("c" + std::to_string(i));
      go.transform().SetPosition({static_cast<float>(x), 0, static_cast<float>(z)});
      engine::Collider* collider = nullptr;
      if (i % 2 == 0) {
        auto& sphere = go.AddComponent<engine::SphereCollider>();
        sphere.SetRadius(static_cast<float>(uniform(1, 6)));
        collider = &sphere;
      } else {
        const float hx = static_cast<float>(uniform(1, 5));
        const float hy = static_cast<float>(uniform(1, 5));
        const float hz = static_cast<float>(uniform(1, 5));
        const double yaw = uniform(0, kTwoPi);
        go.transform().SetEulerAngles({0, static_cast<float>(yaw * 180.0 / 3.141592653589793), 0});
        auto& box = go.AddComponent<engine::BoxCollider>();
        box.SetSize({2 * hx, 2 * hy, 2 * hz});
        collider = &box;
      }
      // Every pair must count, resting ones too, so every volume is a trigger.
      collider->SetTrigger(true);
      if (i < kMovers) {
        const double heading = uniform(0, kTwoPi);
        velocity_.push_back({kSpeed * std::cos(heading), kSpeed * std::sin(heading)});
        position_.push_back({x, z});
      }
      colliders_.push_back(collider);
      index_[collider] = i;
    }
  }

  void Move() {
    for (size_t i = 0; i < kMovers; ++i) {
      Planar& p = position_[i];
      p.x = Wrap(p.x + velocity_[i].x * kStep);
      p.z = Wrap(p.z + velocity_[i].z * kStep);
      colliders_[i]->transform().SetPosition({static_cast<float>(p.x), 0, static_cast<float>(p.z)});
    }
  }

  void Collide() { world_->PhysicsStep(static_cast<float>(kStep)); }

  // One probe per mover from its centre along its velocity; returns the hits.
  int Rays(double& distanceSum) {
    int hits = 0;
    engine::RaycastHit hit;
    for (int i = 0; i < kMovers; ++i) {
      const engine::Collider* self = colliders_[static_cast<size_t>(i)];
      const Planar& v = velocity_[static_cast<size_t>(i)];
      const Vector3 direction{static_cast<float>(v.x), 0, static_cast<float>(v.z)};
      if (world_->Raycast(self->transform().Position(), direction, kRayLength, hit,
                          engine::kAllLayers, true, self)) {
        ++hits;
        distanceSum += hit.distance;
      }
    }
    return hits;
  }

  int PairsWithAMover() {
    world_->GetOverlappingPairs(pairs_);
    int count = 0;
    for (const engine::ColliderPair& p : pairs_)
      if (index_[p.a] < kMovers || index_[p.b] < kMovers) ++count;
    return count;
  }

  const engine::PhysicsStepStats& Stats() const { return world_->LastStepStats(); }

 private:
  struct Planar {
    double x = 0;
    double z = 0;
  };

  static double Wrap(double v) {
    if (v >= kArea) return v - kArea;
    if (v < 0.0) return v + kArea;
    return v;
  }

  engine::Runtime runtime_;
  engine::PhysicsWorld* world_ = nullptr;
  std::vector<engine::Collider*> colliders_;
  std::vector<Planar> velocity_;
  std::vector<Planar> position_;
  std::unordered_map<const engine::Collider*, int> index_;
  std::vector<engine::ColliderPair> pairs_;
};

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const size_t n = v.size();
  return n % 2 ? v[n / 2] : 0.5 * (v[n / 2 - 1] + v[n / 2]);
}

// The workload as written: 50 warm-up steps, then steps 51 to 1,050 timed one by one.
void BM_PhysicsWorkload(benchmark::State& state) {
  const bool autoSync = state.range(0) != 0;
  for (auto _ : state) {
    Workload w(autoSync);
    double ignored = 0;
    for (int s = 0; s < kWarmUpSteps; ++s) {
      w.Move();
      w.Collide();
      w.Rays(ignored);
    }
    using Clock = std::chrono::steady_clock;
    auto micros = [](Clock::time_point a, Clock::time_point b) {
      return std::chrono::duration<double, std::micro>(b - a).count();
    };
    std::vector<double> step, collision, rays;
    step.reserve(kTimedSteps);
    collision.reserve(kTimedSteps);
    rays.reserve(kTimedSteps);
    Fingerprint f;
    double distanceSum = 0;
    long allocations = 0;
    for (int s = 0; s < kTimedSteps; ++s) {
      const long allocationsBefore = bench::AllocationCount();
      const auto t0 = Clock::now();
      w.Move();
      const auto t1 = Clock::now();
      w.Collide();
      const auto t2 = Clock::now();
      const int hits = w.Rays(distanceSum);
      const auto t3 = Clock::now();
      allocations += bench::AllocationCount() - allocationsBefore;
      step.push_back(micros(t0, t3));
      collision.push_back(micros(t1, t2));
      rays.push_back(micros(t2, t3));
      f.pairs += w.Stats().pairs;
      f.enters += w.Stats().enters;
      f.exits += w.Stats().exits;
      f.moverPairs += w.PairsWithAMover();
      f.rayHits += hits;
    }
    const double n = kTimedSteps;
    f.hitDistance = f.rayHits > 0 ? distanceSum / f.rayHits : 0;
    f.pairs /= n;
    f.moverPairs /= n;
    f.enters /= n;
    f.exits /= n;
    f.rayHits /= n;
    state.counters["step_us"] = Median(step);
    state.counters["collision_us"] = Median(collision);
    state.counters["rays_us"] = Median(rays);
    state.counters["allocs/step"] = static_cast<double>(allocations) / n;
    state.counters["pairs"] = f.pairs;
    state.counters["mover_pairs"] = f.moverPairs;
    state.counters["enters"] = f.enters;
    state.counters["exits"] = f.exits;
    state.counters["ray_hits"] = f.rayHits;
    state.counters["hit_distance"] = f.hitDistance;
    std::printf(
        "physics workload (auto sync %s): median step %.1f us, collision %.1f us, rays %.1f us; "
        "fingerprint: %.2f pairs (%.2f with a mover), %.2f enters, %.2f exits, %.2f of 100 rays "
        "hit, mean hit distance %.3f; %.3f heap allocations per step\n",
        autoSync ? "on" : "off", Median(step), Median(collision), Median(rays), f.pairs,
        f.moverPairs, f.enters, f.exits, f.rayHits, f.hitDistance,
        static_cast<double>(allocations) / n);
  }
}
BENCHMARK(BM_PhysicsWorkload)->Arg(1)->Arg(0)->Iterations(1)->Unit(benchmark::kMillisecond);

// One whole step (move, collide, rays) per iteration, after the warm-up.
void BM_PhysicsStep(benchmark::State& state) {
  Workload w(true);
  double distanceSum = 0;
  for (int s = 0; s < kWarmUpSteps; ++s) {
    w.Move();
    w.Collide();
    w.Rays(distanceSum);
  }
  for (auto _ : state) {
    w.Move();
    w.Collide();
    benchmark::DoNotOptimize(w.Rays(distanceSum));
  }
}
BENCHMARK(BM_PhysicsStep)->Unit(benchmark::kMicrosecond);

// Seconds of `part` by the steady clock: the parts below are timed by hand, as pausing the
// benchmark's timers costs more than a ray on some machines.
template <class Part>
double Seconds(Part&& part) {
  const auto t0 = std::chrono::steady_clock::now();
  part();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// The collision part alone: move and find, diff and deliver the pairs.
void BM_PhysicsCollision(benchmark::State& state) {
  Workload w(true);
  for (int s = 0; s < kWarmUpSteps; ++s) {
    w.Move();
    w.Collide();
  }
  for (auto _ : state) {
    w.Move();
    state.SetIterationTime(Seconds([&] { w.Collide(); }));
  }
}
BENCHMARK(BM_PhysicsCollision)->UseManualTime()->Unit(benchmark::kMicrosecond);

// The 100 probe rays after a real step each time (the step is not timed), so the rays meet a
// world that has just moved, as in the workload; arg 1 re-reads the changed transforms first
// (the default), arg 0 uses the shapes of the step.
void BM_PhysicsRays(benchmark::State& state) {
  Workload w(state.range(0) != 0);
  for (int s = 0; s < kWarmUpSteps; ++s) {
    w.Move();
    w.Collide();
  }
  double distanceSum = 0;
  for (auto _ : state) {
    w.Move();
    w.Collide();
    state.SetIterationTime(Seconds([&] { benchmark::DoNotOptimize(w.Rays(distanceSum)); }));
  }
}
BENCHMARK(BM_PhysicsRays)->Arg(1)->Arg(0)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Registering many colliders at once (a big scene loading): each registration must cost the
// same however many came before. Arg: the number of colliders; the objects are made untimed.
void BM_PhysicsRegister(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  std::unique_ptr<engine::Runtime> runtime;
  for (auto _ : state) {
    state.PauseTiming();
    runtime.reset();  // the last world goes untimed too
    runtime = std::make_unique<engine::Runtime>();
    engine::PhysicsWorld& world = runtime->Service<engine::PhysicsWorld>();
    std::vector<engine::GameObject*> objects;
    for (int i = 0; i < count; ++i) {
      engine::GameObject& go = runtime->GetScene().CreateObject("c");
      go.transform().SetPosition({static_cast<float>(i % 400), 0, static_cast<float>(i / 400)});
      objects.push_back(&go);
    }
    state.ResumeTiming();
    for (engine::GameObject* go : objects) go->AddComponent<engine::SphereCollider>().SetRadius(1);
    engine::RaycastHit hit;
    benchmark::DoNotOptimize(world.Raycast({0, 0, -1}, {0, 0, 1}, 10, hit));
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_PhysicsRegister)->Arg(1000)->Arg(16000)->Unit(benchmark::kMillisecond);

}  // namespace
