/*
 * Walks a target object along a list of points, one physics step at a time. FixedUpdate picks the
 * circle or the point-to-point walk; the latter calls Arrive on reaching a point, and Arrive
 * chooses the next index, through CheckDirection for a line. The progress lives in current and
 * direction, so a follower that is switched off and on again resumes where it stopped.
 */
#include "game/enemies/Movement.h"

#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

namespace game {

void Movement::Fields(engine::FieldVisitor& v) {
  v.Field("movementType", movementType);
  v.Field("current", current);
  v.Field("speed", speed);
  v.Field("Points", Points);
  v.Field("direction", direction);
  v.Field("divisionRotationSpeed", divisionRotationSpeed);
}

void Movement::Awake() {
  startSpeed = speed;
  startPos = transform().Position();
}

engine::GameObject* Movement::Point(int index) const {
  if (index < 0 || index >= static_cast<int>(Points.size())) return nullptr;
  return Points[static_cast<size_t>(index)].Get();
}

// An empty path switches the follower off, while a missing target only skips the step, since one
// may be set later.
void Movement::FixedUpdate() {
  if (Points.empty()) {
    SetEnabled(false);
    return;
  }
  if (!target) return;
  const float dt = runtime().Clock().FixedDeltaTime();
  if (movementType == MovementType::Circle) {
    MoveInCircle(dt);
  } else {
    MoveToNextPoint(dt);
  }
}

void Movement::MoveToNextPoint(float deltaTime) {
  engine::GameObject* mover = target.Get();
  if (!mover) return;
  // An index outside the path restarts at the first point; an empty reference within it leaves the
  // mover waiting.
  if (current < 0 || current >= static_cast<int>(Points.size())) current = 0;
  engine::GameObject* point = Point(current);
  if (!point) return;
  engine::Transform& t = mover->transform();
  const engine::Vector3 goal = point->transform().Position();
  engine::Vector3 heading = goal - t.Position();
  heading.y = 0.0f;  // ships keep their keel level
  // A zero heading has no direction to look in, so the mover keeps its rotation when it is already
  // over the point.
  if (heading.SqrMagnitude() > 0.0f) t.SetRotation(engine::Quaternion::LookRotation(heading));
  t.SetPosition(engine::Vector3::MoveTowards(t.Position(), goal, deltaTime * speed));
  // Within float noise of the point counts as there (parents turn positions through matrices).
  if ((t.Position() - goal).SqrMagnitude() <= 1e-8f) Arrive(*mover, goal);
}

// A single point has no successor, so the mover is pinned to it. In a loop of three points, index
// 2 wraps to 0.
void Movement::Arrive(engine::GameObject& mover, engine::Vector3 point) {
  if (Points.size() < 2) {
    mover.transform().SetPosition(point);
    return;
  }
  if (movementType == MovementType::Loop) {
    current = (current + 1) % static_cast<int>(Points.size());
    return;
  }
  CheckDirection();
}

// With three points, arriving at 2 raises current to 3, which is put back to 2 with direction
// cleared. The next step arrives at 2 again and goes on to 1. Arriving at 1 then gives 0 and turns
// forward at once.
void Movement::CheckDirection() {
  const int last = static_cast<int>(Points.size()) - 1;
  if (direction) {
    ++current;
    if (current > last) {
      // Turn back and stay on the last point for this step.
      direction = false;
      current = last;
    }
    return;
  }
  --current;
  if (current <= 0) {
    current = 0;
    direction = true;
  }
}

void Movement::MoveInCircle(float deltaTime) {
  engine::GameObject* mover = target.Get();
  engine::GameObject* centre = Point(1);
  if (!mover || !centre) return;
  engine::Transform& t = mover->transform();
  // Its own slow spin about the vertical axis, per step.
  const float spin = 10.0f / (divisionRotationSpeed * multiplicationRotateSpeedConst);
  t.SetRotation(engine::Quaternion::AngleAxis(spin, engine::Vector3::Up()) * t.Rotation());
  // The orbit round the second point, about the world's vertical axis.
  const float degrees = deltaTime * (speed / divisionRotationSpeed * multiplicationSpeedConst);
  // With speed 4 and a divisor of 2 this is 20 degrees per second. The divisor must not be zero.
  const engine::Quaternion turn = engine::Quaternion::AngleAxis(degrees, engine::Vector3::Up());
  const engine::Vector3 pivot = centre->transform().Position();
  t.SetPosition(pivot + turn * (t.Position() - pivot));
  t.SetRotation(turn * t.Rotation());
}

}  // namespace game
