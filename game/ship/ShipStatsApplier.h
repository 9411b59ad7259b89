#pragma once
// Player ship: writes the values of the stored stat levels into the ship's parts when the scene
// starts, and builds the model of the current ship level.
// SEAM: this is the shipyard's applying step, standing in until the shipyard (BuildingShipyard)
// exists. The shipyard then runs the same steps at its start, after every upgrade and from
// CheckShipLevel, and this component leaves the ship template (or calls into the shipyard).

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/ship/MovementJoystick.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace game {

class ShipProgressConfig;

class ShipStatsApplier : public engine::Component {
 public:
  /// Name of the ship-progress table (assets/tables/<name>.json).
  std::string shipProgressConfig = "ship_progress_config";
  /// The animator of the model built last.
  engine::Ref<engine::Animator> anim;

  /// Waits for the publisher kit (the tables may be overridden remotely), then Apply().
  engine::Routine ApplyWhenReady();
  /// Damage, speed, hold and health from the stored levels plus the stored bonuses, the model
  /// of the ship level, and the active gun ports.
  void Apply();
  /// Replaces the ship's model by the one of ship level - 1 (clamped), scaled by its row.
  void UpdateVisual(const ShipProgressConfig& config, int shipLevel);
  /// Activates the first `guns` gun ports; none when `guns` is not in 1..number of ports.
  void AddGunsToShip(int guns);

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;
  /// The model's "Moved" flag follows the joystick.
  void FixedUpdate() override;

 private:
  MovementJoystick joystick_;
};

}  // namespace game
