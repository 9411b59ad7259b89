#pragma once
// Broadphase of the physics world: one proxy per collider, bucketed into a uniform grid of cells
// across the two axes along which the colliders spread most; a cell is about three average
// colliders wide, so each holds a handful. Pairs are looked for only within a cell and queries
// visit only the cells their box covers. Each pair and each hit is reported in one cell only: the
// cell holding the low corner of where the two boxes meet.
// The grid is rebuilt, in one linear pass, by the first sweep after anything changed; Add and
// Remove themselves are constant time. Proxies far wider than the average are kept on a list of
// their own, so one long wall neither makes the cells coarse nor sits in hundreds of them.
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
  /// Inactive proxies (pending destroy, broken transform) stay listed but meet nothing.
  bool active = false;
  /// Bounds, shape or flags changed since the world's last pair search.
  bool moved = true;
};

class Broadphase {
 public:
  /// Adds a filled-in proxy.
  void Add(const BroadphaseProxy& proxy);
  /// Removes the proxy of `slot`.
  void Remove(uint32_t slot);

  /// The proxy of `slot` (which must have one).
  BroadphaseProxy& ProxyOfSlot(uint32_t slot) { return proxies_[indexOfSlot_[slot]]; }
  /// Tells that bounds or flags were changed through ProxyOfSlot: the next sweep rebuilds
  /// (setting only `moved` needs no call: the world sets it together with a change).
  void MarkChanged() { stale_ = true; }
  /// Clears every proxy's `moved`.
  void ClearMoved() {
    for (BroadphaseProxy& p : proxies_) p.moved = false;
    for (Entry& e : entries_) e.moved = false;
  }

  /// Calls fn(a, b) once for every two active proxies whose bounds meet or touch; with
  /// `movedOnly`, only for those where at least one side has `moved` set.
  template <class Fn>
  void ForEachOverlap(Fn&& fn, bool movedOnly = false) {
    if (stale_) Rebuild();
    const BroadphaseProxy* p = proxies_.data();
    const Entry* entries = entries_.data();
    for (int v = 0; v < cellsV_; ++v) {
      for (int u = 0; u < cellsU_; ++u) {
        const size_t cell =
            static_cast<size_t>(v) * static_cast<size_t>(cellsU_) + static_cast<size_t>(u);
        const Entry* e = entries + cellBegin_[cell];
        const size_t m = cellBegin_[cell + 1] - cellBegin_[cell];
        for (size_t i = 0; i < m; ++i) {
          const Entry& a = e[i];
          const bool skipUnmoved = movedOnly && !a.moved;
          for (size_t j = i + 1; j < m; ++j) {
            const Entry& b = e[j];
            if ((skipUnmoved && !b.moved) || !Meet(a, b)) continue;
            // A pair sharing several cells is reported in the one holding its low corner.
            if (CellU(a.lo[0] > b.lo[0] ? a.lo[0] : b.lo[0]) != u) continue;
            if (CellV(a.lo[1] > b.lo[1] ? a.lo[1] : b.lo[1]) != v) continue;
            fn(p[a.index], p[b.index]);
          }
        }
      }
    }
    // Wide proxies meet everyone directly; two wide ones once.
    for (size_t w = 0; w < wide_.size(); ++w) {
      const BroadphaseProxy& a = p[wide_[w]];
      for (const BroadphaseProxy& b : proxies_) {
        if (!b.active || &b == &a || (movedOnly && !a.moved && !b.moved) || !BoundsMeet(a, b))
          continue;
        if (IsWide(b) && wideRank_[&b - p] <= w) continue;
        fn(a, b);
      }
    }
  }

