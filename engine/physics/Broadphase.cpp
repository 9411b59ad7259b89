#include "engine/physics/Broadphase.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Cells per axis at most, and cells in all at most per proxy: finer grids buy little.
constexpr int kMaxCellsPerAxis = 1024;
constexpr double kMaxCellsPerProxy = 4.0;
// Wider than this many average widths on a grid axis: kept apart from the grid.
constexpr double kWideFactor = 8.0;
constexpr uint32_t kNoIndex = UINT32_MAX;

}  // namespace

void Broadphase::Add(const BroadphaseProxy& proxy) {
  if (indexOfSlot_.size() <= proxy.slot) indexOfSlot_.resize(proxy.slot + 1u, kNoIndex);
  indexOfSlot_[proxy.slot] = static_cast<uint32_t>(proxies_.size());
  proxies_.push_back(proxy);
  stale_ = true;
}

void Broadphase::Remove(uint32_t slot) {
  if (slot >= indexOfSlot_.size() || indexOfSlot_[slot] == kNoIndex) return;
  // Order means nothing here: the last proxy fills the hole.
  const uint32_t at = indexOfSlot_[slot];
  proxies_[at] = proxies_.back();
  indexOfSlot_[proxies_[at].slot] = at;
  proxies_.pop_back();
  indexOfSlot_[slot] = kNoIndex;
  stale_ = true;
}

void Broadphase::ChooseAxes() {
  // The grid spans the two axes of largest extent; the third is only compared.
  float lo[3] = {0, 0, 0};
  float hi[3] = {0, 0, 0};
  bool any = false;
  for (const BroadphaseProxy& p : proxies_) {
    if (!p.active) continue;
    for (int a = 0; a < 3; ++a) {
      lo[a] = any ? std::min(lo[a], p.lo[a]) : p.lo[a];
      hi[a] = any ? std::max(hi[a], p.hi[a]) : p.hi[a];
    }
    any = true;
  }
  // Widest extent first, ties kept in this order; by hand, as std::stable_sort takes a heap
  // buffer on every rebuild.
  int order[3] = {0, 2, 1};
  const auto wider = [&](int a, int b) { return hi[a] - lo[a] > hi[b] - lo[b]; };
  for (int i = 1; i < 3; ++i)
    for (int j = i; j > 0 && wider(order[j], order[j - 1]); --j) std::swap(order[j], order[j - 1]);
  axisU_ = order[0];
  axisV_ = order[1];
  axisW_ = order[2];
}

