#pragma once
// Player ship: health. MINIMAL for now: the values the gunnery, the enemies and the stat applier
// already use (the fighting flag and its quiet-time clock, the health figures, the sinking
// event). The health work (damage with evasion, regeneration, sinking and revival) extends this
// file in place; the names are the ones that work uses.

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace game {

class CharacterHealth : public engine::Component {
 public:
  /// Crew health bonus.
  int addedHealth = 0;
  /// Crew reinforcement bonus, percent of health.
  int addedReinforcement = 0;
  /// The health table value at the ship's health level (the shipyard writes it).
  int maxHealth = 0;
  /// Current health.
  float currentHp = 0.0f;
  /// Milliseconds since the last fighting contact.
  float nonFigthTime = 0.0f;
  /// The ship is fighting (set by the gunnery and by enemies).
  bool isAttak = false;

  /// Raised when the ship sinks.
  static inline engine::Event<> CharacterDie;

  /// The maximum health: round((1 + addedReinforcement / 100) * (maxHealth + addedHealth)),
  /// halves to even.
  int GetCharacterHp() const;

  void Fields(engine::FieldVisitor& v) override;
};

}  // namespace game
