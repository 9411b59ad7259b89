#include "engine/physics/Broadphase.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// More stripes than this buy little and cost memory for colliders that span them all.
constexpr int kMaxStripes = 64;

}  // namespace

void Broadphase::Add(const BroadphaseProxy& proxy) {
  const int ax = axis_;
  auto at = std::upper_bound(proxies_.begin(), proxies_.end(), proxy.lo[ax],
                             [ax](float v, const BroadphaseProxy& p) { return v < p.lo[ax]; });
  proxies_.insert(at, proxy);
  if (proxy.active) widest_ = std::max(widest_, proxy.hi[ax] - proxy.lo[ax]);
  stripesStale_ = true;
  IndexSlots();
}

void Broadphase::Remove(uint32_t slot) {
  auto it = std::find_if(proxies_.begin(), proxies_.end(),
                         [slot](const BroadphaseProxy& p) { return p.slot == slot; });
  if (it != proxies_.end()) proxies_.erase(it);
  stripesStale_ = true;  // widest_ may stay too wide for a while, which is harmless
  IndexSlots();
}

void Broadphase::IndexSlots() {
  size_t slots = 0;
  for (const BroadphaseProxy& p : proxies_) slots = std::max<size_t>(slots, p.slot + 1u);
  indexOfSlot_.resize(slots);
  for (size_t i = 0; i < proxies_.size(); ++i)
    indexOfSlot_[proxies_[i].slot] = static_cast<uint32_t>(i);
}

void Broadphase::ChooseAxes() {
  // Sweep along the axis of largest spread of centres, so the fewest intervals overlap on it, and
  // cut stripes across the next one.
  double sum[3] = {};
  double sumSq[3] = {};
  size_t count = 0;
  for (const BroadphaseProxy& p : proxies_) {
    if (!p.active) continue;
    ++count;
    for (int a = 0; a < 3; ++a) {
      const double c = 0.5 * (static_cast<double>(p.lo[a]) + p.hi[a]);
      sum[a] += c;
      sumSq[a] += c * c;
    }
  }
  if (count < 2) return;
  double variance[3];
  for (int a = 0; a < 3; ++a) {
    const double mean = sum[a] / static_cast<double>(count);
    variance[a] = sumSq[a] / static_cast<double>(count) - mean * mean;
  }
  int best = axis_;
  for (int a = 0; a < 3; ++a)
    if (variance[a] > variance[best]) best = a;
  // Hysteresis: switching costs a full sort, so only switch for a clear gain.
  if (best != axis_ && variance[best] > 1.5 * variance[axis_]) {
    axis_ = best;
    needsFullSort_ = true;
  }
  const int u = (axis_ + 1) % 3;
  const int v = (axis_ + 2) % 3;
  stripeAxis_ = variance[u] >= variance[v] ? u : v;
}

void Broadphase::Sort() {
  // The spread of a scene changes slowly; looking at it now and then is enough.
  if (sortsSinceAxisCheck_++ % 32 == 0) ChooseAxes();
  const int ax = axis_;
  auto byLow = [ax](const BroadphaseProxy& a, const BroadphaseProxy& b) {
    return a.lo[ax] < b.lo[ax];
  };
  if (needsFullSort_) {
    std::sort(proxies_.begin(), proxies_.end(), byLow);
    needsFullSort_ = false;
  } else {
    // Insertion sort: near-linear on an almost sorted list; a big reshuffle (teleports) falls
    // back to a full sort instead of going quadratic.
    const size_t n = proxies_.size();
    size_t budget = 4 * n + 64;
    for (size_t i = 1; i < n; ++i) {
      if (!byLow(proxies_[i], proxies_[i - 1])) continue;
      const BroadphaseProxy moving = proxies_[i];
      size_t j = i;
      while (j > 0 && byLow(moving, proxies_[j - 1]) && budget > 0) {
        proxies_[j] = proxies_[j - 1];
        --j;
        --budget;
      }
      proxies_[j] = moving;
      if (budget == 0) {
        std::sort(proxies_.begin(), proxies_.end(), byLow);
        break;
      }
    }
  }
  float widest = 0.0f;
  for (const BroadphaseProxy& p : proxies_)
    if (p.active) widest = std::max(widest, p.hi[ax] - p.lo[ax]);
  widest_ = widest;
  stripesStale_ = true;
  IndexSlots();
}

void Broadphase::BuildStripes() {
  stripesStale_ = false;
  const int ax = axis_;
  const int sa = stripeAxis_;
  const int ta = 3 - ax - sa;

  // Stripe geometry: about two average collider widths per stripe. Locals, not members, in the
  // loops: stores through `this` would be reloaded on every proxy.
  float lowest = 0.0f;
  float highest = 0.0f;
  double widths = 0.0;
  size_t count = 0;
  for (const BroadphaseProxy& p : proxies_) {
    if (!p.active) continue;
    lowest = count == 0 ? p.lo[sa] : std::min(lowest, p.lo[sa]);
    highest = count == 0 ? p.hi[sa] : std::max(highest, p.hi[sa]);
    widths += static_cast<double>(p.hi[sa]) - p.lo[sa];
    ++count;
  }
  stripes_ = 1;
  stripeOrigin_ = lowest;
  stripeScale_ = 0.0f;
  const double range = static_cast<double>(highest) - lowest;
  if (count > 1 && range > 0.0) {
    const double width = std::max(2.0 * widths / static_cast<double>(count), range / kMaxStripes);
    stripes_ = std::clamp(static_cast<int>(std::ceil(range / width)), 1, kMaxStripes);
    stripeScale_ = static_cast<float>(stripes_ / range);
  }

  // Counting pass, then fill in sweep order so every stripe comes out sorted.
  const size_t n = proxies_.size();
  spans_.resize(n);
  stripeBegin_.assign(static_cast<size_t>(stripes_) + 1, 0);
  size_t* begin = stripeBegin_.data();
  for (size_t i = 0; i < n; ++i) {
    const BroadphaseProxy& p = proxies_[i];
    if (!p.active) continue;
    const int first = StripeOf(p.lo[sa]);
    const int last = StripeOf(p.hi[sa]);
    spans_[i] = {static_cast<int16_t>(first), static_cast<int16_t>(last)};
    for (int k = first; k <= last; ++k) ++begin[k + 1];
  }
  for (int k = 1; k <= stripes_; ++k) begin[k] += begin[k - 1];
  entries_.resize(begin[stripes_]);
  cursor_.assign(stripeBegin_.begin(), stripeBegin_.end() - 1);
  size_t* cursor = cursor_.data();
  Entry* entries = entries_.data();
  for (size_t i = 0; i < n; ++i) {
    const BroadphaseProxy& p = proxies_[i];
    if (!p.active) continue;
    const Entry e{
        p.lo[ax], p.hi[ax], p.lo[sa], p.hi[sa], p.lo[ta], p.hi[ta], static_cast<uint32_t>(i)};
    for (int k = spans_[i].first; k <= spans_[i].last; ++k) entries[cursor[k]++] = e;
  }
}

size_t Broadphase::FirstAtOrAbove(float value) const {
  const int ax = axis_;
  auto it = std::lower_bound(proxies_.begin(), proxies_.end(), value,
                             [ax](const BroadphaseProxy& p, float v) { return p.lo[ax] < v; });
  return static_cast<size_t>(it - proxies_.begin());
}

}  // namespace engine
