#pragma once
// Enemies: a harmless ship. It never attacks, keeps to its path even while being shot, and sinks
// when it dies.

#include "game/enemies/Enemies.h"

namespace game {

class Ship : public Enemies {
 public:
  /// The base death, then the sinking.
  void Die() override;
  /// Being shot does not stop its path follower.
  void MovementReactionToShooting() override {}
  /// Nothing of its own to put back.
  void ResetForReuse() { ResetEnemyForReuse(); }
};

}  // namespace game
