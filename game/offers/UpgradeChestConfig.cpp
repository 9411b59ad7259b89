/*
 * Turns one random draw into a payout multiplier by comparing thresholds.
 */
#include "game/offers/UpgradeChestConfig.h"

#include "engine/core/Random.h"
#include "engine/scene/Runtime.h"

namespace game {

float UpgradeChestConfig::CheckChances() {
  Result = engine::Runtime::Current().Rng().Range(0.0f, MaxChances() + MidChances() + MinChances());
  return MultiplierFor(Result);
}

float UpgradeChestConfig::MultiplierFor(float result) const {
  // With the defaults, 0.5 pays 1, 0.3 pays 1.5 and 0.1 pays 3.
  if (result >= MaxChances()) return MinWin();
  if (result > MinChances()) return MidWin();
  return MaxWin();
}

}  // namespace game
