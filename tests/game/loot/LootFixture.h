#pragma once
// The loot tests' runtime: the combat fixture's world (GameData with the loot templates, a
// wallet, a canvas, a camera) plus a ship whose hold is a trigger volume, so pick-ups happen by
// sailing into them as in play.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/ContentLoader.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "game/core/TableLoader.h"
#include "game/islands/IslandConfigData.h"
#include "game/islands/IslandsConfig.h"
#include "game/ship/FarmingVolume.h"
#include "game/ui/HealthBar.h"
#include "tests/game/enemies/CombatFixture.h"

namespace game::testing {

class LootFixture : public CombatFixture {
 protected:
  /// The world and a ship far from everything with a hold of `holdSize`.
  void MakeLootWorld(int holdSize = 30) {
    MakeWorld();
    engine::GameObject& ship = MakeShip(kAway);
    farming_->sizeFromShipyard = holdSize;
    engine::GameObject& hold = scene().CreateObject("Hold", &ship.transform(), false);
    hold.SetLayer(8);
    auto& box = hold.AddComponent<engine::BoxCollider>();
    box.SetTrigger(true);
    box.SetSize(engine::Vector3{5, 4, 10});
    hold.AddComponent<FarmingVolume>().farming = farming_;
    hold.SetActive(true);
  }
  /// Every island pays `multiplier` times the chests' gold.
  void SetCoinMultiplier(float multiplier) {
    IslandConfigData& rows = TableLoader::Load<IslandsConfig>("islands_config")->BuiltIn();
    for (IslandData& row : rows.islandsData) row.resultChestAndLootCoinMultiplier = multiplier;
  }
  /// A copy of the content template `name` at `position`.
  engine::GameObject& Spawn(const std::string& name, engine::Vector3 position) {
    engine::GameObject* object = scene().Instantiate(*rt().Content().LoadTemplate(name), position,
                                                     engine::Quaternion::Identity());
    EXPECT_NE(object, nullptr) << name;
    return *object;
  }
  /// Sails the ship onto `target` and runs `frames` frames.
  void SailOnto(const engine::GameObject& target, int frames = 2) {
    data_->character->transform().SetPosition(target.transform().Position());
    Frames(frames);
  }
  /// Sails the ship away again.
  void SailAway() {
    data_->character->transform().SetPosition(kAway);
    Frames(2);
  }
  int Gold() { return wallet_->GetCount(Currency::Gold); }
  int Barrels() { return wallet_->GetCount(Currency::Barrel); }
  void SetBarrels(int count) {
    if (Barrels() > 0) wallet_->Decrease(Currency::Barrel, Barrels(), "test", false);
    if (count > 0) wallet_->Increase(Currency::Barrel, count, "test", false);
  }

  static constexpr engine::Vector3 kAway{0, 0, -400};
  /// Frames in which every flight of a pick-up has landed (lid, pause and the slowest icon).
  static constexpr int kFlightFrames = 100;
};

}  // namespace game::testing
