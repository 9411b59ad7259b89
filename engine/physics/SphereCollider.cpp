/*
 * Turns the local centre and radius into a world sphere, and passes each radius change on through
 * ShapeChanged.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/content/FieldVisitor.h"
#include "engine/scene/Transform.h"

namespace engine {

void SphereCollider::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

WorldShape SphereCollider::ComputeWorldShape() const {
  const Transform& t = transform();
  const Vector3 s = t.LossyScale();
  // Mirrored axes count by size: scale (1, -3, 2) gives 3, so radius 0.5 becomes 1.5.
  const float scale = std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
  return WorldShape::Sphere(t.TransformPoint(Center()), std::max(0.0f, radius_) * scale);
}

void SphereCollider::Fields(FieldVisitor& v) {
  Collider::Fields(v);
  v.Field("radius", radius_);
}

}  // namespace engine
