/*
 * Drives a building's panel from the owner's status and passes button presses to the owner. Awake
 * wires the button once; each OnEnable refreshes the name and label and subscribes to the ship's
 * death, and OnDisable drops that subscription. Show decides from the status what is visible,
 * while Update and the death handler hide the panel. The zone flag is only cleared here, and it is
 * what keeps Update from closing the panel while the joystick is held.
 */
#include "game/buildings/BuildingUI.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/buildings/BuildingBase.h"
#include "game/publisher/Vorlane.h"
#include "game/ship/CharacterHealth.h"

namespace game {

void BuildingUI::Fields(engine::FieldVisitor& v) {
  v.Field("buildPrice", buildPrice);
  v.Field("updatePrice", updatePrice);
  v.Field("building", building);
  v.Field("UpgradeButton", UpgradeButton);
  v.Field("ActionButton", ActionButton);
  v.Field("NotAvailableImage", NotAvailableImage);
  v.Field("BarrelImage", BarrelImage);
  v.Field("CoinImage", CoinImage);
  v.Field("buildPriceText", buildPriceText);
  v.Field("updatePriceText", updatePriceText);
  v.Field("grayButton", grayButton);
  v.Field("grayColor", grayColor);
  v.Field("hideOnCreate", hideOnCreate);
  v.Field("upgradeButtonTxt", upgradeButtonTxt);
  v.Field("nameText", nameText);
}

void BuildingUI::ResetForReuse() {
  isCharacterInsidePlaceholder = false;
  joystick_ = MovementJoystick{};
  dieHide_.Reset();
  clickToken_ = engine::EventToken{};
  wiredButton_ = nullptr;
}

void BuildingUI::Awake() {
  if (engine::GameObject* button = UpgradeButton.Get()) {
    if (auto* press = button->GetComponent<engine::Button>()) {
      // The pressed button is remembered apart from UpgradeButton because DropUpgradeButton
      // empties that reference. OnDestroy can then still remove the listener, which captures this.
      wiredButton_ = press;
      clickToken_ = press->AddListener([this] {
        if (BuildingBase* owner = building.Get()) owner->Upgrade();
      });
    }
  }
  if (hideOnCreate) {
    isCharacterInsidePlaceholder = false;
    Hide();
  }
}

void BuildingUI::OnDestroy() {
  if (engine::Button* press = wiredButton_.Get()) press->RemoveListener(clickToken_);
}

void BuildingUI::OnEnable() {
  if (const BuildingBase* owner = building.Get())
    if (engine::Text* name = nameText.Get()) name->SetText(owner->nameBuilding);
  if (UpgradeButton) {
    // Level 0 means not built yet, so the button offers to build; any other level, or no owner,
    // gives the upgrade text.
    const BuildingBase* owner = building.Get();
    SetLabel(owner && owner->BuildingLevel() == 0 ? BuildingBase::kBuildText
                                                  : BuildingBase::kUpgradeText);
  }
  // One handler: hiding unsubscribes, so a second one would not run.
  dieHide_ = engine::Subscription(CharacterHealth::CharacterDie, [this] {
    // The flag is cleared as well, so a ship that sank inside the zone no longer counts as being
    // there.
    isCharacterInsidePlaceholder = false;
    HideUI();
  });
}

void BuildingUI::OnDisable() {
  dieHide_.Reset();
}

void BuildingUI::Update() {
  if (joystick_.IsHeld() && !isCharacterInsidePlaceholder) Hide();
}

void BuildingUI::Show() {
  const BuildingBase* owner = building.Get();
  // A panel without an owner counts as Idle and so shows its button. A status other than Idle or
  // NotAvailableToBuild leaves both parts off and hides the whole panel.
  const BuildingStatus status = owner ? owner->Status() : BuildingStatus::Idle;
  const bool notAvailable = status == BuildingStatus::NotAvailableToBuild;
  ShowNotAvailableImage(notAvailable);
  const bool buttonShown = UpgradeButton && status == BuildingStatus::Idle;
  if (UpgradeButton) {
    ShowUpgradeButton(buttonShown);
    // A lighthouse keeps the label it already has.
    if (!IsLighthouse()) SetLabel(BuildingBase::kUpgradeText);
  }
  const bool shown = notAvailable || buttonShown;
  // The object is switched only on a real change, so calling Show again on a visible panel does
  // not toggle it.
  if (shown != IsShown()) gameObject().SetActive(shown);
}

void BuildingUI::Hide() {
  if (gameObject().ActiveSelf()) gameObject().SetActive(false);
}

bool BuildingUI::IsShown() const {
  return gameObject().ActiveSelf();
}

void BuildingUI::ShowNotAvailableImage(bool shown) {
  if (engine::GameObject* image = NotAvailableImage.Get()) image->SetActive(shown);
}

void BuildingUI::ShowUpgradeButton(bool shown) {
  if (engine::GameObject* button = UpgradeButton.Get()) button->SetActive(shown);
}

void BuildingUI::DropUpgradeButton() {
  // The button must be hidden before the reference is emptied, because ShowUpgradeButton finds it
  // through that reference. Afterwards Show treats the panel as having no button and opens it only
  // for the "not available" image.
  ShowUpgradeButton(false);
  UpgradeButton.Reset();
}

void BuildingUI::DropActionButton() {
  if (engine::GameObject* button = ActionButton.Get()) button->SetActive(false);
  ActionButton.Reset();
}

void BuildingUI::SetMaxLevelLook(bool graySprite) {
  SetLabel(BuildingBase::kMaxLevelText);
  if (engine::GameObject* icon = BarrelImage.Get()) icon->SetActive(false);
  if (buildPriceText) buildPriceText->SetText("");
  engine::GameObject* button = UpgradeButton.Get();
  // The label, icon and price above are changed even when the button was dropped; the rest needs
  // the button object.
  if (!button) return;
  if (auto* press = button->GetComponent<engine::Button>()) press->interactable = false;
  if (!graySprite) return;
  if (auto* image = button->GetComponent<engine::Image>()) {
    image->SetSprite(grayButton);
    image->color = grayColor;
  }
}

void BuildingUI::SetBuildPrice(int price) {
  buildPrice = price;
  if (engine::Text* label = buildPriceText.Get()) label->SetText(std::to_string(price));
}

void BuildingUI::SetUpgradeLabel() {
  SetLabel(BuildingBase::kUpgradeText);
}

void BuildingUI::SetLabel(const char* key) {
  if (engine::Text* label = upgradeButtonTxt.Get())
    label->SetText(Vorlane::getLocalizedString(key));
}

bool BuildingUI::IsLighthouse() const {
  const BuildingBase* owner = building.Get();
  return owner && owner->buildingType == BuildingType::Lighthouse;
}

}  // namespace game
