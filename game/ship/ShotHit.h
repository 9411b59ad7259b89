#pragma once
// What the hit rule gives an enemy for one cannonball: the damage, whether it was critical, and
// the academy's critical value that travels along to the enemy's health bar.

namespace game {

struct ShotHit {
  int damage = 0;
  bool isCritical = false;
  float critValue = 1.0f;
};

}  // namespace game
