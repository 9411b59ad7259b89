/*
 * Writes two localised strings to their labels once, in Start; a label that is not set is skipped,
 * and nothing here looks the texts up again later.
 */
#include "game/islands/WindowNextIslandLocalization.h"

#include "engine/content/FieldVisitor.h"
#include "engine/ui/Text.h"
#include "game/publisher/Vorlane.h"

namespace game {

void WindowNextIslandLocalization::Fields(engine::FieldVisitor& v) {
  v.Field("buttonText", buttonText);
  v.Field("bestPirateText", bestPirateText);
}

void WindowNextIslandLocalization::Start() {
  if (engine::Text* text = buttonText.Get())
    text->SetText(Vorlane::getLocalizedString("map_popup_button_next_island"));
  if (engine::Text* text = bestPirateText.Get())
    text->SetText(Vorlane::getLocalizedString("map_popup_best_pirate_text"));
}

}  // namespace game
