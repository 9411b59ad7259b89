/*
 * Shows the bank's chest choice: each time the popup is enabled it brings its buttons up to date,
 * then raises OnOpen for listeners such as the bank tab's arrow.
 */
#include "game/crew/BankChooseChestPopup.h"

#include "engine/content/FieldVisitor.h"
#include "engine/ui/Text.h"
#include "game/crew/ButtonBankChooseChest.h"
#include "game/crew/CrewUi.h"

namespace game {

void BankChooseChestPopup::Fields(engine::FieldVisitor& v) {
  BasePopupFields(v);
  v.Field("buttons", buttons);
  v.Field("header", header);
}

void BankChooseChestPopup::Awake() {
  BasePopup::Awake();
  CrewUi::SetText(header, CrewUi::L("bank_choose_chest_header_choose_chest"));
}

void BankChooseChestPopup::OnEnable() {
  for (const auto& ref : buttons)
    if (ButtonBankChooseChest* button = ref.Get()) button->Refresh();
  OnOpen.Raise();
}

}  // namespace game
