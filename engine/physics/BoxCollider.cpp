/*
 * Stores a box's local size and derives its world shape from the transform on every call.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/content/FieldVisitor.h"
#include "engine/scene/Transform.h"

namespace engine {

void BoxCollider::SetSize(const Vector3& size) {
  size_ = size;
  ShapeChanged();
}

WorldShape BoxCollider::ComputeWorldShape() const {
  const Transform& t = transform();
  // Size (2, 1, 1) at scale (3, 1, 1) gives half extents (3, 0.5, 0.5).
  const Vector3 half = Vector3::Scale(size_, t.LossyScale()) * 0.5f;
  return WorldShape::Box(t.TransformPoint(Center()), t.Rotation(), half);
}

void BoxCollider::Fields(FieldVisitor& v) {
  Collider::Fields(v);
  v.Field("size", size_);
}

}  // namespace engine
