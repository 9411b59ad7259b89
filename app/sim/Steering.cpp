/*
 * Works out one heading per call and writes it to the joystick, x to the first axis and z to the
 * second. It keeps no state, so a caller steers by calling SteerShip before every frame and
 * CentreStick at the end.
 */
#include "app/sim/Steering.h"

#include "engine/input/Joystick.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "game/enemies/Enemies.h"
#include "game/ship/CharacterMovement.h"
#include "game/ship/MovementJoystick.h"

namespace app {

void SteerShip(engine::Runtime& runtime, engine::GameObject& ship, engine::Vector3 toward) {
  engine::Joystick* stick = engine::Joystick::Find(game::MovementJoystick::kName);
  if (!stick) return;
  const engine::Vector3 position = ship.transform().Position();
  const engine::Vector3 at{position.x, 0.0f, position.z};
  engine::Vector3 heading = (engine::Vector3{toward.x, 0.0f, toward.z} - at).Normalized();
  // The ship will not sail into the island; go round it along the shore instead.
  auto* movement = ship.GetComponent<game::CharacterMovement>();
  engine::RaycastHit hit;
  const float probe = (movement ? movement->distance : 6.0f) + 2.0f;
  const int obstacles = movement ? movement->layerMask : 1 << game::Enemies::kBarrierLayer;
  if (runtime.Service<engine::PhysicsWorld>().Raycast(position, heading, probe, hit, obstacles)) {
    // The shore direction is at right angles to the line from the world's origin, taken as the
    // island's middle. At (10, 0, 0) it is (0, 0, 1); a heading of (-0.6, 0, -0.8) gives a dot
    // product of -0.8, so it flips to (0, 0, -1).
    engine::Vector3 around = engine::Vector3{-at.z, 0.0f, at.x}.Normalized();
    if (engine::Vector3::Dot(around, heading) < 0.0f) around = around * -1.0f;
    // Lean a little outward so the probe clears the shore.
    heading = (around + at.Normalized() * 0.3f).Normalized();
  }
  stick->SetAxes(heading.x, heading.z);
}

void CentreStick() {
  if (engine::Joystick* stick = engine::Joystick::Find(game::MovementJoystick::kName))
    stick->SetAxes(0.0f, 0.0f);
}

}  // namespace app