  /// Calls fn(proxy) once for every active proxy whose bounds meet [lo, hi] on all three axes.
  template <class Fn>
  void ForEachInBox(const float lo[3], const float hi[3], Fn&& fn) {
    if (stale_) Rebuild();
    const Entry q =
        Entry{{lo[axisU_], lo[axisV_], lo[axisW_]}, {hi[axisU_], hi[axisV_], hi[axisW_]}, 0, false};
    const int u0 = CellU(q.lo[0]);
    const int u1 = CellU(q.hi[0]);
    const int v0 = CellV(q.lo[1]);
    const int v1 = CellV(q.hi[1]);
    const Entry* entries = entries_.data();
    for (int v = v0; v <= v1; ++v) {
      for (int u = u0; u <= u1; ++u) {
        const size_t cell =
            static_cast<size_t>(v) * static_cast<size_t>(cellsU_) + static_cast<size_t>(u);
        for (size_t k = cellBegin_[cell]; k < cellBegin_[cell + 1]; ++k) {
          const Entry& e = entries[k];
          if (!Meet(e, q)) continue;
          // Reported in the first visited cell that holds it.
          const int eu = CellU(e.lo[0]);
          const int ev = CellV(e.lo[1]);
          if ((eu > u0 ? eu : u0) != u || (ev > v0 ? ev : v0) != v) continue;
          fn(static_cast<const BroadphaseProxy&>(proxies_[e.index]));
        }
      }
    }
    for (uint32_t i : wide_) {
      const BroadphaseProxy& p = proxies_[i];
      if (p.hi[0] < lo[0] || p.lo[0] > hi[0] || p.hi[1] < lo[1] || p.lo[1] > hi[1] ||
          p.hi[2] < lo[2] || p.lo[2] > hi[2])
        continue;
      fn(static_cast<const BroadphaseProxy&>(p));
    }
  }

 private:
  // An active proxy's bounds as the grid holds them: the two grid axes, then the third.
  struct Entry {
    float lo[3];
    float hi[3];
    uint32_t index;  // into proxies_
    bool moved;
  };

  static bool Meet(const Entry& a, const Entry& b) {
    return !((b.lo[0] > a.hi[0]) | (a.lo[0] > b.hi[0]) | (b.lo[1] > a.hi[1]) | (a.lo[1] > b.hi[1]) |
             (b.lo[2] > a.hi[2]) | (a.lo[2] > b.hi[2]));
  }
  static bool BoundsMeet(const BroadphaseProxy& a, const BroadphaseProxy& b) {
    return !(b.lo[0] > a.hi[0] || a.lo[0] > b.hi[0] || b.lo[1] > a.hi[1] || a.lo[1] > b.hi[1] ||
             b.lo[2] > a.hi[2] || a.lo[2] > b.hi[2]);
  }
  static int Cell(float value, float origin, float scale, int cells) {
    const float f = (value - origin) * scale;
    if (!(f > 0.0f)) return 0;
    if (f >= static_cast<float>(cells)) return cells - 1;
    return static_cast<int>(f);
  }
  int CellU(float value) const { return Cell(value, originU_, scaleU_, cellsU_); }
  int CellV(float value) const { return Cell(value, originV_, scaleV_, cellsV_); }
  bool IsWide(const BroadphaseProxy& p) const {
    return wideRank_[static_cast<size_t>(&p - proxies_.data())] != kNotWide;
  }
  void Rebuild();
  void ChooseAxes();

  static constexpr uint32_t kNotWide = UINT32_MAX;

  std::vector<BroadphaseProxy> proxies_;
  std::vector<uint32_t> indexOfSlot_;  // slot -> position in proxies_
  std::vector<Entry> entries_;         // by cell
  std::vector<uint32_t> cellBegin_ = {0, 0};
  std::vector<uint32_t> wide_;      // positions of the active wide proxies
  std::vector<uint32_t> wideRank_;  // by position: index in wide_, or kNotWide
  // Rebuild's scratch: each proxy's cell span, and the fill position per cell.
  struct Span {
    int32_t u0, u1, v0, v1;
  };
  std::vector<Span> spans_;
  std::vector<uint32_t> cursor_;
  int axisU_ = 0;
  int axisV_ = 2;
  int axisW_ = 1;
  int cellsU_ = 1;
  int cellsV_ = 1;
  float originU_ = 0.0f;
  float originV_ = 0.0f;
  float scaleU_ = 0.0f;
  float scaleV_ = 0.0f;
  unsigned rebuildsSinceAxisCheck_ = 0;
  double lastWidthU_ = 0.0;  // average widths of the gridded proxies at the last rebuild
  double lastWidthV_ = 0.0;
  bool stale_ = true;
};

}  // namespace engine
