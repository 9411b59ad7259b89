#pragma once
// A box volume: centre offset and full size in the object's local space, turned with the object's
// world rotation; the world size is the size times the object's lossy scale.

#include "engine/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
 public:
  /// Local full size along the object's right, up and forward axes ((1, 1, 1) by default).
  const Vector3& Size() const { return size_; }
  /// Takes effect at the next physics step; queries see it at once.
  void SetSize(const Vector3& size);

  /// The oriented box in world space from the current transform.
  WorldShape ComputeWorldShape() const override;
  /// "center", "isTrigger" and "size".
  void Fields(FieldVisitor& v) override;

 private:
  Vector3 size_ = Vector3::One();
};

}  // namespace engine
