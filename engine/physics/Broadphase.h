#pragma once
// Broadphase of the physics world: one proxy per collider, kept sorted by the low end of its
// bounds along the axis along which colliders spread most (frame to frame the order barely
// changes, so an insertion sort keeps it in near-linear time). For pairs the sorted list is cut
// into stripes across the second widest axis; each stripe is swept on its own, so a proxy is only
// tested against neighbours on both axes. Queries sweep the whole sorted list.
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

  /// The proxy of `slot` (which must have one).
  BroadphaseProxy& ProxyOfSlot(uint32_t slot) { return proxies_[indexOfSlot_[slot]]; }

  /// Restores the order after the bounds changed; may switch the sweep axis.
  void Sort();
  /// The sweep axis (0 x, 1 y, 2 z).
  int Axis() const { return axis_; }

  /// Calls fn(a, b) once for every two active proxies whose bounds meet or touch. Call after
  /// Sort, like the queries.
  template <class Fn>
  void ForEachOverlap(Fn&& fn) {
    if (stripesStale_) BuildStripes();
    const BroadphaseProxy* p = proxies_.data();
    for (int k = 0; k < stripes_; ++k) {
      const Entry* e = entries_.data() + stripeBegin_[static_cast<size_t>(k)];
      const size_t m =
          stripeBegin_[static_cast<size_t>(k) + 1] - stripeBegin_[static_cast<size_t>(k)];
      for (size_t i = 0; i < m; ++i) {
        const Entry a = e[i];
        for (size_t j = i + 1; j < m && e[j].lo <= a.hi; ++j) {
          const Entry& b = e[j];
          if ((b.slo > a.shi) | (a.slo > b.shi) | (b.tlo > a.thi) | (a.tlo > b.thi)) continue;
          // A pair sharing several stripes is reported in the first one they share.
          if (StripeOf(a.slo > b.slo ? a.slo : b.slo) != k) continue;
          fn(p[a.index], p[b.index]);
        }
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
  // An active proxy's bounds as one stripe holds them: sweep axis, stripe axis, third axis.
  struct Entry {
    float lo, hi;
    float slo, shi;
    float tlo, thi;
    uint32_t index;  // into proxies_
  };

  int StripeOf(float v) const {
    const float f = (v - stripeOrigin_) * stripeScale_;
    if (!(f > 0.0f)) return 0;
    if (f >= static_cast<float>(stripes_)) return stripes_ - 1;
    return static_cast<int>(f);
  }
  size_t FirstAtOrAbove(float value) const;
  void ChooseAxes();
  void BuildStripes();
  void IndexSlots();

  std::vector<BroadphaseProxy> proxies_;
  std::vector<uint32_t> indexOfSlot_;  // slot -> position in proxies_
  std::vector<Entry> entries_;
  std::vector<size_t> stripeBegin_ = {0, 0};
  // BuildStripes' scratch: each proxy's first and last stripe, and the fill position per stripe.
  struct Span {
    int16_t first, last;
  };
  std::vector<Span> spans_;
  std::vector<size_t> cursor_;
  int axis_ = 0;
  int stripeAxis_ = 2;
  int stripes_ = 1;
  float stripeOrigin_ = 0.0f;
  float stripeScale_ = 0.0f;
  // Widest active proxy along the sweep axis: how far below a query's low end a proxy may start.
  float widest_ = 0.0f;
  unsigned sortsSinceAxisCheck_ = 0;
  bool needsFullSort_ = false;
  bool stripesStale_ = true;
};

}  // namespace engine
