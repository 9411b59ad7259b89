#pragma once
// A half-line from an origin along a unit direction, as cameras cast them through screen points.

#include "engine/math/Vector3.h"

namespace engine {

/// Origin plus unit direction; GetPoint(d) lies d units along it.
struct Ray {
  Vector3 origin;
  Vector3 direction = Vector3::Forward();

  /// The point `distance` units from the origin along the direction.
  constexpr Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
