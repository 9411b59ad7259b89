/*
 * Sells chests of one type and hands the drawn pirates to the result popup. Init computes the
 * offer from the wallet and the chest table, and Fill writes that offer to the screen. The toggles
 * change only the offer's chosen quantity and call Fill again, while the buttons pass a count to
 * OpenChests. The offer is shared by all of these steps, so Init has to run before the screen can
 * sell anything: the default unit price of -1 makes OpenChests refuse.
 */
#include "game/crew/BankOpenChestPopup.h"

#include <string>

#include "engine/content/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/analytics/AnalyticsBank.h"
#include "game/core/CurrencyConfig.h"
#include "game/core/GameData.h"
#include "game/core/StringExtensions.h"
#include "game/core/TableLoader.h"
#include "game/core/Wallet.h"
#include "game/crew/BankChestConfig.h"
#include "game/crew/BankChestVisualConfig.h"
#include "game/crew/BankOpenChestCompletePopup.h"
#include "game/crew/CrewManager.h"
#include "game/crew/CrewUi.h"
#include "game/ui/UIManager.h"

namespace game {
namespace {

std::string CurrencyIcon(Currency currency) {
  return currency == Currency::Crystal ? "icon_crystal" : "icon_key";
}

// The table name comes from the scene's GameData, with the built-in default when the scene has
// none. The result is empty when the table has no picture for the type.
std::string ChestSprite(engine::Scene& scene, BankChestType type) {
  const GameData* data = scene.FindObjectOfType<GameData>();
  return TableLoader::Load<BankChestVisualConfig>(
             data ? data->bankChestVisualConfig : std::string(BankChestVisualConfig::kDefaultName))
      ->Sprite(type);
}

}  // namespace

void BankOpenChestPopup::Fields(engine::FieldVisitor& v) {
  BasePopupFields(v);
  v.Field("header", header);
  v.Field("chestPicture", chestPicture);
  v.Field("keyBalanceText", keyBalanceText);
  v.Field("singleButton", singleButton);
  v.Field("singleLabel", singleLabel);
  v.Field("singlePriceText", singlePriceText);
  v.Field("singleCurrencyIcon", singleCurrencyIcon);
  v.Field("severalButton", severalButton);
  v.Field("severalLabel", severalLabel);
  v.Field("severalPriceText", severalPriceText);
  v.Field("severalCurrencyIcon", severalCurrencyIcon);
  v.Field("tenToggle", tenToggle);
  v.Field("maxToggle", maxToggle);
  v.Field("tenLabel", tenLabel);
  v.Field("maxLabel", maxLabel);
}

void BankOpenChestPopup::Awake() {
  BasePopup::Awake();
  if (engine::Button* b = singleButton.Get())
    singleToken_ = b->AddListener([this] { OpenChests(1); });
  // The quantity is read when the button is pressed, not when the listener is added, so it follows
  // the latest toggle choice and offer.
  if (engine::Button* b = severalButton.Get())
    severalToken_ = b->AddListener([this] { OpenChests(offer.chosenQuantity); });
  if (engine::Toggle* t = tenToggle.Get())
    tenToken_ = t->onValueChanged.Subscribe([this](bool on) {
      // Only switching on selects a quantity; the off notification is ignored.
      if (!on) return;
      offer.chosenQuantity = std::min(offer.availableQuantity, BankOffer::defaultQuantity);
      // The other toggle is cleared without notifying, so its own handler does not run in
      // response.
      if (engine::Toggle* other = maxToggle.Get()) other->SetIsOnWithoutNotify(false);
      Fill();
    });
  if (engine::Toggle* t = maxToggle.Get())
    maxToken_ = t->onValueChanged.Subscribe([this](bool on) {
      if (!on) return;
      offer.chosenQuantity = offer.availableQuantity;
      if (engine::Toggle* other = tenToggle.Get()) other->SetIsOnWithoutNotify(false);
      Fill();
    });
  CrewUi::SetText(tenLabel, CrewUi::L("bank_open_chest_popup_ten"));
  CrewUi::SetText(maxLabel, CrewUi::L("bank_open_chest_popup_max"));
}

// Hides the controls for several chests until Init knows what the balance can pay, so a return
// from Init without a wallet or crew manager does not reveal them.
void BankOpenChestPopup::OnEnable() {
  if (engine::Button* b = severalButton.Get()) b->gameObject().SetActive(false);
  if (engine::Toggle* t = tenToggle.Get()) t->gameObject().SetActive(false);
  if (engine::Toggle* t = maxToggle.Get()) t->gameObject().SetActive(false);
}

void BankOpenChestPopup::Init(BankChestType type) {
  chestType = type;
  const Wallet* wallet = Wallet::Instance();
  CrewManager* crew = scene().FindObjectOfType<CrewManager>();
  if (!wallet || !crew) return;
  offer = BankOffer::Make(crew->BankChests(), type, wallet->GetCount(Currency::Key),
                          wallet->GetCount(Currency::Crystal));
  // One affordable chest needs only the single button. From 2 to 10 the several button opens them
  // all, and from 11 up the toggles appear because ten and the maximum then differ.
  const bool several = offer.availableQuantity > 1;
  const bool choices = offer.availableQuantity > BankOffer::defaultQuantity;
  if (engine::Button* b = severalButton.Get()) b->gameObject().SetActive(several);
  if (engine::Toggle* t = tenToggle.Get()) {
    t->gameObject().SetActive(choices);
    // Matches the default choice that BankOffer made. It is set silently because the handler would
    // otherwise call Fill before the rest of the screen is set up.
    t->SetIsOnWithoutNotify(true);
  }
  if (engine::Toggle* t = maxToggle.Get()) {
    t->gameObject().SetActive(choices);
    t->SetIsOnWithoutNotify(false);
  }
  Fill();
}

void BankOpenChestPopup::Fill() {
  const std::string typeName = StringExtensions::ToSnakeCase(engine::EnumToName(chestType));
  // The key is the chest type's name in lower case without underscores: super_chest becomes
  // bank_chest_superchest.
  std::string key = "bank_chest_";
  for (char c : typeName)
    if (c != '_') key += c;
  CrewUi::SetText(header, CrewUi::L(key));
  CrewUi::SetSprite(chestPicture, ChestSprite(scene(), chestType));
  // The key balance is shown even when the offer itself is in crystals.
  const int keys = Wallet::Instance() ? Wallet::Instance()->GetCount(Currency::Key) : 0;
  const std::string keysText = std::to_string(keys);
  CrewUi::SetText(keyBalanceText, CrewUi::L("bank_open_chest_popup_keys", &keysText));
  CrewUi::SetText(singleLabel, CrewUi::L("bank_open_chest_popup_open") + "1");
  CrewUi::SetText(singlePriceText, std::to_string(offer.unitPrice));
  CrewUi::SetSprite(singleCurrencyIcon, CurrencyIcon(offer.currency));
  CrewUi::SetText(severalLabel, CrewUi::L("bank_open_chest_popup_open") + "X" +
                                    std::to_string(offer.chosenQuantity));
  CrewUi::SetText(severalPriceText, std::to_string(offer.unitPrice * offer.chosenQuantity));
  CrewUi::SetSprite(severalCurrencyIcon, CurrencyIcon(offer.currency));
}

bool BankOpenChestPopup::OpenChests(int count) {
  Wallet* wallet = Wallet::Instance();
  CrewManager* crew = scene().FindObjectOfType<CrewManager>();
  // A unit price of zero or less means there is nothing to sell, so a chest is never given away
  // for free.
  if (!wallet || !crew || count < 1 || offer.unitPrice <= 0) return false;
  const int total = count * offer.unitPrice;
  // The balance is read again here because it may have changed since Init computed the offer.
  if (wallet->GetCount(offer.currency) < total) return false;
  if (!crew->BankChests().CanDraw(chestType, crew->Characters())) {
    // Never take payment for a chest whose table cannot yield a pirate.
    if (GameData* data = scene().FindObjectOfType<GameData>())
      data->ShowWarningText(CrewUi::L("warning_text_chest_unavailable"));
    return false;
  }
  // Payment comes after every check that can refuse the purchase; from here on the function
  // returns true, even when there is no UI manager to show the result.
  wallet->Decrease(offer.currency, total, "open_bank_chest", true);
  const std::vector<CrewManager::DrawnMember> drawn =
      crew->AddCrewMembersFromChest(count, chestType, offer.currency);
  AnalyticsBank::SendEventChestOpened(engine::EnumToName(chestType), offer.currency, total, drawn);
  if (UIManager* manager = UIManager::Find()) {
    // The open popups are closed first, since closing them after the result popup is shown would
    // close that one too.
    manager->CloseAllPopups();
    manager->SetActiveBankOpenChestCompletePopup<BankOpenChestCompletePopup>(true, drawn);
  }
  return true;
}

}  // namespace game
