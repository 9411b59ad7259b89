#include "game/offers/RegisterOffers.h"

#include "engine/content/ComponentRegistry.h"
#include "game/offers/CustomRateUs.h"
#include "game/offers/CustomRateUsLocalization.h"

namespace game {

void RegisterOffersComponents() {
  [[maybe_unused]] engine::ComponentRegistry& registry = engine::ComponentRegistry::Global();
  registry.Register<CustomRateUs>("CustomRateUs");
  registry.Register<CustomRateUsLocalization>("CustomRateUsLocalization");
}

}  // namespace game
