#pragma once
// Player ship: the camera focus. The cameras follow this object; it slides toward the ship out
// of combat (slowly, rate CharactgerDump) and toward the midpoint of ship and target in combat
// (quickly, rate BattleDump), the rate itself easing between the two. It also switches the fight
// cameras: CameraBetweenMove while steering, CameraBetween otherwise, neither without a target.

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "game/ship/MovementJoystick.h"

namespace engine {
class GameObject;
}

namespace game {

class CharacterShooting;

class LookTargetControl : public engine::Component {
 public:
  /// The ship.
  engine::Ref<engine::GameObject> CharacterPos;
  /// The fight cameras for idle and steering.
  engine::Ref<engine::GameObject> CameraBetween;
  engine::Ref<engine::GameObject> CameraBetweenMove;
  /// The ship's gunnery (taken from the ship on creation when not set).
  engine::Ref<CharacterShooting> shooting;
  float CharactgerDump = 0.1f;
  float BattleDump = 1.0f;
  float LerpDumpSpeed = 1.0f;
  /// The point being approached.
  engine::Vector3 TmpPos;
  /// The current follow rate.
  float CurDump = 0.0f;
  /// The farthest the focus may trail the point it approaches, in world units. Out of combat the
  /// slow rate alone would leave a ship at full speed off screen within two seconds; this bound
  /// keeps it in view while the slow drift still smooths small moves.
  float maxLag = 5.0f;

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  /// After the ship and the gunnery have moved this frame, before the cameras place themselves.
  void LateUpdate() override;

 private:
  MovementJoystick joystick_;
};

}  // namespace game
