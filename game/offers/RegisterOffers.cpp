#include "game/offers/RegisterOffers.h"

#include "engine/content/ComponentRegistry.h"

namespace game {

void RegisterOffersComponents() {
  [[maybe_unused]] engine::ComponentRegistry& registry = engine::ComponentRegistry::Global();
}

}  // namespace game