void Broadphase::Rebuild() {
  stale_ = false;
  // The spread of a scene changes slowly; looking at it now and then is enough.
  if (rebuildsSinceAxisCheck_++ % 32 == 0) ChooseAxes();
  const int au = axisU_;
  const int av = axisV_;
  const int aw = axisW_;
  const size_t n = proxies_.size();

  // Wide means wider than kWideFactor average widths as of the last rebuild (a lag that costs
  // nothing: which proxies are set apart changes the work, never the result). One pass sets
  // them apart and measures the rest for the cells.
  const double limitU = lastWidthU_ > 0.0 ? kWideFactor * lastWidthU_ : HUGE_VAL;
  const double limitV = lastWidthV_ > 0.0 ? kWideFactor * lastWidthV_ : HUGE_VAL;
  wide_.clear();
  wideRank_.assign(n, kNotWide);
  float loU = 0.0f, hiU = 0.0f, loV = 0.0f, hiV = 0.0f;
  double sumU = 0.0, sumV = 0.0;
  size_t gridded = 0;
  for (size_t i = 0; i < n; ++i) {
    const BroadphaseProxy& p = proxies_[i];
    if (!p.active) continue;
    const double du = static_cast<double>(p.hi[au]) - p.lo[au];
    const double dv = static_cast<double>(p.hi[av]) - p.lo[av];
    if (du > limitU || dv > limitV) {
      wideRank_[i] = static_cast<uint32_t>(wide_.size());
      wide_.push_back(static_cast<uint32_t>(i));
      continue;
    }
    sumU += du;
    sumV += dv;
    loU = gridded ? std::min(loU, p.lo[au]) : p.lo[au];
    hiU = gridded ? std::max(hiU, p.hi[au]) : p.hi[au];
    loV = gridded ? std::min(loV, p.lo[av]) : p.lo[av];
    hiV = gridded ? std::max(hiV, p.hi[av]) : p.hi[av];
    ++gridded;
  }
  const double wu = gridded ? sumU / static_cast<double>(gridded) : 0.0;
  const double wv = gridded ? sumV / static_cast<double>(gridded) : 0.0;
  lastWidthU_ = wu;
  lastWidthV_ = wv;

  // Cells about three average widths across, fewer when that would make too many.
  auto cells = [](double range, double width) {
    if (!(range > 0.0) || !(width > 0.0)) return 1;
    return std::clamp(static_cast<int>(std::ceil(range / (3.0 * width))), 1, kMaxCellsPerAxis);
  };
  cellsU_ = cells(static_cast<double>(hiU) - loU, wu);
  cellsV_ = cells(static_cast<double>(hiV) - loV, wv);
  const double budget = kMaxCellsPerProxy * static_cast<double>(gridded) + 1.0;
  while (static_cast<double>(cellsU_) * cellsV_ > budget) {
    cellsU_ = std::max(1, cellsU_ / 2);
    cellsV_ = std::max(1, cellsV_ / 2);
  }
  originU_ = loU;
  originV_ = loV;
  scaleU_ = hiU > loU ? static_cast<float>(cellsU_ / (static_cast<double>(hiU) - loU)) : 0.0f;
  scaleV_ = hiV > loV ? static_cast<float>(cellsV_ / (static_cast<double>(hiV) - loV)) : 0.0f;

  // Counting pass, then fill. Locals only in the loops: the stores below could otherwise alias
  // the members and force reloads.
  const size_t cellsU = static_cast<size_t>(cellsU_);
  const int nu = cellsU_;
  const int nv = cellsV_;
  const float ou = originU_;
  const float ov = originV_;
  const float su = scaleU_;
  const float sv = scaleV_;
  const size_t cellCount = cellsU * static_cast<size_t>(nv);
  cellBegin_.assign(cellCount + 1, 0);
  spans_.resize(n);
  uint32_t* begin = cellBegin_.data();
  Span* spans = spans_.data();
  const uint32_t* wideRank = wideRank_.data();
  const BroadphaseProxy* proxies = proxies_.data();
  for (size_t i = 0; i < n; ++i) {
    const BroadphaseProxy& p = proxies[i];
    if (!p.active || wideRank[i] != kNotWide) continue;
    const Span s{Cell(p.lo[au], ou, su, nu), Cell(p.hi[au], ou, su, nu), Cell(p.lo[av], ov, sv, nv),
                 Cell(p.hi[av], ov, sv, nv)};
    spans[i] = s;
    for (int v = s.v0; v <= s.v1; ++v) {
      uint32_t* row = begin + static_cast<size_t>(v) * cellsU + 1;
      for (int u = s.u0; u <= s.u1; ++u) ++row[u];
    }
  }
  for (size_t c = 1; c <= cellCount; ++c) begin[c] += begin[c - 1];
  entries_.resize(begin[cellCount]);
  cursor_.assign(cellBegin_.begin(), cellBegin_.end() - 1);
  uint32_t* cursor = cursor_.data();
  Entry* entries = entries_.data();
  for (size_t i = 0; i < n; ++i) {
    const BroadphaseProxy& p = proxies[i];
    if (!p.active || wideRank[i] != kNotWide) continue;
    const Entry e{{p.lo[au], p.lo[av], p.lo[aw]},
                  {p.hi[au], p.hi[av], p.hi[aw]},
                  static_cast<uint32_t>(i),
                  p.moved};
    const Span s = spans[i];
    for (int v = s.v0; v <= s.v1; ++v) {
      uint32_t* row = cursor + static_cast<size_t>(v) * cellsU;
      for (int u = s.u0; u <= s.u1; ++u) entries[row[u]++] = e;
    }
  }
}

}  // namespace engine
