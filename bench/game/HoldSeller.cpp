/*
 * Sends a scripted fighter back and forth between fighting and selling by setting and clearing its
 * bot's errand. Each call reads the barrel count and hold size afresh; only selling_ carries over
 * from frame to frame. Once set, it keeps the trip going until a sale or an empty hold clears it
 * together with the errand.
 */
#include "bench/game/HoldSeller.h"

#include "app/sim/Bot.h"
#include "app/sim/WindowPress.h"
#include "engine/scene/GameObject.h"
#include "game/buildings/BuildingBase.h"
#include "game/buildings/ExchangeWindow.h"
#include "game/buildings/IEnterBuildingPlaceholders.h"
#include "game/core/BuildingType.h"
#include "game/core/Currency.h"
#include "game/core/GameData.h"
#include "game/core/Wallet.h"
#include "game/ship/Farming.h"
#include "game/ui/UIManager.h"

namespace bench {

void HoldSeller::AfterFrame() {
  game::GameData* data = game::GameData::Instance();
  const game::Wallet* wallet = game::Wallet::Instance();
  engine::GameObject* ship = data ? data->character.Get() : nullptr;
  const auto* hold = ship ? ship->GetComponent<game::Farming>() : nullptr;
  if (!hold || !wallet) return;
  const int barrels = wallet->GetCount(game::Currency::Barrel);
  // A sinking on the way loses the cargo: back to the fight.
  if (selling_ && barrels == 0) {
    selling_ = false;
    bot_.SetErrand(std::nullopt);
  }
  // The flag matters once a trip has begun: with a hold of 50, the trip starts at 50 barrels and
  // goes on even if the count then drops to 30.
  if (!selling_ && barrels < hold->HoldSize()) return;
  game::BuildingBase* building = app::BuildingOf(game::BuildingType::Marketplace);
  game::IEnterBuildingPlaceholders* zone = building ? building->Placeholder() : nullptr;
  if (!zone) return;
  selling_ = true;
  // Entering the marketplace's zone shows its exchange window; a player then sells it all.
  auto* window = app::ShownWindow<game::ExchangeWindow>(&game::UIManager::exchangeWindow);
  if (window && app::Press(runtime_, window->allExchengeButton.Get())) {
    ++sales_;
    selling_ = false;
    bot_.SetErrand(std::nullopt);
    return;
  }
  bot_.SetErrand(zone->transform().Position());
}

}  // namespace bench
