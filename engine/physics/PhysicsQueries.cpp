// Ray, segment and sphere queries of the physics world.
#include <algorithm>
#include <cmath>

#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {
namespace {

bool Finite(const Vector3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

float Axis(const Vector3& v, int i) {
  return i == 0 ? v.x : (i == 1 ? v.y : v.z);
}

// Bounds of the ray's reach; an endless ray reaches infinity only where it heads.
void RayBox(const Vector3& origin, const Vector3& direction, float maxDistance, float lo[3],
            float hi[3]) {
  for (int i = 0; i < 3; ++i) {
    const float o = Axis(origin, i);
    const float d = Axis(direction, i);
    float end = o;
    // An axis the ray does not move along keeps lo and hi at the origin; without this check an
    // endless ray would stretch it to minus infinity. With origin x 2, direction x -1 and no
    // distance limit, x runs from minus infinity to 2.
    if (d != 0.0f)
      end = std::isinf(maxDistance) ? (d > 0.0f ? maxDistance : -maxDistance) : o + d * maxDistance;
    lo[i] = std::min(o, end);
    hi[i] = std::max(o, end);
  }
}

// The ray's slab test against a proxy's bounds, padded so that rounding never turns away a
// volume the exact test would hit: a cheap no before the collider and its shape are read.
struct RaySlabs {
  float origin[3];
  float inverse[3];
  bool parallel[3];

  RaySlabs(const Vector3& o, const Vector3& direction) {
    for (int i = 0; i < 3; ++i) {
      const float d = Axis(direction, i);
      origin[i] = Axis(o, i);
      parallel[i] = d == 0.0f;
      // The 0 is only a filler: MayHit takes its parallel branch before it would read the inverse.
      inverse[i] = parallel[i] ? 0.0f : 1.0f / d;
    }
  }

  // Narrows the stretch of ray inside all three slabs, starting from 0 to maxDistance, so boxes
  // behind the origin or past the limit drop out. From x 0 along +x, a box from 4 to 6 is entered
  // near 4; with a limit of 3, leave stays 3 and the box is refused.
  bool MayHit(const BroadphaseProxy& p, float maxDistance) const {
    float enter = 0.0f;
    float leave = maxDistance;
    for (int i = 0; i < 3; ++i) {
      // The padding grows with the coordinates because float spacing does: about 0.001 near the
      // origin, 0.011 at 1000.
      const float pad = 1e-3f + 1e-5f * std::max(std::fabs(p.lo[i]), std::fabs(p.hi[i]));
      const float lo = p.lo[i] - pad;
      const float hi = p.hi[i] + pad;
      if (parallel[i]) {
        if (origin[i] < lo || origin[i] > hi) return false;
        continue;
      }
      float t0 = (lo - origin[i]) * inverse[i];
      float t1 = (hi - origin[i]) * inverse[i];
      // A negative direction meets the high face first.
      if (t0 > t1) std::swap(t0, t1);
      enter = std::max(enter, t0);
      leave = std::min(leave, t1);
    }
    return enter <= leave * (1.0f + 1e-5f) + 1e-4f;
  }
};

}  // namespace

// With autoSync_ off, a moved transform stays at its last synced place for queries.
void PhysicsWorld::PrepareQuery() {
  // Only the colliders whose transforms changed since their last read are read again.
  if (autoSync_) SyncMoved();
}

bool PhysicsWorld::Accepts(const BroadphaseProxy& proxy, int layerMask, bool includeTriggers,
                           const Collider* ignore) const {
  if (proxy.trigger && !includeTriggers) return false;
  // Layer and destroy requests are read live: between steps queries re-read transforms only.
  const Slot& slot = slots_[proxy.slot];
  if (slot.collider == ignore || slot.collider->IsPendingDestroy()) return false;
  // Bit n of the mask admits layer n: a mask of 4 lets through layer 2 alone.
  return (static_cast<uint32_t>(layerMask) >> slot.owner->Layer()) & 1u;
}

// Leaves its result in candidates_, which the next query overwrites, so callers copy out at once.
// The direction must have unit length, since hit distances and maxDistance are both measured along
// it.
void PhysicsWorld::CollectRayHits(const Vector3& origin, const Vector3& direction,
                                  float maxDistance, int layerMask, bool includeTriggers,
                                  const Collider* ignore, bool closestOnly) {
  candidates_.clear();
  PrepareQuery();
  float lo[3];
  float hi[3];
  RayBox(origin, direction, maxDistance, lo, hi);
  // Stays at maxDistance when all hits are wanted; in closest mode each better hit lowers it.
  float limit = maxDistance;
  const RaySlabs slabs(origin, direction);
  // The prober's own volume, known by its slot without reading it.
  const uint32_t ignoreSlot = ignore && ignore->world_ == this ? ignore->slot_ : UINT32_MAX;
  auto test = [&](const BroadphaseProxy& proxy) {
    // Ordered by cost: slot number, then bounds, then the collider itself, and the exact shape
    // test last.
    if (proxy.slot == ignoreSlot || !slabs.MayHit(proxy, limit) ||
        !Accepts(proxy, layerMask, includeTriggers, ignore))
      return;
    float distance = 0.0f;
    Vector3 normal;
    if (!RaycastShape(shapes_[proxy.slot], origin, direction, limit, distance, normal)) return;
    const Slot& slot = slots_[proxy.slot];
    Candidate c{slot.id, slot.collider,
                RaycastHit{slot.collider, origin + direction * distance, normal, distance}};
    if (!closestOnly) {
      candidates_.push_back(c);
      return;
    }
    if (candidates_.empty()) {
      candidates_.push_back(c);
    } else {
      const Candidate& best = candidates_.front();
      // At equal distance the lower id, the collider registered earlier, wins, so the order of the
      // walk does not decide.
      if (distance < best.hit.distance || (distance == best.hit.distance && c.id < best.id))
        candidates_.front() = c;
    }
    // After a hit at 8, later boxes that start clearly beyond 8 fail the slab test without their
    // shapes being read.
    limit = candidates_.front().hit.distance;
  };
  if (closestOnly) {
    // Nearest cells first: the walk stops once a hit lies before the next cell.
    const float o[3] = {origin.x, origin.y, origin.z};
    const float d[3] = {direction.x, direction.y, direction.z};
    broadphase_.ForEachAlongRay(o, d, maxDistance, lo, hi, [&](const BroadphaseProxy& proxy) {
      test(proxy);
      return limit;
    });
  } else {
    broadphase_.ForEachInBox(lo, hi, test);
  }
  if (!closestOnly) {
    std::sort(candidates_.begin(), candidates_.end(), [](const Candidate& a, const Candidate& b) {
      // The id settles equal distances, which std::sort alone would leave in no fixed order.
      return a.hit.distance != b.hit.distance ? a.hit.distance < b.hit.distance : a.id < b.id;
    });
  }
}

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                           RaycastHit& hit, int layerMask, bool includeTriggers,
                           const Collider* ignore) {
  const float length = direction.Magnitude();
  // Written as a negation so that a NaN distance is refused too; zero and infinity pass. On any
  // refusal or miss, hit keeps its old value.
  if (!Finite(origin) || !std::isfinite(length) || length <= 0.0f || !(maxDistance >= 0.0f))
    return false;
  CollectRayHits(origin, direction / length, maxDistance, layerMask, includeTriggers, ignore, true);
  if (candidates_.empty()) return false;
  hit = candidates_.front().hit;
  return true;
}

int PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                             std::vector<RaycastHit>& hits, int layerMask, bool includeTriggers,
                             const Collider* ignore) {
  // Cleared ahead of the checks, so a refused query also leaves an empty list.
  hits.clear();
  const float length = direction.Magnitude();
  if (!Finite(origin) || !std::isfinite(length) || length <= 0.0f || !(maxDistance >= 0.0f))
    return 0;
  CollectRayHits(origin, direction / length, maxDistance, layerMask, includeTriggers, ignore,
                 false);
  for (const Candidate& c : candidates_) hits.push_back(c.hit);
  return static_cast<int>(hits.size());
}

bool PhysicsWorld::Linecast(const Vector3& from, const Vector3& to, RaycastHit& hit, int layerMask,
                            bool includeTriggers, const Collider* ignore) {
  const Vector3 d = to - from;
  // Raycast normalises d itself, and its length becomes the limit: from (0,0,0) to (3,0,4) gives
  // direction (0.6,0,0.8) and limit 5. Equal end points have no direction and return false, even
  // inside a volume.
  return Raycast(from, d, d.Magnitude(), hit, layerMask, includeTriggers, ignore);
}

int PhysicsWorld::LinecastAll(const Vector3& from, const Vector3& to, std::vector<RaycastHit>& hits,
                              int layerMask, bool includeTriggers, const Collider* ignore) {
  const Vector3 d = to - from;
  // Equal end points give an empty list and 0, as no direction can be formed.
  return RaycastAll(from, d, d.Magnitude(), hits, layerMask, includeTriggers, ignore);
}

int PhysicsWorld::OverlapSphere(const Vector3& center, float radius, std::vector<Collider*>& out,
                                int layerMask, bool includeTriggers, const Collider* ignore) {
  out.clear();
  // A radius of 0 is allowed and tests a single point.
  if (!Finite(center) || !std::isfinite(radius) || radius < 0.0f) return 0;
  PrepareQuery();
  candidates_.clear();
  // The widened box only picks candidates; the shape test below still gets the plain radius.
  const float reach = radius + kTouchSlop;
  const float lo[3] = {center.x - reach, center.y - reach, center.z - reach};
  const float hi[3] = {center.x + reach, center.y + reach, center.z + reach};
  broadphase_.ForEachInBox(lo, hi, [&](const BroadphaseProxy& proxy) {
    if (!Accepts(proxy, layerMask, includeTriggers, ignore)) return;
    if (!ShapeOverlapsSphere(shapes_[proxy.slot], center, radius)) return;
    const Slot& slot = slots_[proxy.slot];
    candidates_.push_back(Candidate{slot.id, slot.collider, {}});
  });
  // Sorted by id, so results come in order of registration, however the broadphase visits its
  // proxies.
  std::sort(candidates_.begin(), candidates_.end(),
            [](const Candidate& a, const Candidate& b) { return a.id < b.id; });
  for (const Candidate& c : candidates_) out.push_back(c.collider);
  return static_cast<int>(out.size());
}

}  // namespace engine
