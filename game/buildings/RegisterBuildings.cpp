/*
 * Ties each component class of the buildings to the string that content uses for it, in the one
 * global registry. The call has to come before objects are built from content that uses these
 * names. A new component of this subsystem needs its own line here, under a string no other type
 * has.
 */
#include "game/buildings/RegisterBuildings.h"

#include "engine/content/ComponentRegistry.h"
#include "game/buildings/AcademyPopup.h"
#include "game/buildings/AcademyPopupCell.h"
#include "game/buildings/AcademyPopupLocalization.h"
#include "game/buildings/BoardShipPopupCell.h"
#include "game/buildings/BoardUpgradeShipPopup.h"
#include "game/buildings/BrothelEarnedCoinsUI.h"
#include "game/buildings/BrothelWindow.h"
#include "game/buildings/BuildingAcademy.h"
#include "game/buildings/BuildingBrothel.h"
#include "game/buildings/BuildingLighthouse.h"
#include "game/buildings/BuildingMarketplace.h"
#include "game/buildings/BuildingPlaceholders.h"
#include "game/buildings/BuildingShipyard.h"
#include "game/buildings/BuildingTapButton.h"
#include "game/buildings/BuildingUI.h"
#include "game/buildings/CloudPrice.h"
#include "game/buildings/ExchangeResources.h"
#include "game/buildings/ExchangeWindow.h"
#include "game/buildings/LocalizedLabel.h"
#include "game/buildings/UpgradeShipPopupLocalization.h"

namespace game {

// Each string equals its class name today, but the two are independent: when a class is renamed,
// its string has to stay, or content that uses the old name no longer finds the type.
void RegisterBuildingsComponents() {
  engine::ComponentRegistry& registry = engine::ComponentRegistry::Global();
  registry.Register<BuildingUI>("BuildingUI");
  registry.Register<CloudPrice>("CloudPrice");
  registry.Register<BuildingTapButton>("BuildingTapButton");
  // The base class IEnterBuildingPlaceholders has no entry: its Building() and Window() are pure
  // virtual, so no object of it can be made.
  registry.Register<ShipyardPlaceholder>("ShipyardPlaceholder");
  registry.Register<MarketPlaceholder>("MarketPlaceholder");
  registry.Register<BrothelPlaceholder>("BrothelPlaceholder");
  registry.Register<AcademyPlaceholder>("AcademyPlaceholder");
  registry.Register<LighthousePlaceholder>("LighthousePlaceholder");
  registry.Register<BuildingShipyard>("BuildingShipyard");
  registry.Register<BuildingLighthouse>("BuildingLighthouse");
  registry.Register<BuildingMarketplace>("BuildingMarketplace");
  registry.Register<BuildingBrothel>("BuildingBrothel");
  registry.Register<BuildingAcademy>("BuildingAcademy");
  registry.Register<AcademyPopup>("AcademyPopup");
  registry.Register<AcademyPopupCell>("AcademyPopupCell");
  registry.Register<AcademyPopupLocalization>("AcademyPopupLocalization");
  registry.Register<BrothelWindow>("BrothelWindow");
  registry.Register<BrothelEarnedCoinsUI>("BrothelEarnedCoinsUI");
  registry.Register<ExchangeResources>("ExchangeResources");
  registry.Register<ExchangeWindow>("ExchangeWindow");
  registry.Register<BoardUpgradeShipPopup>("BoardUpgradeShipPopup");
  registry.Register<BoardShipPopupCell>("BoardShipPopupCell");
  // One registered type serves many different labels, because the text is chosen by the key field
  // of each object and not by the class.
  registry.Register<LocalizedLabel>("LocalizedLabel");
  registry.Register<UpgradeShipPopupLocalization>("UpgradeShipPopupLocalization");
}

}  // namespace game
