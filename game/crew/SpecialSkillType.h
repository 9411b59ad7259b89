/*
 * Defines the special skills as fixed numbers and gives each number a text name through
 * engine::EnumTraits. The two lists describe the same set and have to change together.
 * SpecialSkillsConfig builds localisation keys from the text names, so these reach beyond the
 * code.
 */
#pragma once
// The special skills a character can bring; their strength depends on the member's rarity.

#include "engine/core/EnumNames.h"

namespace game {

// The values are written out and run from 0 to 22 without a gap. Add a new skill with the next
// free number, 23, and give it a row in kNames; renumbering an existing one would put it out of
// step with its row there.
enum class SpecialSkillType {
  Shield = 0,
  Rage = 1,
  Hurry = 2,
  CritChanceBonus = 3,
  ManoeuverBonus = 4,
  KrakenDamage = 5,
  HydraDamage = 6,
  GodzillaDamage = 7,
  ExtraCannonBall = 8,
  HomingMissile = 9,
  ShootCooldown = 10,
  SpeedBonus = 11,
  ShootTurn = 12,
  EnhanceHurry = 13,
  Trade = 14,
  CargoMultiplier = 15,
  SearchBarrelMultiplier = 16,
  Entrepreneur = 17,
  EnhanceShield = 18,
  Reinforcement = 19,
  StartGoldBonus = 20,
  Ergonomics = 21,
  ProjectileSpeedBonus = 22,
};

}  // namespace game

template <>
struct engine::EnumTraits<game::SpecialSkillType> {
  // Each row repeats an enumerator's number and spelling. The spelling feeds the text keys: {1,
  // "Rage"} leads to "ship_passive_abilities_rage", so changing it here also changes which
  // localised text is looked up.
  static constexpr EnumName kNames[] = {{0, "Shield"},
                                        {1, "Rage"},
                                        {2, "Hurry"},
                                        {3, "CritChanceBonus"},
                                        {4, "ManoeuverBonus"},
                                        {5, "KrakenDamage"},
                                        {6, "HydraDamage"},
                                        {7, "GodzillaDamage"},
                                        {8, "ExtraCannonBall"},
                                        {9, "HomingMissile"},
                                        {10, "ShootCooldown"},
                                        {11, "SpeedBonus"},
                                        {12, "ShootTurn"},
                                        {13, "EnhanceHurry"},
                                        {14, "Trade"},
                                        {15, "CargoMultiplier"},
                                        {16, "SearchBarrelMultiplier"},
                                        {17, "Entrepreneur"},
                                        {18, "EnhanceShield"},
                                        {19, "Reinforcement"},
                                        {20, "StartGoldBonus"},
                                        {21, "Ergonomics"},
                                        {22, "ProjectileSpeedBonus"}};
};
