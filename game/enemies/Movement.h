#pragma once
// Enemies: the path follower on a spawn point. Each physics step it moves the spawn point's
// living enemy (`target`) along its points: a loop, a line walked back and forth, or a circle
// round the second point. Enemies switch it off while they fight (except harmless ships and
// sharks) and on again afterwards.

#include <vector>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "game/enemies/MovementType.h"

namespace engine {
class GameObject;
}

namespace game {

class Movement : public engine::Component {
 public:
  MovementType movementType = MovementType::Loop;
  /// Index of the point being approached.
  int current = 0;
  /// The speed on creation.
  float startSpeed = 0.0f;
  /// The enemy being moved (set by the spawn point at each respawn).
  engine::Ref<engine::GameObject> target;
  /// The follower's position on creation.
  engine::Vector3 startPos;
  /// Units per second along the path (the enemy's moveSpeed).
  float speed = 0.0f;
  /// The path.
  std::vector<engine::Ref<engine::GameObject>> Points;
  /// Walking forward along a Line.
  bool direction = true;
  /// Slows the circle's orbit and spin.
  float divisionRotationSpeed = 2.0f;

  static constexpr float multiplicationSpeedConst = 10.0f;
  static constexpr float multiplicationRotateSpeedConst = 4000.0f;

  /// One step toward Points[current] (Loop and Line), advancing on arrival.
  void MoveToNextPoint(float deltaTime);
  /// Advances `current` along a Line when walking forward (turning back past the last point);
  /// steps it back when walking back (turning forward at 0).
  void CheckDirection();
  /// One step of the circle round Points[1].
  void MoveInCircle(float deltaTime);

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void FixedUpdate() override;

 private:
  engine::GameObject* Point(int index) const;
  void Arrive(engine::GameObject& mover, engine::Vector3 point);
};

}  // namespace game
