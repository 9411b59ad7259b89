#pragma once
// Tells a world that grows from one that churns. A copy of a template built afresh while more
// copies of it are alive than ever before (its first copy included) is the world growing: loot
// piling up in the sea, more coins in flight than at any moment yet; so is a tween record made
// while more tweens run at once than ever before. Every other copy and record comes back from
// its pool without allocating, so a steady game allocates only while it grows. The benchmarks
// count the allocations made meanwhile apart from the rest.

namespace engine {

/// True on this thread while such a copy is built and activated.
bool BuildingBeyondPool();

/// Marks the thread for its lifetime once Begin() is called (Scene::Instantiate and
/// TweenManager::Allocate hold one).
class GrowthMark {
 public:
  GrowthMark() = default;
  ~GrowthMark();
  GrowthMark(const GrowthMark&) = delete;
  GrowthMark& operator=(const GrowthMark&) = delete;
  void Begin();

 private:
  bool begun_ = false;
};

}  // namespace engine
