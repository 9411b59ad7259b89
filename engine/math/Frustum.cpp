#include "engine/math/Frustum.h"

#include <cmath>

namespace engine {

namespace {

// A clip-space inequality such as -w <= x becomes row3 + row0 >= 0 in world space.
Plane PlaneFromRow(Vector4 r) {
  const Vector3 n{r.x, r.y, r.z};
  const float length = n.Magnitude();
  Plane p;
  if (length > 0.0f) {
    p.normal = n / length;
    p.distance = r.w / length;
  }
  return p;
}

}  // namespace

std::array<Plane, 6> CalculateFrustumPlanes(const Matrix4x4& viewProjection) {
  const Vector4 r0 = viewProjection.GetRow(0);
  const Vector4 r1 = viewProjection.GetRow(1);
  const Vector4 r2 = viewProjection.GetRow(2);
  const Vector4 r3 = viewProjection.GetRow(3);
  return {PlaneFromRow(r3 + r0), PlaneFromRow(r3 - r0), PlaneFromRow(r3 + r1),
          PlaneFromRow(r3 - r1), PlaneFromRow(r3 + r2), PlaneFromRow(r3 - r2)};
}

bool TestPlanesAABB(std::span<const Plane> planes, const Bounds& bounds) {
  for (const Plane& plane : planes) {
    // The box corner furthest along the normal decides: if even it is behind, all are.
    const float reach = bounds.extents.x * std::fabs(plane.normal.x) +
                        bounds.extents.y * std::fabs(plane.normal.y) +
                        bounds.extents.z * std::fabs(plane.normal.z);
    if (plane.GetDistanceToPoint(bounds.center) + reach < 0.0f) return false;
  }
  return true;
}

}  // namespace engine
