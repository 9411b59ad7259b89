#pragma once
// Broadphase of the physics world: one proxy per collider slot, bucketed into a uniform grid of
// cells across the two axes along which the colliders spread most; a cell is about three average
// colliders wide, so each holds a handful. Pairs are looked for only within a cell and queries
// visit only the cells their box covers. Each pair and each hit is reported in one cell only: the
// cell holding the low corner of where the two boxes meet.
//
// The grid is kept between steps: a proxy that changed but still lies within the cells it is
// filed in is updated in place (movers are filed with a margin around them); one that now covers
// other cells (or is new) goes on a short "loose" list that queries the grid like a ray does, until
// the next rebuild files it. The grid is rebuilt, in one linear pass, when the loose list grows
// long or now and then to fit the cells to the scene, so a step costs what changed, not what
// exists. When few proxies moved, the pair search starts from them instead of sweeping every cell.
// Proxies far wider than the average are kept on a list of their own, so one long wall neither
// makes the cells coarse nor sits in hundreds of them. Internal to the physics module.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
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
  /// The collider's pair layers (Collider::PairLayers).
  uint32_t pairMask = ~0u;
  /// Inactive proxies (pending destroy, broken transform) stay listed but meet nothing.
  bool active = false;
  /// Bounds, shape or flags changed since the world's last pair search.
  bool moved = true;
};

class Broadphase {
 public:
  /// Adds a filled-in proxy for its slot.
  void Add(const BroadphaseProxy& proxy);
  /// Removes the proxy of `slot`.
  void Remove(uint32_t slot);

  /// The proxy of `slot` (which must have one).
  BroadphaseProxy& ProxyOfSlot(uint32_t slot) { return proxies_[slot]; }
  /// Tells that the bounds or flags of `slot` were changed through ProxyOfSlot (the world sets
  /// `moved` together with such a change).
  void Changed(uint32_t slot);
  /// Clears every proxy's `moved`.
  void ClearMoved();

  /// Calls fn(a, b) once for every two active proxies whose bounds meet or touch, except that
  /// two that can never pair (both solid, or a layer outside the other's pair layers) may be
  /// left out; with `movedOnly`, only for those where at least one side has `moved` set.
  template <class Fn>
  void ForEachOverlap(Fn&& fn, bool movedOnly = false) {
    Refresh();
    const bool fromMoved = movedOnly && movedList_.size() * 4 < griddedCount_;
    if (fromMoved) {
      const uint8_t* moved = moved_.data();
      for (uint32_t a : movedList_) {
        if (state_[a] != State::Gridded) continue;
        const Box& ba = boxes_[a];
        // Its own cells suffice: they hold the low corner of every meeting.
        ForEachGriddedInCells(SpanOf(ba), [&](const Entry& e, int u, int v) {
          const uint32_t b = e.slot;
          const Box& bb = e.box;
          // Two movers: the lower slot reports the pair.
          if (b == a || (moved[b] && b < a) || !Meet(ba, bb)) return;
          if (CellU(ba.lo[0] > bb.lo[0] ? ba.lo[0] : bb.lo[0]) != u) return;
          if (CellV(ba.lo[1] > bb.lo[1] ? ba.lo[1] : bb.lo[1]) != v) return;
          fn(proxies_[a], proxies_[b]);
        });
      }
    } else {
      SweepCells(fn, movedOnly);
    }
    OverlapsOfLoose(fn, movedOnly);
    OverlapsOfWide(fn, movedOnly);
  }

