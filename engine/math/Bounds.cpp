#include "engine/math/Bounds.h"

#include <cmath>
#include <utility>

namespace engine {

bool Bounds::IntersectRay(Vector3 origin, Vector3 direction, float& distance) const {
  distance = 0.0f;
  if (Contains(origin)) return true;
  const Vector3 dir = direction.Normalized();
  if (dir == Vector3::Zero()) return false;

  // Slab test: clip the ray against each pair of parallel faces.
  const float o[3] = {origin.x, origin.y, origin.z};
  const float d[3] = {dir.x, dir.y, dir.z};
  const Vector3 loV = Min(), hiV = Max();
  const float lo[3] = {loV.x, loV.y, loV.z};
  const float hi[3] = {hiV.x, hiV.y, hiV.z};
  float tEnter = 0.0f;
  float tExit = Mathf::kInfinity;
  for (int i = 0; i < 3; ++i) {
    if (d[i] == 0.0f) {
      // Parallel to this slab: a miss unless the origin already lies between its faces.
      if (o[i] < lo[i] || o[i] > hi[i]) return false;
      continue;
    }
    float t0 = (lo[i] - o[i]) / d[i];
    float t1 = (hi[i] - o[i]) / d[i];
    if (t0 > t1) std::swap(t0, t1);
    tEnter = std::fmax(tEnter, t0);
    tExit = std::fmin(tExit, t1);
    if (tEnter > tExit) return false;
  }
  distance = tEnter;
  return true;
}

}  // namespace engine
