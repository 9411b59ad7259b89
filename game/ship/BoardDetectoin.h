#pragma once
// Player ship: a box trigger along the ship's side. While the player steers, an enemy inside the
// box is fired at (broadside fire), if the line of fire is clear.

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "game/ship/MovementJoystick.h"

namespace game {

class CharacterShooting;

class BoardDetectoin : public engine::Component {
 public:
  /// The ship's gunnery; found among the parents on creation when not set.
  engine::Ref<CharacterShooting> character;

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void OnTriggerStay(engine::Collider& other) override;

 private:
  MovementJoystick joystick_;
};

}  // namespace game
