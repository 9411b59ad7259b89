/*
 * Starts the sinking on death; a ship already dead returns early.
 */
#include "game/enemies/Ship.h"

namespace game {

void Ship::Die() {
  if (IsDead()) return;
  Enemies::Die();
  PlaySinking();
}

}  // namespace game
