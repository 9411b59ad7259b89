#pragma once
// Steering the player's ship toward a point through the "Movement" joystick, as a player's
// thumb would: straight at it, or along the shore when the island stands in the way.

#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Runtime;
}  // namespace engine

namespace app {

/// Sets the joystick's scripted axes so `ship` heads for `toward` (heights ignored).
void SteerShip(engine::Runtime& runtime, engine::GameObject& ship, engine::Vector3 toward);
/// Lets go of the scripted axes.
void CentreStick();

}  // namespace app
