#pragma once
// A collider's volume in world space (a sphere or an oriented box) with its axis-aligned bounds,
// and the exact tests the physics world runs on such volumes: overlap of two shapes, overlap
// with a query sphere and the ray test. Touching counts as overlapping everywhere, within
// kTouchSlop so that faces that meet exactly are not lost to rounding.

#include <cstdint>

#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

/// Distance up to which two volumes that do not quite meet still count as touching.
inline constexpr float kTouchSlop = 1e-5f;

/// A volume in world space; build it with Sphere() or Box() so the bounds are filled in.
struct WorldShape {
  /// What kind of volume it is.
  enum class Kind : uint8_t { Sphere, Box };

  Kind kind = Kind::Sphere;
  /// Centre of the sphere or of the box.
  Vector3 center;
  /// Sphere radius (0 for boxes).
  float radius = 0.0f;
  /// Box half sizes along `axes` (zero for spheres).
  Vector3 halfExtents;
  /// Box unit axes in world space: the box's right, up and forward.
  Vector3 axes[3] = {Vector3::Right(), Vector3::Up(), Vector3::Forward()};
  /// World axis-aligned bounds, grown by kTouchSlop.
  Vector3 min;
  Vector3 max;

  /// A sphere; a negative radius counts as 0.
  static WorldShape Sphere(Vector3 center, float radius);
  /// A box turned by `rotation` (normalised here); negative half sizes count as their size.
  static WorldShape Box(Vector3 center, Quaternion rotation, Vector3 halfExtents);
  /// The bounds without the touch slop.
  Bounds GetBounds() const;
  /// True when every number of the shape is finite (a NaN position poisons nothing else).
  bool IsFinite() const;
};

/// True when the two volumes overlap or touch.
bool ShapesOverlap(const WorldShape& a, const WorldShape& b);
/// True when the volume overlaps or touches the sphere at `center` with `radius`.
bool ShapeOverlapsSphere(const WorldShape& shape, Vector3 center, float radius);
/// Ray from `origin` along the unit `direction`: true when it enters the volume within
/// `maxDistance`, with the entry distance and the outward surface normal there. A ray that
/// starts strictly inside the volume does not hit it; one that starts on the surface and goes
/// in hits at distance 0.
bool RaycastShape(const WorldShape& shape, Vector3 origin, Vector3 direction, float maxDistance,
                  float& distance, Vector3& normal);

}  // namespace engine