  /// For the closest hit along a ray from `origin` along `direction` within `reach`, whose
  /// bounds are [lo, hi]: calls fn(proxy) for the active proxies whose bounds meet them, each at
  /// most once, nearest cells first; fn returns the distance of the closest hit so far (or
  /// `reach`), and cells wholly beyond it are not visited.
  template <class Fn>
  void ForEachAlongRay(const float origin[3], const float direction[3], float reach,
                       const float lo[3], const float hi[3], Fn&& fn) {
    Refresh();
    const Box q = ToBox(lo, hi);
    float best = reach;
    for (uint32_t s : loose_)
      if (Meet(boxes_[s], q)) best = fn(static_cast<const BroadphaseProxy&>(proxies_[s]));
    for (uint32_t s : wide_)
      if (Meet(boxes_[s], q)) best = fn(static_cast<const BroadphaseProxy&>(proxies_[s]));
    if (++stamp_ == 0) {
      std::fill(visited_.begin(), visited_.end(), 0u);
      stamp_ = 1;
    }
    if (visited_.size() < proxies_.size()) visited_.resize(proxies_.size(), 0u);
    // Walk the cells the ray's shadow on the grid crosses, in order. Coordinates outside the
    // grid fall in its edge cells, as Cell() puts them, so the walk needs no clipping.
    const float ou = origin[axisU_];
    const float ov = origin[axisV_];
    const float du = direction[axisU_];
    const float dv = direction[axisV_];
    int u = CellU(ou);
    int v = CellV(ov);
    const int stepU = du > 0.0f ? 1 : -1;
    const int stepV = dv > 0.0f ? 1 : -1;
    // The distance along the ray at which it crosses into the next cell on each axis.
    auto crossing = [](float o, float d, int cell, int step, int cells, float originAxis,
                       float scale) {
      if (d == 0.0f || scale == 0.0f) return kInf;
      const int next = step > 0 ? cell + 1 : cell;
      if (next <= 0 || next >= cells) return kInf;
      return (originAxis + static_cast<float>(next) / scale - o) / d;
    };
    for (;;) {
      const float tu = crossing(ou, du, u, stepU, cellsU_, originU_, scaleU_);
      const float tv = crossing(ov, dv, v, stepV, cellsV_, originV_, scaleV_);
      const float tExit = tu < tv ? tu : tv;
      const size_t cell =
          static_cast<size_t>(v) * static_cast<size_t>(cellsU_) + static_cast<size_t>(u);
      for (uint32_t k = cellBegin_[cell]; k < cellBegin_[cell + 1]; ++k) {
        const Entry& e = cellEntries_[k];
        if (!Meet(e.box, q) || visited_[e.slot] == stamp_) continue;
        visited_[e.slot] = stamp_;
        best = fn(static_cast<const BroadphaseProxy&>(proxies_[e.slot]));
      }
      // A hit lies in the cell holding its point, so one before this cell's end ends the walk,
      // and so does the end of the ray; both with room for rounding in where the cell ends.
      const float slop = kRayCellSlop * (1.0f + tExit);
      if (!(tExit < kInf) || tExit > reach + slop || best < tExit - slop) break;
      if (tu < tv) {
        u += stepU;
      } else {
        v += stepV;
      }
    }
  }

  /// Calls fn(proxy) once for every active proxy whose bounds meet [lo, hi] on all three axes.
  template <class Fn>
  void ForEachInBox(const float lo[3], const float hi[3], Fn&& fn) {
    Refresh();
    const Box q = ToBox(lo, hi);
    ForEachGriddedInBox(q,
                        [&](uint32_t b) { fn(static_cast<const BroadphaseProxy&>(proxies_[b])); });
    for (uint32_t s : loose_)
      if (Meet(boxes_[s], q)) fn(static_cast<const BroadphaseProxy&>(proxies_[s]));
    for (uint32_t s : wide_)
      if (Meet(boxes_[s], q)) fn(static_cast<const BroadphaseProxy&>(proxies_[s]));
  }

 private:
  enum class State : uint8_t { None, Gridded, Loose, Wide };
  // A proxy's bounds as the grid holds them: the two grid axes, then the third.
  struct Box {
    float lo[3];
    float hi[3];
  };
  struct Entry {
    Box box;
    uint32_t slot;
  };
  // What decides whether an entry can pair at all, beside each entry of a cell (filled in
  // that order by the rebuild), and where the entry's run of its kind ends within the cell.
  struct Group {
    uint32_t pairMask;
    uint32_t runEnd;
    uint8_t layer;
    bool trigger;
  };
  static bool CanPair(const Group& a, const Group& b) {
    return (a.trigger || b.trigger) && ((a.pairMask >> b.layer) & (b.pairMask >> a.layer) & 1u);
  }
  static uint64_t KindOf(const BroadphaseProxy& p) {
    return (static_cast<uint64_t>(p.pairMask) << 32) | (static_cast<uint64_t>(p.layer) << 1) |
           (p.trigger ? 1u : 0u);
  }
  static constexpr float kInf = std::numeric_limits<float>::infinity();
  static constexpr float kRayCellSlop = 1e-3f;
  // What the grid's entries of a slot hold once it leaves the grid: it meets nothing.
  static constexpr Box kEmptyBox{{kInf, kInf, kInf}, {-kInf, -kInf, -kInf}};
  // The cells a proxy covers; u0 < 0: none.
  struct Span {
    int32_t u0 = -1, u1 = -1, v0 = -1, v1 = -1;
    bool Holds(const Span& o) const {
      return u0 >= 0 && o.u0 >= u0 && o.u1 <= u1 && o.v0 >= v0 && o.v1 <= v1;
    }
  };

