/*
 * Turns a rarity number into a background colour, and a profession into the lower-case name used
 * in text keys and sprite names.
 */
#include "game/crew/IconRareConfig.h"

#include <array>
#include <cctype>

namespace game {

engine::Color IconRareConfig::BackgroundColor(int rare) {
  static const std::array<engine::Color, 5> kColors = {
      engine::Color{0.55f, 0.56f, 0.6f, 1.0f}, engine::Color{0.3f, 0.68f, 0.36f, 1.0f},
      engine::Color{0.26f, 0.5f, 0.9f, 1.0f}, engine::Color{0.6f, 0.32f, 0.82f, 1.0f},
      engine::Color{0.96f, 0.56f, 0.16f, 1.0f}};
  // The range test comes before the indexing, so -1 or 5 takes the grey entry instead of reading
  // outside the array.
  return rare >= 0 && rare < static_cast<int>(kColors.size()) ? kColors[static_cast<size_t>(rare)]
                                                              : kColors[0];
}

std::string IconRareConfig::ProfessionKeyName(ProfessionType profession) {
  std::string name(engine::EnumToName(profession));
  // tolower is undefined for negative values other than EOF, and char may be signed, hence the
  // cast.
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return name;
}

std::string IconRareConfig::ProfessionIcon(ProfessionType profession) {
  return "crew/prof_" + ProfessionKeyName(profession);
}

}  // namespace game
