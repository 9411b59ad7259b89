#pragma once
// Crew: what the crew writes into the player ship. Special skills assign their value (a later
// member with the same skill decides), base skills are summed by the caller.

#include "game/crew/SpecialSkillType.h"

namespace game {

class CharacterHealth;
class CharacterMovement;
class CharacterShooting;
class Farming;

/// The ship parts the crew writes; any may be missing.
struct CrewShip {
  CharacterShooting* shooting = nullptr;
  CharacterHealth* health = nullptr;
  CharacterMovement* movement = nullptr;
  Farming* farming = nullptr;
};

class CrewSkillEffects {
 public:
  CrewSkillEffects() = delete;

  /// The player ship of the current scene (GameData.character); all parts missing without one.
  static CrewShip PlayerShip();
  /// Sets every special-skill value to 0 and recomputes the hold size.
  static void Reset(const CrewShip& ship);
  /// Assigns the effect of `type` with modifier `m`. True when the skill kind is one whose cell
  /// shows a text (the effective kinds and the four zero-value kinds).
  static bool Apply(SpecialSkillType type, int m, const CrewShip& ship);
  /// Stores the summed base skills and refreshes the health bar.
  static void ApplyAddedStats(const CrewShip& ship, int damage, int health, int repair);
};

}  // namespace game
