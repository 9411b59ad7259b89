/*
 * Passes a ship model's own settings on to longer-lived parts: its two zoom distances to the
 * camera rig and its hull collider to the ship's movement. Both happen on Awake, and each is
 * skipped when its receiver is not found.
 */
#include "game/ship/ShipGrade.h"

#include "engine/content/FieldVisitor.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "game/ship/CameraRig.h"
#include "game/ship/CharacterMovement.h"

namespace game {

void ShipGrade::Fields(engine::FieldVisitor& v) {
  v.Field("BaseZoom", BaseZoom);
  v.Field("MoveZoom", MoveZoom);
  v.Field("BaseCollider", BaseCollider);
}

void ShipGrade::Awake() {
  SetUpZoomByShipGrade();
  UpdateShipCollider();
}

void ShipGrade::SetUpZoomByShipGrade() {
  if (CameraRig* rig = CameraRig::Instance()) rig->SetupZoom(BaseZoom, MoveZoom);
}

void ShipGrade::UpdateShipCollider() {
  CharacterMovement* movement = gameObject().GetComponentInParent<CharacterMovement>();
  if (!movement) return;
  engine::Collider* hull = BaseCollider.Get();
  movement->baseCollider = hull;
  // Without a collider both fields become null, so neither keeps pointing at an earlier model's
  // hull.
  movement->baseColliderObject = hull ? &hull->gameObject() : nullptr;
}

}  // namespace game