  static bool Meet(const Box& a, const Box& b) {
    return !((b.lo[0] > a.hi[0]) | (a.lo[0] > b.hi[0]) | (b.lo[1] > a.hi[1]) | (a.lo[1] > b.hi[1]) |
             (b.lo[2] > a.hi[2]) | (a.lo[2] > b.hi[2]));
  }
  static int Cell(float value, float origin, float scale, int cells) {
    const float f = (value - origin) * scale;
    if (!(f > 0.0f)) return 0;
    if (f >= static_cast<float>(cells)) return cells - 1;
    return static_cast<int>(f);
  }
  int CellU(float value) const { return Cell(value, originU_, scaleU_, cellsU_); }
  int CellV(float value) const { return Cell(value, originV_, scaleV_, cellsV_); }
  Box ToBox(const float lo[3], const float hi[3]) const {
    return Box{{lo[axisU_], lo[axisV_], lo[axisW_]}, {hi[axisU_], hi[axisV_], hi[axisW_]}};
  }
  Span SpanOf(const Box& b) const {
    return Span{CellU(b.lo[0]), CellU(b.hi[0]), CellV(b.lo[1]), CellV(b.hi[1])};
  }

  // fn(entry, u, v) for every entry of the cells in `s`. Entries of slots no longer gridded
  // hold an empty box, which meets nothing.
  template <class Fn>
  void ForEachGriddedInCells(const Span& s, Fn&& fn) const {
    const Entry* entries = cellEntries_.data();
    for (int v = s.v0; v <= s.v1; ++v) {
      for (int u = s.u0; u <= s.u1; ++u) {
        const size_t cell =
            static_cast<size_t>(v) * static_cast<size_t>(cellsU_) + static_cast<size_t>(u);
        for (uint32_t k = cellBegin_[cell]; k < cellBegin_[cell + 1]; ++k) fn(entries[k], u, v);
      }
    }
  }

  // fn(slot) once for every gridded proxy whose bounds meet `q`.
  template <class Fn>
  void ForEachGriddedInBox(const Box& q, Fn&& fn) const {
    const Span s = SpanOf(q);
    ForEachGriddedInCells(s, [&](const Entry& e, int u, int v) {
      const Box& b = e.box;
      if (!Meet(b, q)) return;
      // Reported in the cell holding the low corner of where the two meet, as pairs are.
      if (CellU(b.lo[0] > q.lo[0] ? b.lo[0] : q.lo[0]) != u) return;
      if (CellV(b.lo[1] > q.lo[1] ? b.lo[1] : q.lo[1]) != v) return;
      fn(e.slot);
    });
  }

  template <class Fn>
  void SweepCells(Fn& fn, bool movedOnly) {
    const Entry* entries = cellEntries_.data();
    const Group* groups = cellGroups_.data();
    const uint8_t* moved = moved_.data();
    for (int v = 0; v < cellsV_; ++v) {
      for (int u = 0; u < cellsU_; ++u) {
        const size_t cell =
            static_cast<size_t>(v) * static_cast<size_t>(cellsU_) + static_cast<size_t>(u);
        const Entry* e = entries + cellBegin_[cell];
        const Group* g = groups + cellBegin_[cell];
        const size_t m = cellBegin_[cell + 1] - cellBegin_[cell];
        for (size_t i = 0; i < m; ++i) {
          const Box& a = e[i].box;
          const bool skipUnmoved = movedOnly && !moved[e[i].slot];
          const Group& ga = g[i];
          for (size_t j = i + 1; j < m; ++j) {
            // Entries of a cell come in runs of one kind; a kind that cannot pair with this
            // one is passed over whole (a crowd of hulls that ignore each other costs a look).
            if (!CanPair(ga, g[j])) {
              j = g[j].runEnd - 1;
              continue;
            }
            const Box& b = e[j].box;
            if ((skipUnmoved && !moved[e[j].slot]) || !Meet(a, b)) continue;
            // A pair sharing several cells is reported in the one holding its low corner.
            if (CellU(a.lo[0] > b.lo[0] ? a.lo[0] : b.lo[0]) != u) continue;
            if (CellV(a.lo[1] > b.lo[1] ? a.lo[1] : b.lo[1]) != v) continue;
            fn(proxies_[e[i].slot], proxies_[e[j].slot]);
          }
        }
      }
    }
  }

