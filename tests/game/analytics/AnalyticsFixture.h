#pragma once
// A runtime with an in-memory store and the test kit installed, for the analytics tests.

#include <gtest/gtest.h>

#include "engine/prefs/Preferences.h"
#include "engine/scene/Runtime.h"
#include "game/publisher/Vorlane.h"
#include "game/publisher/VorlaneTestKit.h"

namespace game {

class AnalyticsFixture : public ::testing::Test {
 protected:
  void TearDown() override { Vorlane::SetKit(nullptr); }

  engine::Preferences& Prefs() { return runtime_.Prefs(); }
  /// Loads an empty scene with this number (the island's location id).
  void LoadScene(int number) {
    runtime_.SetSceneBuilder(number, [](engine::Scene&) {});
    ASSERT_TRUE(runtime_.LoadSceneNow(number));
  }
  /// The ship, buildings, crew and wallet of a game in progress.
  void StoreGameInProgress() {
    engine::Preferences& p = Prefs();
    p.SetInt("_ship_level", 3);
    p.SetInt("Lighthouse_building_level", 2);
    p.SetInt("Shipyard_building_level", 1);
    p.SetInt("Academy_building_level", 4);
    p.SetInt("ship_health", 1);
    p.SetInt("ship_guns", 2);
    p.SetInt("ship_damage", 3);
    p.SetInt("ship_hold", 4);
    p.SetInt("ship_speed", 5);
    p.SetInt("ship_upgrades", 15);
    p.SetInt("buffs_count_key", 6);
    p.SetInt("Gold", 100);
    p.SetInt("Barrel", 7);
    p.SetInt("BlackMark", 8);
    p.SetInt("Key", 9);
    p.SetInt("Crystal", 50);
    p.SetInt("Rum", 10);
    // Captain (level 0, rarity 1) and carpenter (level 2, rarity 4) equipped, a navigator not.
    p.SetString("crew_member_list_data", R"([
      {"nameCrewsMember": "carp_01", "level": 2, "rare": 4, "profession": 3, "isEquippedData": true},
      {"nameCrewsMember": "capt_07", "level": 0, "rare": 1, "profession": 0, "isEquippedData": true},
      {"nameCrewsMember": "nav_02", "level": 5, "rare": 0, "profession": 1, "isEquippedData": false}
    ])");
  }

  engine::Runtime runtime_;
  VorlaneTestKit& kit_ = VorlaneTestKit::Install();
};

}  // namespace game
