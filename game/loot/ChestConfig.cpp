/*
 * Serves the shared chest settings and decides whether a chest offers the advert, combining the
 * remote chance with the running chest count.
 */
#include "game/loot/ChestConfig.h"

#include "engine/core/Random.h"
#include "engine/scene/Runtime.h"
#include "game/publisher/Vorlane.h"
#include "game/ui/TemplateResolver.h"

namespace game {

void ChestConfig::Fields(engine::FieldVisitor& v) {
  v.Field("coinsMultiplier", coinsMultiplier);
  v.Field("firstsNotOfferChestes", firstsNotOfferChestes);
  v.Field("rewardChestPanel", rewardChestPanel);
  v.Field("currentChest", currentChest);
  v.Field("coinChestRewardedProbability", coinChestRewardedProbability);
}

const engine::Template* ChestConfig::RewardChestPanel() {
  return TemplateResolver::Resolve(rewardChestPanel);
}

int ChestConfig::CoinChestRewardedProbability() {
  return Vorlane::gameConfig().chanceChestPremium;
}

// With a chance of 30, rolls 0 to 29 pass; with firstsNotOfferChestes at 3, a count of 4 is the
// first that can pass.
bool ChestConfig::isRewardedChest() const {
  const int roll = engine::Runtime::Current().Rng().Range(0, 101);
  return roll < CoinChestRewardedProbability() && currentChest > firstsNotOfferChestes;
}

}  // namespace game
