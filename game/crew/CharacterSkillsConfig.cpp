/*
 * Answers lookups in the crew skill tables held by the config's data. Skill rows are found by
 * profession, then rarity, then level, with the bounds checks gathered in Row. Prices and rum
 * rewards are plain lists indexed by level and go through Clamped instead. The two differ on
 * purpose in their results: a skill outside the table is a null pointer, whereas a level past the
 * end of a list takes its last entry.
 */
#include "game/crew/CharacterSkillsConfig.h"

#include <algorithm>

#include "game/publisher/Vorlane.h"

namespace game {
namespace {

// Returns a pointer into the table, not a copy, so it is valid only as long as that table is
// unchanged. Callers must handle null for a rarity or level out of range.
const Skills* Row(const std::vector<BaseSkills>& table, int rare, int level) {
  if (rare < 0 || level < 0 || rare >= static_cast<int>(table.size())) return nullptr;
  const std::vector<Skills>& levels = table[static_cast<size_t>(rare)].baseSkills;
  if (level >= static_cast<int>(levels.size())) return nullptr;
  return &levels[static_cast<size_t>(level)];
}

// For a list of 100, 200, 300, index 5 gives 300 and index -1 gives 100. An empty list gives 0.
int Clamped(const std::vector<int>& list, int index) {
  if (list.empty()) return 0;
  const int last = static_cast<int>(list.size()) - 1;
  return list[static_cast<size_t>(std::clamp(index, 0, last))];
}

}  // namespace

// These numbers tie a profession to its table, so they must stay in step with the values callers
// pass in.
const std::vector<BaseSkills>* CharacterSkillsConfig::Table(int profession) const {
  const CharacterSkillsConfigData& data = Data();
  switch (profession) {
    case 0:
      return &data.capitanSkills;
    case 1:
      return &data.navigatorSkills;
    case 2:
      return &data.cannoneerSkills;
    case 3:
      return &data.carpenterSkills;
    case 4:
      return &data.quartermasterSkills;
    default:
      return nullptr;
  }
}

const Skills* CharacterSkillsConfig::GetCapitanSkill(int rare, int level) const {
  return Row(Data().capitanSkills, rare, level);
}
const Skills* CharacterSkillsConfig::GetNavigatorSkills(int rare, int level) const {
  return Row(Data().navigatorSkills, rare, level);
}
const Skills* CharacterSkillsConfig::GetCannoneerSkills(int rare, int level) const {
  return Row(Data().cannoneerSkills, rare, level);
}
const Skills* CharacterSkillsConfig::GetCarpenterSkills(int rare, int level) const {
  return Row(Data().carpenterSkills, rare, level);
}
const Skills* CharacterSkillsConfig::GetQuartermasterSkills(int rare, int level) const {
  return Row(Data().quartermasterSkills, rare, level);
}

const Skills* CharacterSkillsConfig::GetSkills(int profession, int rare, int level) const {
  const std::vector<BaseSkills>* table = Table(profession);
  return table ? Row(*table, rare, level) : nullptr;
}

bool CharacterSkillsConfig::IsSkillLastLevel(int profession, int rare, int level) const {
  const std::vector<BaseSkills>* table = Table(profession);
  // An unknown profession or rarity answers false. With 10 rows, level 9 is the last because 10 <=
  // 10, while level 8 is not.
  if (!table || rare < 0 || rare >= static_cast<int>(table->size())) return false;
  // At or past the last row counts as the last level: a table shortened by a remote override must
  // not let a member be levelled into rows that do not exist (and lose its bonuses for rum).
  return static_cast<int>((*table)[static_cast<size_t>(rare)].baseSkills.size()) <= level + 1;
}

int CharacterSkillsConfig::GetPrice(int level) const {
  return Clamped(Data().price, level);
}

int CharacterSkillsConfig::GetRumReward(int level) const {
  return Clamped(Data().rumReward, level);
}

const SkillData* CharacterSkillsConfig::GetSpecialSkillModifier(SpecialSkillType type,
                                                                int rare) const {
  for (const SpecialSkill& skill : Data().specialSkills) {
    if (skill.specialSkillType != type) continue;
    // The first row of the type decides: a rarity outside its list ends the search with null, and
    // later rows of the same type are not tried.
    if (rare < 0 || rare >= static_cast<int>(skill.skillData.size())) return nullptr;
    return &skill.skillData[static_cast<size_t>(rare)];
  }
  return nullptr;
}

std::string CharacterSkillsConfig::RemoteText() const {
  return Vorlane::gameConfig().characterSkillsConfigData;
}

}  // namespace game
