#include "engine/physics/Broadphase.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/VectorRoom.h"

namespace engine {
namespace {

// Cells per axis at most, and cells in all at most per proxy: finer grids buy little.
constexpr int kMaxCellsPerAxis = 1024;
constexpr double kMaxCellsPerProxy = 4.0;
// Wider than this many average widths on a grid axis: kept apart from the grid.
constexpr double kWideFactor = 8.0;
// A rebuild once more than this share of the gridded proxies is loose (every query and every
// loose proxy tests them all; with movers filed with a margin few turn loose), and after this
// many refreshes that changed something, so the cells follow a scene that drifts.
constexpr size_t kLooseShare = 128;
constexpr unsigned kRefreshesPerRebuild = 128;
// Margin of a moving proxy in the grid, in average widths.
constexpr double kMoverMargin = 0.5;

}  // namespace

void Broadphase::Add(const BroadphaseProxy& proxy) {
  const uint32_t slot = proxy.slot;
  if (proxies_.size() <= slot) {
    const size_t n = slot + 1u;
    proxies_.resize(n);
    boxes_.resize(n);
    state_.resize(n, State::None);
    gridSpan_.resize(n);
    rank_.resize(n, kNone);
    present_.resize(n, 0);
    queued_.resize(n, 0);
    moved_.resize(n, 0);
    filedKind_.resize(n, 0);
  }
  Unlist(slot);
  proxies_[slot] = proxy;
  present_[slot] = 1;
  Changed(slot);
}

void Broadphase::Remove(uint32_t slot) {
  if (slot >= present_.size() || !present_[slot]) return;
  if (state_[slot] == State::Gridded) WriteEntries(slot, kEmptyBox);
  Unlist(slot);
  present_[slot] = 0;
  // Left on changed_ and movedList_: both lists skip or merely clear what is not there.
}

void Broadphase::Changed(uint32_t slot) {
  if (queued_[slot]) return;
  queued_[slot] = 1;
  changed_.push_back(slot);
}

void Broadphase::ClearMoved() {
  for (uint32_t s : movedList_) {
    moved_[s] = 0;
    proxies_[s].moved = false;
  }
  movedList_.clear();
}

void Broadphase::Unlist(uint32_t slot) {
  switch (state_[slot]) {
    case State::Gridded:
      --griddedCount_;
      break;
    case State::Loose:
    case State::Wide: {
      // Order means nothing on these lists: the last entry fills the hole.
      std::vector<uint32_t>& list = state_[slot] == State::Loose ? loose_ : wide_;
      const uint32_t at = rank_[slot];
      list[at] = list.back();
      rank_[list[at]] = at;
      list.pop_back();
      rank_[slot] = kNone;
      break;
    }
    case State::None:
      break;
  }
  state_[slot] = State::None;
}

void Broadphase::Place(uint32_t slot) {
  const bool wasGridded = state_[slot] == State::Gridded;
  Unlist(slot);
  const BroadphaseProxy& p = proxies_[slot];
  Box& box = boxes_[slot];
  box = ToBox(p.lo, p.hi);
  if (p.moved && !moved_[slot]) {
    moved_[slot] = 1;
    movedList_.push_back(slot);
  }
  if (!p.active) {
    if (wasGridded) WriteEntries(slot, kEmptyBox);
    return;
  }
  const double limitU = lastWidthU_ > 0.0 ? kWideFactor * lastWidthU_ : HUGE_VAL;
  const double limitV = lastWidthV_ > 0.0 ? kWideFactor * lastWidthV_ : HUGE_VAL;
  const double du = static_cast<double>(box.hi[0]) - box.lo[0];
  const double dv = static_cast<double>(box.hi[1]) - box.lo[1];
  if (du > limitU || dv > limitV) {
    if (wasGridded) WriteEntries(slot, kEmptyBox);
    state_[slot] = State::Wide;
    rank_[slot] = static_cast<uint32_t>(wide_.size());
    wide_.push_back(slot);
  } else if (built_ && gridSpan_[slot].Holds(SpanOf(box)) && filedKind_[slot] == KindOf(p)) {
    // Still within the cells the grid lists it in (a slot taken again may even find its old
    // ones): a pair or hit is reported in a cell both sides really cover, so extra cells only
    // cost a look.
    state_[slot] = State::Gridded;
    ++griddedCount_;
    WriteEntries(slot, box);
  } else {
    if (wasGridded) WriteEntries(slot, kEmptyBox);
    state_[slot] = State::Loose;
    rank_[slot] = static_cast<uint32_t>(loose_.size());
    loose_.push_back(slot);
  }
}

void Broadphase::WriteEntries(uint32_t slot, const Box& box) {
  // The grid keeps copies of the boxes, so a cell's entries are read in a row.
  const Span s = gridSpan_[slot];
  for (int v = s.v0; v <= s.v1; ++v) {
    for (int u = s.u0; u <= s.u1; ++u) {
      const size_t cell =
          static_cast<size_t>(v) * static_cast<size_t>(cellsU_) + static_cast<size_t>(u);
      for (uint32_t k = cellBegin_[cell]; k < cellBegin_[cell + 1]; ++k) {
        if (cellEntries_[k].slot != slot) continue;
        cellEntries_[k].box = box;
        break;
      }
    }
  }
}

void Broadphase::Refresh() {
  if (!changed_.empty()) {
    ++refreshesSinceRebuild_;
    for (uint32_t s : changed_) {
      queued_[s] = 0;
      if (present_[s]) Place(s);
    }
    changed_.clear();
  }
  if (!built_ || loose_.size() > griddedCount_ / kLooseShare ||
      refreshesSinceRebuild_ >= kRefreshesPerRebuild)
    Rebuild();
}

void Broadphase::ChooseAxes() {
  // The grid spans the two axes of largest extent; the third is only compared.
  float lo[3] = {0, 0, 0};
  float hi[3] = {0, 0, 0};
  bool any = false;
  for (size_t s = 0; s < proxies_.size(); ++s) {
    const BroadphaseProxy& p = proxies_[s];
    if (!present_[s] || !p.active) continue;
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
  built_ = true;
  refreshesSinceRebuild_ = 0;
  // The spread of a scene changes slowly; looking at it now and then is enough.
  if (rebuilds_++ % 4 == 0) ChooseAxes();
  const size_t n = proxies_.size();

  // Wide means wider than kWideFactor average widths as of the last rebuild (a lag that costs
  // nothing: which proxies are set apart changes the work, never the result). One pass sets
  // them apart and measures the rest for the cells.
  const double limitU = lastWidthU_ > 0.0 ? kWideFactor * lastWidthU_ : HUGE_VAL;
  const double limitV = lastWidthV_ > 0.0 ? kWideFactor * lastWidthV_ : HUGE_VAL;
  loose_.clear();
  wide_.clear();
  float loU = 0.0f, hiU = 0.0f, loV = 0.0f, hiV = 0.0f;
  double sumU = 0.0, sumV = 0.0;
  size_t gridded = 0;
  for (size_t i = 0; i < n; ++i) {
    state_[i] = State::None;
    rank_[i] = kNone;
    gridSpan_[i] = Span{};
    const BroadphaseProxy& p = proxies_[i];
    if (!present_[i] || !p.active) continue;
    Box& box = boxes_[i];
    box = ToBox(p.lo, p.hi);
    const double du = static_cast<double>(box.hi[0]) - box.lo[0];
    const double dv = static_cast<double>(box.hi[1]) - box.lo[1];
    if (du > limitU || dv > limitV) {
      state_[i] = State::Wide;
      rank_[i] = static_cast<uint32_t>(wide_.size());
      wide_.push_back(static_cast<uint32_t>(i));
      continue;
    }
    state_[i] = State::Gridded;
    sumU += du;
    sumV += dv;
    loU = gridded ? std::min(loU, box.lo[0]) : box.lo[0];
    hiU = gridded ? std::max(hiU, box.hi[0]) : box.hi[0];
    loV = gridded ? std::min(loV, box.lo[1]) : box.lo[1];
    hiV = gridded ? std::max(hiV, box.hi[1]) : box.hi[1];
    ++gridded;
  }
  griddedCount_ = gridded;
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

  // Counting pass, then fill.
  const size_t cellsU = static_cast<size_t>(cellsU_);
  const size_t cellCount = cellsU * static_cast<size_t>(cellsV_);
  KeepRoom(cellBegin_, cellCount + 1);
  cellBegin_.assign(cellCount + 1, 0);
  uint32_t* begin = cellBegin_.data();
  // What moved in this step will likely move on: filed with half an average width to spare on
  // each side, it can travel a while before it needs filing again.
  const float marginU = static_cast<float>(kMoverMargin * wu);
  const float marginV = static_cast<float>(kMoverMargin * wv);
  for (size_t i = 0; i < n; ++i) {
    if (state_[i] != State::Gridded) continue;
    Box filed = boxes_[i];
    if (moved_[i]) {
      filed.lo[0] -= marginU;
      filed.hi[0] += marginU;
      filed.lo[1] -= marginV;
      filed.hi[1] += marginV;
    }
    const Span s = SpanOf(filed);
    gridSpan_[i] = s;
    for (int v = s.v0; v <= s.v1; ++v) {
      uint32_t* row = begin + static_cast<size_t>(v) * cellsU + 1;
      for (int u = s.u0; u <= s.u1; ++u) ++row[u];
    }
  }
  for (size_t c = 1; c <= cellCount; ++c) begin[c] += begin[c - 1];
  KeepRoom(cellEntries_, begin[cellCount]);
  cellEntries_.resize(begin[cellCount]);
  KeepRoom(cursor_, cellCount);
  cursor_.assign(cellBegin_.begin(), cellBegin_.end() - 1);
  KeepRoom(cellGroups_, begin[cellCount]);
  cellGroups_.resize(begin[cellCount]);
  // Filled kind by kind, so each cell holds its entries in runs of one kind.
  KeepRoom(order_, gridded);
  order_.clear();
  for (size_t i = 0; i < n; ++i) {
    if (state_[i] != State::Gridded) continue;
    filedKind_[i] = KindOf(proxies_[i]);
    order_.push_back(static_cast<uint32_t>(i));
  }
  std::sort(order_.begin(), order_.end(), [this](uint32_t a, uint32_t b) {
    return filedKind_[a] != filedKind_[b] ? filedKind_[a] < filedKind_[b] : a < b;
  });
  uint32_t* cursor = cursor_.data();
  Entry* entries = cellEntries_.data();
  Group* groups = cellGroups_.data();
  for (uint32_t i : order_) {
    const Span s = gridSpan_[i];
    const Entry e{boxes_[i], i};
    const BroadphaseProxy& p = proxies_[i];
    const Group g{p.pairMask, 0, p.layer, p.trigger};
    for (int v = s.v0; v <= s.v1; ++v) {
      uint32_t* row = cursor + static_cast<size_t>(v) * cellsU;
      for (int u = s.u0; u <= s.u1; ++u) {
        groups[row[u]] = g;
        entries[row[u]++] = e;
      }
    }
  }
  // Each entry learns where its run ends within its cell.
  for (size_t c = 0; c < cellCount; ++c) {
    const uint32_t first = begin[c];
    const uint32_t m = begin[c + 1] - first;
    for (uint32_t k = m; k-- > 0;) {
      Group& g = groups[first + k];
      const bool sameAsNext = k + 1 < m && filedKind_[entries[first + k].slot] ==
                                               filedKind_[entries[first + k + 1].slot];
      g.runEnd = sameAsNext ? groups[first + k + 1].runEnd : k + 1;
    }
  }
}

}  // namespace engine
