/*
 * Builds the marketplace once for a fixed price and then takes the upgrade button out of its
 * panel; finishing the build also hides the panel and opens the exchange window at once.
 */
#include "game/buildings/BuildingMarketplace.h"

#include "engine/scene/GameObject.h"
#include "game/buildings/BuildingUI.h"
#include "game/publisher/Vorlane.h"
#include "game/ui/UIManager.h"

namespace game {

void BuildingMarketplace::Fields(engine::FieldVisitor& v) {
  BuildingBaseFields(v);
  v.Field("price", price);
  v.Field("factorByLevels", factorByLevels);
}

void BuildingMarketplace::Awake() {
  BuildingBase::Awake();
  nameBuilding = Vorlane::getLocalizedString("building_name_market");
}

void BuildingMarketplace::CheckProperty() {
  SetBuildPrice(price);
  // After a build this repeats the drop already done in UpgradeCustom; at start it is what removes
  // the button of a marketplace built earlier.
  if (BuildingLevel() >= 1)
    if (BuildingUI* ui = buildingUI.Get()) ui->DropUpgradeButton();
}

void BuildingMarketplace::StartBuilding() {
  CheckProperty();
  BuildingBase::StartBuilding();
  if (BuildingUI* ui = buildingUI.Get()) ui->DropActionButton();
}

void BuildingMarketplace::UpgradeCustom() {
  if (BuildingUI* ui = buildingUI.Get()) {
    ui->DropUpgradeButton();
    ui->Hide();
  }
  CheckProperty();
  if (UIManager* manager = UIManager::Find())
    if (engine::GameObject* window = manager->exchangeWindow.Get()) window->SetActive(true);
}

}  // namespace game
