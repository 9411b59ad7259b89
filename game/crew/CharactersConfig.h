#pragma once
// Crew: the character table (remote-capable, "charactersConfigData").

#include <string>
#include <string_view>
#include <vector>

#include "game/core/JsonConvertableConfig.h"
#include "game/crew/CharacterData.h"

namespace game {

class CharactersConfig : public JsonConvertableConfig<CharactersConfigData> {
 public:
  static constexpr std::string_view kDefaultName = "characters_config";

  /// The rows in use (remote or built-in).
  const std::vector<CharacterData>& Characters() const { return Data().characters; }
  /// The first row with this id, or nullptr.
  const CharacterData* GetCharacter(std::string_view id) const;
  /// Every row of that profession, in table order.
  std::vector<const CharacterData*> OfProfession(ProfessionType profession) const;

  std::string_view GoogleSheetName() const override { return "Characters"; }

 protected:
  std::string RemoteText() const override;
};

}  // namespace game
