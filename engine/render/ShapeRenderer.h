#pragma once
// A simple lit solid drawn by the desktop app. Ships, islands and enemies are built from several
// of these on child objects. The unit shape (ShapeKind.h) is scaled by `size`, turned by the
// local rotation and moved by the local offset, all inside the object's transform.

#include "engine/math/Bounds.h"
#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShapeKind.h"

namespace engine {

class ShapeRenderer : public Renderer {
 public:
  /// Which unit solid (Box by default).
  ShapeKind Kind() const { return kind_; }
  /// Changes the solid.
  void SetKind(ShapeKind kind) { kind_ = kind; }
  /// Offset of the shape's centre in the object's local space.
  Vector3 Offset() const { return offset_; }
  /// Moves the shape inside the object.
  void SetOffset(Vector3 offset) { offset_ = offset; }
  /// Rotation of the shape inside the object (content gives Euler degrees).
  Quaternion LocalRotation() const { return rotation_; }
  /// Turns the shape inside the object.
  void SetLocalRotation(Quaternion rotation) { rotation_ = rotation; }
  /// Full size along the shape's own axes (default 1, 1, 1).
  Vector3 Size() const { return size_; }
  /// Changes the full size.
  void SetSize(Vector3 size) { size_ = size; }

  /// Unit shape to world: the object's transform, then offset, rotation and size.
  Matrix4x4 ShapeToWorldMatrix() const;
  /// World box around the shape (around its box, so a little loose for round shapes).
  Bounds WorldBounds() const;

  void Fields(FieldVisitor& v) override;

 private:
  ShapeKind kind_ = ShapeKind::Box;
  Vector3 offset_;
  Quaternion rotation_;
  Vector3 size_ = Vector3::One();
};

}  // namespace engine
