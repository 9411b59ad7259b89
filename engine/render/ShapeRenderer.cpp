/*
 * Places a unit solid in the world, derives its bounding box from that same matrix, and serialises
 * the shape's fields after the base ones.
 */
#include "engine/render/ShapeRenderer.h"

#include <cmath>

#include "engine/content/FieldVisitor.h"
#include "engine/scene/GameObject.h"

namespace engine {

Matrix4x4 ShapeRenderer::ShapeToWorldMatrix() const {
  return gameObject().transform().LocalToWorldMatrix() * Matrix4x4::TRS(offset_, rotation_, size_);
}

Bounds ShapeRenderer::WorldBounds() const {
  // The world box of a transformed unit cube: centre moves, half-sizes add up per axis.
  const Matrix4x4 m = ShapeToWorldMatrix();
  const Vector3 center = m.MultiplyPoint3x4(Vector3::Zero());
  Vector3 extents;
  // Absolute values keep turned axes from cancelling out: size (2, 1, 1) turned 45 degrees about
  // Y, with an identity object transform, gives extents.x = 0.5 * (1.414 + 0.707), about 1.06.
  for (int axis = 0; axis < 3; ++axis) {
    extents.x += 0.5f * std::fabs(m(0, axis));
    extents.y += 0.5f * std::fabs(m(1, axis));
    extents.z += 0.5f * std::fabs(m(2, axis));
  }
  return {center, extents};
}

void ShapeRenderer::Fields(FieldVisitor& v) {
  Renderer::Fields(v);
  v.Field("kind", kind_);
  v.Field("offset", offset_);
  v.Field("rotation", rotation_);
  v.Field("size", size_);
}

}  // namespace engine
