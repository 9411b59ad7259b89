#pragma once
// A sphere volume: centre offset and radius in the object's local space. The world radius is the
// radius times the largest absolute component of the object's lossy scale, so it stays a sphere.

#include "engine/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
 public:
  /// Local radius (0.5 by default); negative values act as 0.
  float Radius() const { return radius_; }
  /// Takes effect at the next physics step; queries see it at once.
  void SetRadius(float radius);

  /// The sphere in world space from the current transform.
  WorldShape ComputeWorldShape() const override;
  /// "center", "isTrigger" and "radius".
  void Fields(FieldVisitor& v) override;

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
