/*
 * Reports the ship hull's entry, stay and exit to the shark, from a separate object that follows
 * it. Awake looks for the shark before detaching, because the search upwards needs the old parent.
 * Start then sizes the sphere once from agroRadius.
 */
#include "game/enemies/DetectedSharkCollider.h"

#include "engine/content/FieldVisitor.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/enemies/Shark.h"
#include "game/ship/BaseCharacterCollider.h"

namespace game {
namespace {

// Contacts with objects that lack a BaseCharacterCollider are ignored by all three trigger
// methods.
bool IsHull(engine::Collider& other) {
  return other.gameObject().GetComponent<BaseCharacterCollider>() != nullptr;
}

}  // namespace

void DetectedSharkCollider::Fields(engine::FieldVisitor& v) {
  v.Field("shark", shark);
}

void DetectedSharkCollider::Awake() {
  if (!shark) shark = gameObject().GetComponentInParent<Shark>();
  if (transform().Parent()) transform().SetParent(nullptr, true);
}

void DetectedSharkCollider::Start() {
  if (Shark* owner = shark.Get()) {
    if (auto* sphere = GetComponent<engine::SphereCollider>()) sphere->SetRadius(owner->agroRadius);
  }
}

void DetectedSharkCollider::FixedUpdate() {
  Shark* owner = shark.Get();
  // Once detached, the sphere no longer goes with the shark's hierarchy, so it must remove itself.
  if (!owner || owner->IsDead()) {
    scene().Destroy(gameObject());
    return;
  }
  transform().SetPosition(owner->transform().Position());
}

void DetectedSharkCollider::OnTriggerEnter(engine::Collider& other) {
  if (Shark* owner = shark.Get(); owner && IsHull(other))
    owner->HullEntered(transform().Position());
}

void DetectedSharkCollider::OnTriggerStay(engine::Collider& other) {
  if (Shark* owner = shark.Get(); owner && IsHull(other))
    owner->HullStayed(transform().Position(), other.transform());
}

void DetectedSharkCollider::OnTriggerExit(engine::Collider& other) {
  if (Shark* owner = shark.Get(); owner && IsHull(other)) owner->HullLeft();
}

}  // namespace game
