/*
 * Switches one crew slot between a member's card and an empty background. EnableCell and
 * DisableCell are mirror images that toggle the same two objects, while Awake sets the profession
 * label once.
 */
#include "game/crew/EquppedSlotController.h"

#include "engine/content/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/crew/CrewMemberCell.h"
#include "game/crew/CrewUi.h"
#include "game/crew/IconRareConfig.h"

namespace game {

void EquppedSlotController::Fields(engine::FieldVisitor& v) {
  v.Field("ProfessionType", ProfessionType);
  v.Field("Cell", Cell);
  v.Field("emptyBackground", emptyBackground);
  v.Field("professionLabel", professionLabel);
}

void EquppedSlotController::Awake() {
  // The key ends in the lower-case profession name, so Captain looks up
  // "crew_popup_profession_captain".
  CrewUi::SetText(professionLabel, CrewUi::L("crew_popup_profession_" +
                                             IconRareConfig::ProfessionKeyName(ProfessionType)));
}

void EquppedSlotController::EnableCell(const CellData& member) {
  CrewUi::SetActive(emptyBackground, false);
  CrewMemberCell* card = Cell.Get();
  if (!card) return;
  // DisableCell may have switched the card off, so it is switched back on before Show fills it.
  card->gameObject().SetActive(true);
  card->Show(member, true);
}

void EquppedSlotController::DisableCell() {
  CrewUi::SetActive(emptyBackground, true);
  if (CrewMemberCell* card = Cell.Get()) card->gameObject().SetActive(false);
}

}  // namespace game
