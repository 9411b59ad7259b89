#pragma once
// Enemies: an enemy cannonball that follows the ship: after every frame's move its aim point
// becomes the ship's current X and Z, so it chases a moving ship with one frame's delay.

#include "game/enemies/ProjectileEnemy.h"

namespace game {

class ProjectileEnemyStraight : public ProjectileEnemy {
 public:
  /// No state of its own beyond the plain shot's.
  void ResetForReuse() { ProjectileEnemy::ResetForReuse(); }

 protected:
  void AfterMove() override { AimAtShip(); }
};

}  // namespace game
