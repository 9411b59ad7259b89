#pragma once
// Crew: the special skills' display data (icon sprite per type); not remote. The display name is
// the localised "ship_passive_abilities_" + type name in lower case.

#include <string>
#include <string_view>
#include <vector>

#include "engine/content/FieldVisitor.h"
#include "game/crew/SpecialSkillType.h"

namespace game {

struct SpecialSkillData {
  SpecialSkillType specialSkillType = SpecialSkillType::Shield;
  /// Sprite name of the skill's icon.
  std::string icon;
  /// Not read by the game.
  int value = 0;
  /// The last localised description shown for it.
  std::string description;

  /// The localisation key of the name, "ship_passive_abilities_" + type in lower case.
  std::string name() const;

  void Fields(engine::FieldVisitor& v) {
    v.Field("specialSkillType", specialSkillType);
    v.Field("icon", icon);
    v.Field("value", value);
  }
};

class SpecialSkillsConfig {
 public:
  static constexpr std::string_view kDefaultName = "special_skills_config";

  std::vector<SpecialSkillData> specialSkillData;

  /// The first entry of that type, or nullptr.
  const SpecialSkillData* GetSpecialSkill(SpecialSkillType type) const;
  /// "ship_passive_abilities_" + type name in lower case.
  static std::string NameKey(SpecialSkillType type);
  /// NameKey + "_description".
  static std::string DescriptionKey(SpecialSkillType type);

  void Fields(engine::FieldVisitor& v) { v.Field("specialSkillData", specialSkillData); }
};

}  // namespace game
