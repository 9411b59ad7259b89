/*
 * Looks up a skill's display data by type and builds its localisation keys from the enum name.
 */
#include "game/crew/SpecialSkillsConfig.h"

#include <cctype>

namespace game {
namespace {

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

std::string SpecialSkillData::name() const {
  return SpecialSkillsConfig::NameKey(specialSkillType);
}

const SpecialSkillData* SpecialSkillsConfig::GetSpecialSkill(SpecialSkillType type) const {
  // The result points into the vector, so it is valid only until the vector is changed.
  for (const SpecialSkillData& data : specialSkillData)
    if (data.specialSkillType == type) return &data;
  return nullptr;
}

std::string SpecialSkillsConfig::NameKey(SpecialSkillType type) {
  // Words are not separated: CritChanceBonus becomes "ship_passive_abilities_critchancebonus".
  return "ship_passive_abilities_" + Lower(engine::EnumToName(type));
}

std::string SpecialSkillsConfig::DescriptionKey(SpecialSkillType type) {
  return NameKey(type) + "_description";
}

}  // namespace game
