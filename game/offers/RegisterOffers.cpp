#include "game/offers/RegisterOffers.h"

#include "engine/content/ComponentRegistry.h"
#include "game/offers/GiftPopup.h"
#include "game/offers/GiftPopupOffer.h"
#include "game/offers/ShipUpdrageCoinsOffer.h"
#include "game/offers/CustomRateUs.h"
#include "game/offers/CustomRateUsLocalization.h"

namespace game {

void RegisterOffersComponents() {
  [[maybe_unused]] engine::ComponentRegistry& registry = engine::ComponentRegistry::Global();
  registry.Register<GiftPopup>("GiftPopup");
  registry.Register<GiftPopupOffer>("GiftPopupOffer");
  registry.Register<ShipUpdrageCoinsOffer>("ShipUpdrageCoinsOffer");
  registry.Register<CustomRateUs>("CustomRateUs");
  registry.Register<CustomRateUsLocalization>("CustomRateUsLocalization");
}

}  // namespace game
