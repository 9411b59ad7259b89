#include "game/ui/LocalizedText.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/publisher/Vorlane.h"

namespace game {

void SetLocalizedText(std::string_view key, engine::Text& label) {
  // The game runs on one thread, and the label copies the text before anything else asks.
  static std::string buffer;
  Vorlane::getLocalizedStringInto(key, buffer);
  label.SetText(buffer);
}

}  // namespace game
