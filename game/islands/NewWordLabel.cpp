/*
 * Compares the label's text once, at start, and replaces it only on an exact match.
 */
#include "game/islands/NewWordLabel.h"

#include "engine/ui/Text.h"
#include "game/publisher/Vorlane.h"

namespace game {

void NewWordLabel::Start() {
  auto* text = GetComponent<engine::Text>();
  if (text && text->GetText() == kWord)
    text->SetText(Vorlane::getLocalizedString("map_popup_single_word_new"));
}

}  // namespace game
