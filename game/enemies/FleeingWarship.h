#pragma once
// Enemies: a warship that flees when hit. Each hit while it stands still picks a flight point
// far off along one of the four axes; it sails there (turning away from the island), jumping
// onto the point after timeEndTransformPosition seconds, and waits for the next hit. It fires on
// its timer while it fights.

#include "engine/content/FieldVisitor.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "game/enemies/Enemies.h"

namespace game {

class FleeingWarship : public Enemies {
 public:
  float fleeingSpeed = 10.0f;
  /// The flight point lies fleeingDistance x 15 away.
  float fleeingDistance = 30.0f;
  /// Seconds of flight before it jumps onto the flight point.
  float timeEndTransformPosition = 2.0f;
  float timerTransformPosition = 0.0f;
  bool isMoving = false;
  bool isNeedDirection = true;
  engine::Vector3 finishPosition;
  float timeBetweenShotsMs = 2000.0f;
  float shootTimer = 0.0f;
  engine::TemplateRef projectile;
  engine::Ref<engine::GameObject> projectileSpawn;

  static constexpr float kFlightDistanceFactor = 15.0f;

  /// The flight point for the axis draw k (0: +Z, 1: +X, 2: -Z, 3: -X) from `from`.
  engine::Vector3 FlightPoint(engine::Vector3 from, int k) const;

  void Attak() override;
  void MoveFleeingEnemy() override;
  void Fields(engine::FieldVisitor& v) override;
  void Update() override;
  /// Back to a new warship: at rest, no flight point, timers from zero.
  void ResetForReuse();
};

}  // namespace game
