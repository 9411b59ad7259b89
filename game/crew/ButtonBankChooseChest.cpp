/*
 * Drives one chest button on the bank's first screen. Awake sets the title and the tap action
 * once, while the price line is written by Refresh, which the choice popup calls whenever it is
 * enabled. A tap passes the button's chest type to the buying screen, which works out its own
 * offer.
 */
#include "game/crew/ButtonBankChooseChest.h"

#include <string>

#include "engine/content/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/Wallet.h"
#include "game/crew/BankChestConfig.h"
#include "game/crew/BankOpenChestPopup.h"
#include "game/crew/CrewManager.h"
#include "game/crew/CrewUi.h"
#include "game/ui/UIManager.h"

namespace game {

void ButtonBankChooseChest::Fields(engine::FieldVisitor& v) {
  v.Field("chestType", chestType);
  v.Field("button", button);
  v.Field("title", title);
  v.Field("priceText", priceText);
  v.Field("keyIcon", keyIcon);
  v.Field("crystalIcon", crystalIcon);
}

void ButtonBankChooseChest::Awake() {
  // Every type other than SuperChest gets the small chest title.
  CrewUi::SetText(
      title, CrewUi::L(chestType == BankChestType::SuperChest ? "bank_choose_chest_golden_big_chest"
                                                              : "bank_choose_chest_small_chest"));
  if (engine::Button* b = button.Get())
    clickToken_ = b->AddListener([this] {
      if (UIManager* manager = UIManager::Find())
        manager->SetActiveBankOpenChestPopup<BankOpenChestPopup>(true, chestType);
    });
}

// Leaves the line as it was when the crew manager or wallet is missing.
void ButtonBankChooseChest::Refresh() {
  CrewManager* crew = scene().FindObjectOfType<CrewManager>();
  const Wallet* wallet = Wallet::Instance();
  if (!crew || !wallet) return;
  const game::BankChestData* row = crew->BankChests().GetChestData(chestType);
  const int keyPrice = row ? row->GetPrice(Currency::Key) : 0;
  const int keys = wallet->GetCount(Currency::Key);
  // With a key price of 3, a balance of 2 switches to the crystal price, while a balance of 5
  // shows 5/3 beside the key icon.
  const bool crystals = keys < keyPrice;
  CrewUi::SetActive(crystalIcon, crystals);
  CrewUi::SetActive(keyIcon, !crystals);
  if (crystals)
    CrewUi::SetText(priceText, std::to_string(row ? row->GetPrice(Currency::Crystal) : 0));
  else
    CrewUi::SetText(priceText, std::to_string(keys) + "/" + std::to_string(keyPrice));
}

}  // namespace game
