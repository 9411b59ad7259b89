/*
 * Pays the live mission's reward into the wallet, line by line, and sends coin icons flying for
 * gold. It reads the reward from MissionsManager's current mission, so it has to run before the
 * saved index moves on; afterwards the next mission's reward would be paid.
 */
#include "game/missions/RewardEffect.h"

#include "engine/scene/GameObject.h"
#include "game/core/GameData.h"
#include "game/core/Wallet.h"
#include "game/missions/FindMissionCamera.h"
#include "game/missions/MissionsManager.h"
#include "game/missions/SceneLookup.h"
#include "game/ui/FlyingIcons.h"

namespace game {

void RewardEffect::Fields(engine::FieldVisitor& v) {
  v.Field("coin", coin);
  v.Field("coinMoveCurve", coinMoveCurve);
  v.Field("maxCoins", maxCoins);
}

void RewardEffect::TakeRevard() {
  MissionsManager* manager = FindInScene<MissionsManager>();
  // The registered wallet needs no scene search (a search learns the scene's new component kinds,
  // which allocates when it runs as seldom as this).
  Wallet* wallet = Wallet::Exists() ? Wallet::Instance() : FindInScene<Wallet>();
  if (!manager || !wallet) return;
  for (const RewardData& line : manager->GetCurrentMissionReward()) {
    if (line.count <= 0) continue;
    const bool gold = line.currency == Currency::Gold;
    // The whole count goes to the wallet here, and maxCoins below limits only the icons, not the
    // amount. The last argument is false for gold, the one currency that gets a flight below.
    wallet->Increase(line.currency, line.count, "mission_complete", !gold);
    if (!gold) continue;
    FlyingIcons::Settings flight;
    flight.currency = Currency::Gold;
    flight.count = line.count;
    flight.maxIcons = maxCoins;
    flight.start = FlyingIcons::WorldToScreen(FindMissionCamera::ShipPosition());
    flight.iconTemplate = coin.Get();
    flight.durationRange = {0.7f, 1.3f};
    flight.pivotOffsetMin = {300.0f, 300.0f};
    flight.pivotOffsetMax = {400.0f, 400.0f};
    flight.redrawPivot = true;
    flight.progressCurveFrom = &coinMoveCurve;
    flight.landing = FlyingIcons::Landing::OneItemAdded;
    FlyingIcons::Fly(std::move(flight));
  }
}

}  // namespace game
