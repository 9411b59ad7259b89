#pragma once
// What a ray or segment query reports for one collider it met.

#include "engine/math/Vector3.h"

namespace engine {

class Collider;

/// One hit of a ray query; `collider` stays valid until that collider's object is destroyed.
struct RaycastHit {
  /// The collider met (nullptr in a default hit).
  Collider* collider = nullptr;
  /// Where the ray enters the volume.
  Vector3 point;
  /// Outward unit normal of the surface at `point`.
  Vector3 normal;
  /// Distance from the ray's origin to `point`.
  float distance = 0.0f;
};

}  // namespace engine
