#include "engine/physics/Broadphase.h"

#include <algorithm>

namespace engine {

void Broadphase::Add(const BroadphaseProxy& proxy) {
  const int ax = axis_;
  auto at = std::upper_bound(proxies_.begin(), proxies_.end(), proxy.lo[ax],
                             [ax](float v, const BroadphaseProxy& p) { return v < p.lo[ax]; });
  proxies_.insert(at, proxy);
  if (proxy.active) widest_ = std::max(widest_, proxy.hi[ax] - proxy.lo[ax]);
}

void Broadphase::Remove(uint32_t slot) {
  auto it = std::find_if(proxies_.begin(), proxies_.end(),
                         [slot](const BroadphaseProxy& p) { return p.slot == slot; });
  if (it != proxies_.end()) proxies_.erase(it);
}

int Broadphase::ChooseAxis() const {
  // Sweep along the axis of largest spread of centres, so the fewest intervals overlap on it.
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
  if (count < 2) return axis_;
  double variance[3];
  for (int a = 0; a < 3; ++a) {
    const double mean = sum[a] / static_cast<double>(count);
    variance[a] = sumSq[a] / static_cast<double>(count) - mean * mean;
  }
  int best = axis_;
  for (int a = 0; a < 3; ++a)
    if (variance[a] > variance[best]) best = a;
  // Hysteresis: switching costs a full sort, so only switch for a clear gain.
  return variance[best] > 1.5 * variance[axis_] ? best : axis_;
}

void Broadphase::Sort() {
  const int best = ChooseAxis();
  if (best != axis_) {
    axis_ = best;
    needsFullSort_ = true;
  }
  const int ax = axis_;
  widest_ = 0.0f;
  for (const BroadphaseProxy& p : proxies_)
    if (p.active) widest_ = std::max(widest_, p.hi[ax] - p.lo[ax]);

  auto byLow = [ax](const BroadphaseProxy& a, const BroadphaseProxy& b) {
    return a.lo[ax] < b.lo[ax];
  };
  if (needsFullSort_) {
    std::sort(proxies_.begin(), proxies_.end(), byLow);
    needsFullSort_ = false;
    return;
  }
  // Insertion sort: near-linear on an almost sorted list; a big reshuffle (teleports, an axis
  // switch) falls back to a full sort instead of going quadratic.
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
      return;
    }
  }
}

size_t Broadphase::FirstAtOrAbove(float value) const {
  const int ax = axis_;
  auto it = std::lower_bound(proxies_.begin(), proxies_.end(), value,
                             [ax](const BroadphaseProxy& p, float v) { return p.lo[ax] < v; });
  return static_cast<size_t>(it - proxies_.begin());
}

}  // namespace engine
