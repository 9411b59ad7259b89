/*
 * Chooses string keys by the row's buff kind in Awake and writes the localized texts into two
 * labels. Nothing here runs again later, so buffType must be set before Awake.
 */
#include "game/buildings/AcademyPopupLocalization.h"

#include "engine/ui/Text.h"
#include "game/publisher/Vorlane.h"

namespace game {

void AcademyPopupLocalization::Fields(engine::FieldVisitor& v) {
  v.Field("buffType", buffType);
  v.Field("buffNameTxt", buffNameTxt);
  v.Field("buffDescription", buffDescription);
}

void AcademyPopupLocalization::Awake() {
  const char* name = nullptr;
  const char* description = nullptr;
  switch (buffType) {
    case BuffType::Intimidation:
      name = "academy_ui_popup_intimidation";
      description = "academy_ui_popup_intimidation_description";
      break;
    case BuffType::SpawnReduce:
      name = "academy_ui_popup_gentle_robbing";
      description = "academy_ui_popup_gentle_robbing_description";
      break;
    case BuffType::Luck:
      // Luck uses a single key, so both labels show the same text.
      name = description = "academy_ui_popup_manoeuver_description";
      break;
    case BuffType::CritChance:
      name = "academy_ui_popup_critical_strike";
      description = "academy_ui_popup_critical_strike_description";
      break;
    default:
      // Kinds without a row leave the labels as they were. Returning here also guarantees that
      // both keys are non-null below.
      return;
  }
  if (engine::Text* t = buffNameTxt.Get()) t->SetText(Vorlane::getLocalizedString(name));
  if (engine::Text* t = buffDescription.Get()) t->SetText(Vorlane::getLocalizedString(description));
}

}  // namespace game
