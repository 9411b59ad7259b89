/*
 * Finds the player ship's components and writes the crew's effects into their fields. Reset zeroes
 * the special-skill fields, Apply assigns one skill at a time and ApplyAddedStats stores the
 * summed base skills. Apply never clears what it does not set, so a fresh calculation has to begin
 * with Reset. The class holds no state, and each component is tested before it is written.
 */
#include "game/crew/CrewSkillEffects.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "game/core/GameData.h"
#include "game/ship/CharacterHealth.h"
#include "game/ship/CharacterMovement.h"
#include "game/ship/CharacterShooting.h"
#include "game/ship/Farming.h"

namespace game {

// The runtime, GameData and the character object are tested in turn, and the first one missing
// ends the search with an empty CrewShip. The pointers belong to the scene; CrewPopup fetches them
// anew for each drawing of the totals.
CrewShip CrewSkillEffects::PlayerShip() {
  CrewShip ship;
  engine::Runtime* runtime = engine::Runtime::CurrentOrNull();
  GameData* data = runtime ? runtime->GetScene().FindObjectOfType<GameData>() : nullptr;
  engine::GameObject* object = data ? data->character.Get() : nullptr;
  if (!object) return ship;
  ship.shooting = object->GetComponent<CharacterShooting>();
  ship.health = object->GetComponent<CharacterHealth>();
  ship.movement = object->GetComponent<CharacterMovement>();
  ship.farming = object->GetComponent<Farming>();
  return ship;
}

// Every field that Apply can write is zeroed here. A new skill field must be added as well, or its
// bonus would outlast the member who gave it. The base sums are left alone because ApplyAddedStats
// overwrites them.
void CrewSkillEffects::Reset(const CrewShip& ship) {
  if (CharacterShooting* s = ship.shooting) {
    s->addedCritChance = 0.0f;
    s->addedTurnSpeed = 0;
    s->addedGodzillaDamagePercent = 0;
    s->addedHydraDamagePercent = 0;
    s->addedKrakenDamagePercent = 0;
    s->extraCannonChance = 0.0f;
    s->shootCooldown = 0.0f;
  }
  if (CharacterHealth* h = ship.health) {
    h->addedSpecialEvasionChance = 0.0f;
    h->addedReinforcement = 0;
  }
  if (CharacterMovement* m = ship.movement) m->addedSpeed = 0;
  if (Farming* f = ship.farming) {
    f->ergonomics = 0;
    f->cargoMultiplier = 0;
    f->bonusSearchBarrelMultiplier = 0;
    // Comes after ergonomics and cargoMultiplier are cleared, so one recomputation covers both.
    f->UpdateHoldSize();
  }
}

// The result speaks of the skill kind, not of a write: a known kind returns true even when its
// ship part is missing.
bool CrewSkillEffects::Apply(SpecialSkillType type, int m, const CrewShip& ship) {
  CharacterShooting* s = ship.shooting;
  CharacterHealth* h = ship.health;
  Farming* f = ship.farming;
  switch (type) {
    case SpecialSkillType::CritChanceBonus:
      if (s) s->addedCritChance = static_cast<float>(m);
      return true;
    case SpecialSkillType::ManoeuverBonus:
      // Evasion is stored as a fraction, so 15 becomes 0.15. The crit and extra-cannon chances
      // keep the plain number, 15.0.
      if (h) h->addedSpecialEvasionChance = static_cast<float>(m) / 100.0f;
      return true;
    case SpecialSkillType::KrakenDamage:
      if (s) s->addedKrakenDamagePercent = m;
      return true;
    case SpecialSkillType::HydraDamage:
      if (s) s->addedHydraDamagePercent = m;
      return true;
    case SpecialSkillType::GodzillaDamage:
      if (s) s->addedGodzillaDamagePercent = m;
      return true;
    case SpecialSkillType::ExtraCannonBall:
      if (s) s->extraCannonChance = static_cast<float>(m);
      return true;
    case SpecialSkillType::ShootCooldown:
      if (s) s->shootCooldown = static_cast<float>(m);
      return true;
    case SpecialSkillType::SpeedBonus:
      if (ship.movement) ship.movement->addedSpeed = m;
      return true;
    case SpecialSkillType::ShootTurn:
      if (s) s->addedTurnSpeed = m;
      return true;
    // Both cargo skills recompute the hold size right after their write, since changing the field
    // alone would not update it.
    case SpecialSkillType::CargoMultiplier:
      if (f) {
        f->cargoMultiplier = m;
        f->UpdateHoldSize();
      }
      return true;
    case SpecialSkillType::Ergonomics:
      if (f) {
        f->ergonomics = m;
        f->UpdateHoldSize();
      }
      return true;
    case SpecialSkillType::SearchBarrelMultiplier:
      if (f) f->bonusSearchBarrelMultiplier = m;
      return true;
    case SpecialSkillType::Reinforcement:
      if (h) {
        h->addedReinforcement = m;
        h->UpdateHpSlider(false);
      }
      return true;
    // These kinds write nothing to the ship but still count as known.
    case SpecialSkillType::HomingMissile:
    case SpecialSkillType::Entrepreneur:
    case SpecialSkillType::StartGoldBonus:
    case SpecialSkillType::ProjectileSpeedBonus:
      return true;
    default:
      return false;
  }
}

// Plain assignment means the caller must pass complete sums: passing a damage of 5 twice leaves 5,
// not 10. The bar is refreshed once both health fields are set.
void CrewSkillEffects::ApplyAddedStats(const CrewShip& ship, int damage, int health, int repair) {
  if (ship.shooting) ship.shooting->addedDamage = damage;
  if (CharacterHealth* h = ship.health) {
    h->addedHealth = health;
    h->addedRepair = repair;
    h->UpdateHpSlider(false);
  }
}

}  // namespace game
