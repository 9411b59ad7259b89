#pragma once
// Player ship: on each ship model. When the model is created it tells the camera rig how far to
// stay back when idle and when steering, and hands its hull collider to the ship's movement.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Collider;
}

namespace game {

class ShipGrade : public engine::Component {
 public:
  float BaseZoom = 250.0f;
  float MoveZoom = 350.0f;
  /// The model's hull collider.
  engine::Ref<engine::Collider> BaseCollider;

  /// CameraRig.SetupZoom(BaseZoom, MoveZoom).
  void SetUpZoomByShipGrade();
  /// The movement among the parents takes BaseCollider as its hull collider.
  void UpdateShipCollider();

  void Fields(engine::FieldVisitor& v) override;
  /// Reusable as it is: its state is its fields.
  void ResetForReuse() {}
  void Awake() override;
};

}  // namespace game
