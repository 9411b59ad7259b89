/*
 * Answers character lookups by scanning the rows of the table in use from front to back.
 */
#include "game/crew/CharactersConfig.h"

#include "game/publisher/Vorlane.h"

namespace game {

const CharacterData* CharactersConfig::GetCharacter(std::string_view id) const {
  for (const CharacterData& row : Characters())
    if (row.id == id) return &row;
  return nullptr;
}

// The pointers lead into the table's own rows, so they hold only while those rows stay in place.
std::vector<const CharacterData*> CharactersConfig::OfProfession(ProfessionType profession) const {
  std::vector<const CharacterData*> rows;
  for (const CharacterData& row : Characters())
    if (row.profession == profession) rows.push_back(&row);
  return rows;
}

std::string CharactersConfig::RemoteText() const {
  return Vorlane::gameConfig().charactersConfigData;
}

}  // namespace game