  // Loose proxies meet the grid through a box query, and each other directly.
  template <class Fn>
  void OverlapsOfLoose(Fn& fn, bool movedOnly) {
    for (size_t k = 0; k < loose_.size(); ++k) {
      const uint32_t a = loose_[k];
      const Box& ba = boxes_[a];
      ForEachGriddedInBox(ba, [&](uint32_t b) {
        if (!movedOnly || moved_[a] || moved_[b]) fn(proxies_[a], proxies_[b]);
      });
      for (size_t m = k + 1; m < loose_.size(); ++m) {
        const uint32_t b = loose_[m];
        if ((!movedOnly || moved_[a] || moved_[b]) && Meet(ba, boxes_[b]))
          fn(proxies_[a], proxies_[b]);
      }
    }
  }

  // Wide proxies meet everyone directly; two wide ones once.
  template <class Fn>
  void OverlapsOfWide(Fn& fn, bool movedOnly) {
    for (size_t w = 0; w < wide_.size(); ++w) {
      const uint32_t a = wide_[w];
      const Box& ba = boxes_[a];
      for (uint32_t b = 0; b < state_.size(); ++b) {
        const State st = state_[b];
        if (st == State::None || b == a || (movedOnly && !moved_[a] && !moved_[b])) continue;
        if (st == State::Wide && rank_[b] <= w) continue;
        if (Meet(ba, boxes_[b])) fn(proxies_[a], proxies_[b]);
      }
    }
  }

  void Refresh();
  void Place(uint32_t slot);
  void WriteEntries(uint32_t slot, const Box& box);
  void Unlist(uint32_t slot);
  void Rebuild();
  void ChooseAxes();

  static constexpr uint32_t kNone = UINT32_MAX;

  // By slot.
  std::vector<BroadphaseProxy> proxies_;
  std::vector<Box> boxes_;
  std::vector<State> state_;
  // The cells the grid lists the slot in (as of the rebuild): a proxy stays filed there while
  // its own cells lie within them, so movers are filed with a margin.
  std::vector<Span> gridSpan_;
  std::vector<uint32_t> rank_;    // position in loose_ or wide_
  std::vector<uint8_t> present_;  // has a proxy
  std::vector<uint8_t> queued_;   // on changed_
  std::vector<uint8_t> moved_;    // `moved` is set: on movedList_

  std::vector<uint32_t> changed_;  // slots changed since the last refresh
  std::vector<uint32_t> movedList_;
  std::vector<uint32_t> loose_;
  std::vector<uint32_t> wide_;
  std::vector<Entry> cellEntries_;   // by cell: copies of the gridded proxies' boxes
  std::vector<Group> cellGroups_;    // beside cellEntries_
  std::vector<uint64_t> filedKind_;  // by slot: KindOf as of the rebuild
  std::vector<uint32_t> order_;      // Rebuild's scratch: slots by kind
  std::vector<uint32_t> cellBegin_ = {0, 0};
  std::vector<uint32_t> cursor_;   // Rebuild's scratch
  std::vector<uint32_t> visited_;  // by slot: the last ray walk that met it
  uint32_t stamp_ = 0;
  size_t griddedCount_ = 0;
  int axisU_ = 0;
  int axisV_ = 2;
  int axisW_ = 1;
  int cellsU_ = 1;
  int cellsV_ = 1;
  float originU_ = 0.0f;
  float originV_ = 0.0f;
  float scaleU_ = 0.0f;
  float scaleV_ = 0.0f;
  unsigned rebuilds_ = 0;
  unsigned refreshesSinceRebuild_ = 0;
  double lastWidthU_ = 0.0;  // average widths of the gridded proxies at the last rebuild
  double lastWidthV_ = 0.0;
  bool built_ = false;
};

}  // namespace engine
