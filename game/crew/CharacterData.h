#pragma once
// Crew: one row of the character table, and the table's record (its remote JSON form is
// {"characters": [rows]}).

#include <string>
#include <vector>

#include "engine/content/FieldVisitor.h"
#include "game/crew/ProfessionType.h"
#include "game/crew/SpecialSkillType.h"

namespace game {

struct CharacterData {
  /// The character id; the name is the localised "character_name_" + id.
  std::string id;
  /// The portrait's sprite name ("crew/portrait_<id>").
  std::string iconName;
  /// The slot the character fits.
  ProfessionType profession = ProfessionType::Captain;
  /// The special skills the character brings, in order.
  std::vector<SpecialSkillType> specialSkills;

  void Fields(engine::FieldVisitor& v) {
    v.Field("id", id);
    v.Field("iconName", iconName);
    v.Field("profession", profession);
    v.Field("specialSkills", specialSkills);
  }
};

struct CharactersConfigData {
  std::vector<CharacterData> characters;

  void Fields(engine::FieldVisitor& v) { v.Field("characters", characters); }
};

}  // namespace game
