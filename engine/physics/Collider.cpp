/*
 * Hands changes of a collider's settings to the physics world it is registered with. While
 * unregistered, setters only store the value, and OnEnable's Register reads them all at once.
 * Nothing here assigns world_, which the world sets and clears itself.
 */
#include "engine/physics/Collider.h"

#include "engine/content/FieldVisitor.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

namespace engine {

Collider::~Collider() {
  // Normally OnDisable has unregistered already; this only guards against a dangling slot.
  if (world_) world_->Forget(*this);
}

void Collider::SetCenter(const Vector3& center) {
  center_ = center;
  ShapeChanged();
}

void Collider::SetTrigger(bool trigger) {
  isTrigger_ = trigger;
  if (world_) world_->Refresh(*this);
}

void Collider::ShapeChanged() {
  if (world_) world_->Refresh(*this);
}

void Collider::SetPairLayers(int mask) {
  pairLayers_ = mask;
  if (world_) world_->Refresh(*this);
}

int Collider::Layer() const {
  return gameObject().Layer();
}

void Collider::Fields(FieldVisitor& v) {
  v.Field("center", center_);
  v.Field("isTrigger", isTrigger_);
  v.Field("pairLayers", pairLayers_);
  // Reading writes the members directly, past the setters, so a registered collider must announce
  // the new values here.
  if (v.IsReading() && world_) world_->Refresh(*this);
}

void Collider::OnEnable() {
  runtime().Service<PhysicsWorld>().Register(*this);
}

void Collider::OnDisable() {
  if (world_) world_->Unregister(*this);
}

}  // namespace engine
