#pragma once
// Enemies: a boss warship. It fights like a warship; what makes it a boss is its spawn point
// (isBoss: the off-screen marker, the mission camera's target) and its tuning.

#include "game/enemies/Warship.h"

namespace game {

class Boss : public Warship {
 public:
  /// Nothing of its own to put back.
  void ResetForReuse() { Warship::ResetForReuse(); }
};

}  // namespace game
