#pragma once
// Sort-and-sweep broadphase of the physics world: one proxy per collider, kept sorted by the low
// end of its bounds along one world axis (the one along which colliders spread most). Frame to
// frame the order barely changes, so an insertion sort keeps it in near-linear time; pairs are
// the proxies whose intervals meet on that axis and whose bounds meet on the other two.
// Internal to the physics module.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

/// A collider's bounds and filter data as the broadphase sees them; filled by the world.
struct BroadphaseProxy {
  float lo[3] = {};
  float hi[3] = {};
  /// The world's slot of the collider.
  uint32_t slot = 0;
  uint8_t layer = 0;
  bool trigger = false;
  /// Inactive proxies (pending destroy, broken transform) stay sorted but meet nothing.
  bool active = false;
};

class Broadphase {
 public:
  /// Adds a filled-in proxy at its place in the order.
  void Add(const BroadphaseProxy& proxy);
  /// Removes the proxy of `slot`, keeping the others in order.
  void Remove(uint32_t slot);
  /// The proxies, for the world to refresh their bounds and flags before Sort.
  std::vector<BroadphaseProxy>& Proxies() { return proxies_; }
  const std::vector<BroadphaseProxy>& Proxies() const { return proxies_; }

  /// Restores the order after the bounds changed; may switch the sweep axis.
  void Sort();
  /// The sweep axis (0 x, 1 y, 2 z).
  int Axis() const { return axis_; }

  /// Calls fn(a, b) once for every two active proxies whose bounds meet or touch.
  template <class Fn>
  void ForEachOverlap(Fn&& fn) const {
    const int ax = axis_;
    const int o1 = (ax + 1) % 3;
    const int o2 = (ax + 2) % 3;
    const size_t n = proxies_.size();
    const BroadphaseProxy* p = proxies_.data();
    for (size_t i = 0; i < n; ++i) {
      const BroadphaseProxy& a = p[i];
      if (!a.active) continue;
      const float end = a.hi[ax];
      for (size_t j = i + 1; j < n; ++j) {
        const BroadphaseProxy& b = p[j];
        if (b.lo[ax] > end) break;
        if (!b.active) continue;
        if (a.lo[o1] > b.hi[o1] || b.lo[o1] > a.hi[o1]) continue;
        if (a.lo[o2] > b.hi[o2] || b.lo[o2] > a.hi[o2]) continue;
        fn(a, b);
      }
    }
  }

  /// Calls fn(proxy) for every active proxy whose bounds meet [lo, hi] on all three axes.
  template <class Fn>
  void ForEachInBox(const float lo[3], const float hi[3], Fn&& fn) const {
    const int ax = axis_;
    const size_t n = proxies_.size();
    size_t i = FirstAtOrAbove(lo[ax] - widest_);
    for (; i < n; ++i) {
      const BroadphaseProxy& p = proxies_[i];
      if (p.lo[ax] > hi[ax]) break;
      if (!p.active) continue;
      if (p.hi[0] < lo[0] || p.lo[0] > hi[0]) continue;
      if (p.hi[1] < lo[1] || p.lo[1] > hi[1]) continue;
      if (p.hi[2] < lo[2] || p.lo[2] > hi[2]) continue;
      fn(p);
    }
  }

 private:
  size_t FirstAtOrAbove(float value) const;
  int ChooseAxis() const;

  std::vector<BroadphaseProxy> proxies_;
  int axis_ = 0;
  // Widest active proxy along the sweep axis: how far below a query's low end a proxy may start.
  float widest_ = 0.0f;
  bool needsFullSort_ = false;
};

}  // namespace engine
