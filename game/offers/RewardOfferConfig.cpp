/*
 * Draws the two random parts of the gift offer from its table: the wait between offers and the
 * kind of reward. The kind depends on the weights in the current island's row and on the academy.
 */
#include "game/offers/RewardOfferConfig.h"

#include "engine/core/Random.h"
#include "engine/scene/Runtime.h"
#include "game/core/GameData.h"

namespace game {

int RewardOfferConfig::ShowTime() const {
  const int min = MinTimeBetweenShowSec();
  const int max = MaxTimeBetweenShowSec();
  // Equal or reversed limits leave nothing to draw from; 90 and 90 give 90.
  if (max <= min) return min;
  return engine::Runtime::Current().Rng().Range(min, max);
}

const game::RandomizeByIsland* RewardOfferConfig::IslandRow() const {
  const std::vector<game::RandomizeByIsland>& rows = RandomizeByIsland();
  if (rows.empty()) return nullptr;
  const int island = GameData::IslandNumber();
  // An island without its own row takes the last one rather than never offering anything.
  const size_t index = island < 0 ? 0 : std::min(static_cast<size_t>(island), rows.size() - 1);
  return &rows[index];
}

int RewardOfferConfig::coinOfferChance() const {
  const game::RandomizeByIsland* row = IslandRow();
  return row ? row->coinOfferWeigth : 1;
}

int RewardOfferConfig::blackOfferChance() const {
  const game::RandomizeByIsland* row = IslandRow();
  return row ? row->blackOfferWeigth : 0;
}

TypeReward RewardOfferConfig::ChoiceTypeReward() {
  // A negative weight counts as 0, so it can't shrink the other kind's share.
  const int coin = std::max(coinOfferChance(), 0);
  const int black = std::max(blackOfferChance(), 0);
  typeReward = TypeReward::Coin;
  if (coin + black > 0) {
    const int b = engine::Runtime::Current().Rng().Range(0, coin + black);
    // With weights 3 and 1 the draw is 0 to 3, and only 3 picks black marks; without an academy
    // that draw stays gold.
    if (b >= coin && isAllowShowBlackMarkOffer()) typeReward = TypeReward::BlackCoin;
  }
  return typeReward;
}

bool RewardOfferConfig::isAllowShowBlackMarkOffer() {
  return GameData::GetBuildingLevel(BuildingType::Academy) > 0;
}

}  // namespace game
