#pragma once
// What a virtual camera asks of the real one: a pose and a field of view. Blends mix two states.

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

/// Pose and vertical field of view (degrees) of a camera.
struct CameraState {
  Vector3 position;
  Quaternion rotation;
  float fieldOfView = 60.0f;

  /// Position and field of view blended linearly, rotation along the shorter arc; t clamped.
  static CameraState Lerp(const CameraState& a, const CameraState& b, float t) {
    const float k = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
    return {Vector3::Lerp(a.position, b.position, k), Quaternion::Slerp(a.rotation, b.rotation, k),
            a.fieldOfView + (b.fieldOfView - a.fieldOfView) * k};
  }
};

}  // namespace engine
