#pragma once
// Base of the volumes the physics world knows: a shape that follows its object's world transform,
// on the object's layer, either a trigger or solid. There are no rigid bodies: nothing is pushed.
// A pair raises trigger calls when at least one of its two colliders is a trigger; two solid
// colliders raise nothing but both are seen by ray and overlap queries. The pair rules on
// disabling, deactivation and destruction are in PhysicsWorld.h.

#include <cstdint>

#include "engine/math/Bounds.h"
#include "engine/math/Vector3.h"
#include "engine/physics/WorldShape.h"
#include "engine/scene/Component.h"

namespace engine {

class PhysicsWorld;

class Collider : public Component {
 public:
  Collider() = default;
  ~Collider() override;

  /// Trigger volumes raise enter, stay and exit calls; solid ones only do so against triggers.
  bool IsTrigger() const { return isTrigger_; }
  /// Takes effect at the next physics step (a pair that stops qualifying ends with exits);
  /// queries see it at once.
  void SetTrigger(bool trigger);
  /// Offset of the shape's centre in the object's local space (scaled and turned with it).
  const Vector3& Center() const { return center_; }
  /// Takes effect at the next physics step; queries see it at once.
  void SetCenter(const Vector3& center);
  /// Physics layer (0 to 31): the owner object's layer.
  int Layer() const;
  /// Layers this collider forms pairs with, as a mask (every layer by default). A pair needs
  /// each side's layer in the other's mask, on top of the world's layer rules: a sensor that
  /// only cares about one kind of volume leaves the rest of a crowded sea alone. Queries ignore
  /// it. Takes effect at the next physics step.
  int PairLayers() const { return pairLayers_; }
  void SetPairLayers(int mask);

  /// The volume in world space from the object's current transform.
  virtual WorldShape ComputeWorldShape() const = 0;
  /// World axis-aligned bounds from the object's current transform.
  Bounds WorldBounds() const { return ComputeWorldShape().GetBounds(); }
  /// True while the physics world knows the collider (from OnEnable to OnDisable).
  bool IsRegistered() const { return world_ != nullptr; }

  /// "center", "isTrigger" and "pairLayers"; shapes add their size fields.
  void Fields(FieldVisitor& v) override;
  /// Registers with the physics world; the first overlap shows at the next physics step.
  void OnEnable() final;
  /// Unregisters: every pair of this collider ends now and the other sides get their exits.
  void OnDisable() final;
  /// A collider never hears trigger calls itself (the world skips objects that hold nothing
  /// else); its object's other components do.
  void OnTriggerEnter(Collider&) final {}
  void OnTriggerStay(Collider&) final {}
  void OnTriggerExit(Collider&) final {}

 protected:
  /// Shapes call this whenever a size field changes so the world recomputes the volume.
  void ShapeChanged();

 private:
  friend class PhysicsWorld;

  Vector3 center_;
  bool isTrigger_ = false;
  int pairLayers_ = ~0;
  PhysicsWorld* world_ = nullptr;
  uint32_t slot_ = 0;
};

}  // namespace engine
