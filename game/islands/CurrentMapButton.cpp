/*
 * Fetches the localized caption once at Start and writes it to the header, if there is one.
 */
#include "game/islands/CurrentMapButton.h"

#include "engine/content/FieldVisitor.h"
#include "engine/ui/Text.h"
#include "game/publisher/Vorlane.h"

namespace game {

void CurrentMapButton::Fields(engine::FieldVisitor& v) {
  v.Field("header", header);
}

void CurrentMapButton::Start() {
  if (engine::Text* text = header.Get())
    text->SetText(Vorlane::getLocalizedString("top_panel_map"));
}

}  // namespace game
