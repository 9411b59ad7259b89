/*
 * Makes five offer components known to the global component registry, each under a text name.
 */
#include "game/offers/RegisterOffers.h"

#include "engine/content/ComponentRegistry.h"
#include "game/offers/CustomRateUs.h"
#include "game/offers/CustomRateUsLocalization.h"
#include "game/offers/GiftPopup.h"
#include "game/offers/GiftPopupOffer.h"
#include "game/offers/RumAdsOffer.h"
#include "game/offers/ShipUpdrageCoinsOffer.h"

namespace game {

void RegisterOffersComponents() {
  [[maybe_unused]] engine::ComponentRegistry& registry = engine::ComponentRegistry::Global();
  // Each string matches its class name letter for letter, ShipUpdrageCoinsOffer included; content
  // that uses the string stops matching once it is respelled.
  registry.Register<CustomRateUs>("CustomRateUs");
  registry.Register<CustomRateUsLocalization>("CustomRateUsLocalization");
  registry.Register<GiftPopup>("GiftPopup");
  registry.Register<GiftPopupOffer>("GiftPopupOffer");
  registry.Register<RumAdsOffer>("RumAdsOffer");
  registry.Register<ShipUpdrageCoinsOffer>("ShipUpdrageCoinsOffer");
}

}  // namespace game
