/*
 * Solves the plane equation for the ray parameter, ruling out near-parallel rays before dividing.
 */
#include "engine/math/Plane.h"

#include <cmath>

namespace engine {

bool Plane::Raycast(Vector3 origin, Vector3 direction, float& enter) const {
  const float along = Vector3::Dot(direction, normal);
  const float toPlane = -GetDistanceToPoint(origin);
  if (std::fabs(along) < Mathf::kEpsilon * Mathf::kEpsilon) {
    enter = 0.0f;
    return false;
  }
  // From 2 above the plane with along = -4, enter is -2 / -4 = 0.5.
  enter = toPlane / along;
  return enter > 0.0f;
}

}  // namespace engine
