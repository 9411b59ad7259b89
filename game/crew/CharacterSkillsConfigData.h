#pragma once
// Crew: the records of the skill table: base skills per profession, rarity and level, special
// skill strengths per rarity, level-up prices and the free rum offer's rewards.

#include <vector>

#include "engine/content/FieldVisitor.h"
#include "game/crew/SpecialSkillType.h"

namespace game {

/// One level's base skills.
struct Skills {
  int damage = 0;
  int hp = 0;
  int regeneration = 0;

  void Fields(engine::FieldVisitor& v) {
    v.Field("damage", damage);
    v.Field("hp", hp);
    v.Field("regeneration", regeneration);
  }
};

/// One rarity's levels; the row count is the number of levels.
struct BaseSkills {
  std::vector<Skills> baseSkills;

  void Fields(engine::FieldVisitor& v) { v.Field("baseSkills", baseSkills); }
};

/// One rarity's strength of a special skill (time and cooldown are carried, not read).
struct SkillData {
  int modifier = 0;
  int time = 0;
  int cooldown = 0;

  void Fields(engine::FieldVisitor& v) {
    v.Field("modifier", modifier);
    v.Field("time", time);
    v.Field("cooldown", cooldown);
  }
};

struct SpecialSkill {
  SpecialSkillType specialSkillType = SpecialSkillType::Shield;
  bool isActive = false;
  /// Indexed by rarity.
  std::vector<SkillData> skillData;

  void Fields(engine::FieldVisitor& v) {
    v.Field("specialSkillType", specialSkillType);
    v.Field("isActive", isActive);
    v.Field("skillData", skillData);
  }
};

struct CharacterSkillsConfigData {
  /// Rum price of a level-up, by current level.
  std::vector<int> price;
  /// Rum of one free rum view, by the best five levels' sum.
  std::vector<int> rumReward;
  /// Base-skill tables by profession, each indexed by rarity.
  std::vector<BaseSkills> capitanSkills;
  std::vector<BaseSkills> navigatorSkills;
  std::vector<BaseSkills> cannoneerSkills;
  std::vector<BaseSkills> carpenterSkills;
  std::vector<BaseSkills> quartermasterSkills;
  std::vector<SpecialSkill> specialSkills;

  void Fields(engine::FieldVisitor& v) {
    v.Field("price", price);
    v.Field("rumReward", rumReward);
    v.Field("capitanSkills", capitanSkills);
    v.Field("navigatorSkills", navigatorSkills);
    v.Field("cannoneerSkills", cannoneerSkills);
    v.Field("carpenterSkills", carpenterSkills);
    v.Field("quartermasterSkills", quartermasterSkills);
    v.Field("specialSkills", specialSkills);
  }
};

}  // namespace game
