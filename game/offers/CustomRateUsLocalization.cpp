/*
 * Fills the rating popup's header and button labels with localised text when the component wakes;
 * a label that is not set is skipped without affecting the other.
 */
#include "game/offers/CustomRateUsLocalization.h"

#include "engine/ui/Text.h"
#include "game/publisher/Vorlane.h"

namespace game {

void CustomRateUsLocalization::Fields(engine::FieldVisitor& v) {
  v.Field("headerTxt", headerTxt);
  v.Field("buttonTxt", buttonTxt);
}

void CustomRateUsLocalization::Awake() {
  if (engine::Text* t = headerTxt.Get())
    t->SetText(Vorlane::getLocalizedString("custom_rate_us_pupup_header"));
  if (engine::Text* t = buttonTxt.Get())
    t->SetText(Vorlane::getLocalizedString("custon_rate_us_popup_button"));
}

}  // namespace game
