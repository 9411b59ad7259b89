#include "game/offers/RegisterOffers.h"

#include "engine/content/ComponentRegistry.h"
#include "game/offers/RumAdsOffer.h"

namespace game {

void RegisterOffersComponents() {
  [[maybe_unused]] engine::ComponentRegistry& registry = engine::ComponentRegistry::Global();
  registry.Register<RumAdsOffer>("RumAdsOffer");
}

}  // namespace game
