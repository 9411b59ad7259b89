/*
 * Fills one card from its own copy of a member and keeps the card's markers current. Show stores
 * the copy and redraws, and rum changes redraw only the upgrade marker while the card is enabled.
 * The copy does not follow the roster, so the owner must call Show again after a member changes.
 */
#include "game/crew/CrewMemberCell.h"

#include "engine/content/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Wallet.h"
#include "game/crew/CharacterSkillsConfig.h"
#include "game/crew/CrewManager.h"
#include "game/crew/CrewMemberUpgradePopup.h"
#include "game/crew/CrewUi.h"
#include "game/crew/IconRareConfig.h"
#include "game/ui/UIManager.h"

namespace game {

void CrewMemberCell::Fields(engine::FieldVisitor& v) {
  v.Field("background", background);
  v.Field("icon", icon);
  v.Field("levelText", levelText);
  v.Field("professionIcon", professionIcon);
  v.Field("tutorialIndicator", tutorialIndicator);
  v.Field("tutorialUpgradeIndicator", tutorialUpgradeIndicator);
  v.Field("button", button);
  v.Field("isEquipped", isEquipped);
  v.Field("opensMemberScreen", opensMemberScreen);
}

void CrewMemberCell::Awake() {
  if (engine::Button* b = button.Get())
    clickToken_ = b->AddListener([this] {
      // Read at the time of the tap, so the flag may be changed after Awake.
      if (opensMemberScreen) OpenMemberScreen();
    });
}

void CrewMemberCell::OnEnable() {
  increased_ = engine::Subscription(Wallet::OnCurrencyIncreased,
                                    [this](Currency c, int) { OnCurrencyChanged(c); });
  decreased_ = engine::Subscription(Wallet::OnCurrencyDecreased,
                                    [this](Currency c, int) { OnCurrencyChanged(c); });
  // Currency events are missed while the card is disabled, so it redraws in full on return.
  Refresh();
}

void CrewMemberCell::OnDisable() {
  increased_.Reset();
  decreased_.Reset();
}

void CrewMemberCell::Show(const CellData& data, bool slotCard) {
  cellData = data;
  isEquipped = slotCard;
  Refresh();
}

void CrewMemberCell::Refresh() {
  CrewManager* crew = CrewManager::Exists() ? CrewManager::Instance() : nullptr;
  // Levels are stored from 0 and shown from 1, so a stored 0 reads as 1.
  CrewUi::SetText(levelText, CrewUi::L("crew_popup_cell_character_level") + " " +
                                 std::to_string(cellData.level + 1));
  CrewUi::SetColor(background, IconRareConfig::BackgroundColor(cellData.rare));
  CrewUi::SetSprite(professionIcon, IconRareConfig::ProfessionIcon(cellData.profession));
  if (crew && !cellData.nameCrewsMember.empty())
    CrewUi::SetSprite(icon, crew->GetIcon(cellData.nameCrewsMember));
  // A display-only card has uid 0 and belongs to no roster entry, so it gets no empty-slot marker.
  const bool slotEmpty = crew && cellData.uid != 0 && crew->NeedsTutorialIndicator(cellData);
  CrewUi::SetActive(tutorialIndicator, !isEquipped && opensMemberScreen && slotEmpty);
  RefreshUpgradeMarker();
}

void CrewMemberCell::RefreshUpgradeMarker() {
  bool show = false;
  // Without the manager or the wallet the price cannot be compared, and the marker goes off.
  if (isEquipped && CrewManager::Exists() && Wallet::Exists()) {
    const int price = CrewManager::Instance()->Skills().GetPrice(cellData.level);
    show = Wallet::Instance()->GetCount(Currency::Rum) >= price;
  }
  CrewUi::SetActive(tutorialUpgradeIndicator, show);
}

void CrewMemberCell::OnCurrencyChanged(Currency currency) {
  // Other currencies do not affect what a level-up costs in rum, so a slot card's marker stays as
  // it is.
  if (currency != Currency::Rum) {
    if (!isEquipped) CrewUi::SetActive(tutorialUpgradeIndicator, false);
    return;
  }
  RefreshUpgradeMarker();
}

void CrewMemberCell::OpenMemberScreen() {
  if (cellData.uid == 0) return;
  UIManager* manager = UIManager::Find();
  if (!manager) return;
  manager->SetActiveCrewMemberUpgradePopup(true);
  engine::GameObject* popup = manager->crewMemberUpgradePopup.Get();
  // The screen receives the uid, not this card's copy, which may be older than the roster.
  if (auto* screen = popup ? popup->GetComponent<CrewMemberUpgradePopup>() : nullptr)
    screen->Show(cellData.uid, isEquipped);
}

}  // namespace game
