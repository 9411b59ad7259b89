/*
 * A hit reaches MoveFleeingEnemy(), which fixes a flight point and sets isMoving; Update() then
 * carries the ship there frame by frame. isNeedDirection is the link between them: it is cleared
 * when a point is drawn and set again on arrival, so hits taken on the way do not change the
 * course.
 */
#include "game/enemies/FleeingWarship.h"

#include "engine/core/Random.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "game/enemies/StepTimer.h"

namespace game {

void FleeingWarship::Fields(engine::FieldVisitor& v) {
  Enemies::Fields(v);
  v.Field("fleeingSpeed", fleeingSpeed);
  v.Field("fleeingDistance", fleeingDistance);
  v.Field("timeEndTransformPosition", timeEndTransformPosition);
  v.Field("isNeedDirection", isNeedDirection);
  v.Field("timeBetweenShotsMs", timeBetweenShotsMs);
  v.Field("projectile", projectile);
  v.Field("projectileSpawn", projectileSpawn);
}

void FleeingWarship::ResetForReuse() {
  ResetEnemyForReuse();
  timerTransformPosition = 0.0f;
  isMoving = false;
  finishPosition = {};
  shootTimer = 0.0f;
}

void FleeingWarship::Attak() {
  FireOnTimer(shootTimer, StepTime(), timeBetweenShotsMs, projectile, projectileSpawn.Get(),
              damage);
}

// With fleeingDistance at 30 the reach is 450, so k = 1 from (10, 0, 20) gives (460, 0, 20).
// Height is kept, and the default case takes 3 along with any other value.
engine::Vector3 FleeingWarship::FlightPoint(engine::Vector3 from, int k) const {
  const float reach = fleeingDistance * kFlightDistanceFactor;
  switch (k) {
    case 0:
      return from + engine::Vector3{0.0f, 0.0f, reach};
    case 1:
      return from + engine::Vector3{reach, 0.0f, 0.0f};
    case 2:
      return from + engine::Vector3{0.0f, 0.0f, -reach};
    default:
      return from + engine::Vector3{-reach, 0.0f, 0.0f};
  }
}

void FleeingWarship::MoveFleeingEnemy() {
  if (isNeedDirection) {
    finishPosition = FlightPoint(transform().Position(), runtime().Rng().Range(0, 4));
    isNeedDirection = false;
  }
  isMoving = true;
}

void FleeingWarship::Update() {
  if (!isMoving || IsDead()) return;
  const float dt = runtime().Clock().DeltaTime();
  engine::Transform& t = transform();
  timerTransformPosition += dt;
  // Away from the island's centre, turned a quarter so it shows its side while it goes.
  const engine::Vector3 away = t.Position() * 2.0f;
  engine::Vector3 flat{away.x, 0.0f, away.z};
  if (flat.SqrMagnitude() > 0.0f) {
    const engine::Quaternion wanted = engine::Quaternion::AngleAxis(90.0f, engine::Vector3::Up()) *
                                      engine::Quaternion::LookRotation(flat);
    // Whole-number division: 4000 gives a rate of 4, while 999 gives 0 and leaves the heading as
    // it is.
    const int k = turnSpeed / 1000;
    t.SetRotation(engine::Quaternion::Lerp(t.Rotation(), wanted, dt * static_cast<float>(k)));
  }
  // Each step covers a share of what is left, so the ship slows as it nears the point. At speed 10
  // and a 0.02 s frame that is 2%, or 9 of the first 450 units. The clamp stops a long frame from
  // overshooting.
  t.SetPosition(engine::Vector3::Lerp(t.Position(), finishPosition,
                                      engine::Mathf::Clamp01(dt * fleeingSpeed / 10.0f)));
  // The easing alone would leave a gap, about 61 of 450 units after 2 s at speed 10. The jump
  // closes it, so the equality test below can end the flight.
  if (StepTimer::Reached(timerTransformPosition, timeEndTransformPosition)) {
    t.SetPosition(finishPosition);
    timerTransformPosition = 0.0f;
  }
  if (t.Position() == finishPosition) {
    isMoving = false;
    isNeedDirection = true;
  }
}

}  // namespace game
