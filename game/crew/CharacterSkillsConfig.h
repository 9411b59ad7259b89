#pragma once
// Crew: the skill table (remote-capable, "characterSkillsConfigData"). Lookups outside a list
// give none; prices and rum rewards past the end use the last entry.

#include <string>
#include <string_view>
#include <vector>

#include "game/core/JsonConvertableConfig.h"
#include "game/crew/CharacterSkillsConfigData.h"
#include "game/crew/ProfessionType.h"

namespace game {

class CharacterSkillsConfig : public JsonConvertableConfig<CharacterSkillsConfigData> {
 public:
  static constexpr std::string_view kDefaultName = "character_skills_config";

  /// The row at (rare, level) of each profession's table, or nullptr outside the table.
  const Skills* GetCapitanSkill(int rare, int level) const;
  const Skills* GetNavigatorSkills(int rare, int level) const;
  const Skills* GetCannoneerSkills(int rare, int level) const;
  const Skills* GetCarpenterSkills(int rare, int level) const;
  const Skills* GetQuartermasterSkills(int rare, int level) const;
  /// The row of `profession` (nullptr for a profession outside 0 to 4).
  const Skills* GetSkills(int profession, int rare, int level) const;
  /// True when the table of `profession` at `rare` has level + 1 rows (or fewer); false for a
  /// profession or rarity outside the table.
  bool IsSkillLastLevel(int profession, int rare, int level) const;
  /// price at min(level, last index); 0 with an empty list.
  int GetPrice(int level) const;
  /// rumReward at min(level, last index); 0 with an empty list.
  int GetRumReward(int level) const;
  /// The first entry of that type, then its row at `rare`; nullptr when either is missing.
  const SkillData* GetSpecialSkillModifier(SpecialSkillType type, int rare) const;

  std::string_view GoogleSheetName() const override { return "CharacterSkills"; }

 protected:
  std::string RemoteText() const override;

 private:
  const std::vector<BaseSkills>* Table(int profession) const;
};

}  // namespace game
