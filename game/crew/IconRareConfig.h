#pragma once
// Crew: the look of a rarity (0 grey, 1 green, 2 blue, 3 violet, 4 orange; anything else grey)
// and of a profession.

#include <string>

#include "engine/math/Color.h"
#include "game/crew/ProfessionType.h"

namespace game {

class IconRareConfig {
 public:
  IconRareConfig() = delete;

  /// The rarity's background colour.
  static engine::Color BackgroundColor(int rare);
  /// The profession's icon sprite ("crew/prof_captain").
  static std::string ProfessionIcon(ProfessionType profession);
  /// The profession's name in lower case ("captain"), as the text keys use it.
  static std::string ProfessionKeyName(ProfessionType profession);
};

}  // namespace game
