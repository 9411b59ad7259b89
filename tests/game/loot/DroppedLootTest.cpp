#include <gtest/gtest.h>
#include <stdlib.h>

#include <cmath>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/prefs/Preferences.h"
#include "game/islands/IslandSeams.h"
#include "game/loot/DroppedLoot.h"
#include "game/loot/DroppedLootManager.h"
#include "game/loot/TakeBarrels.h"
#include "game/loot/TakeCoin.h"
#include "game/ship/Farming.h"
#include "tests/game/loot/LootFixture.h"

namespace game::testing {
namespace {

namespace fs = std::filesystem;
using engine::Vector3;

TEST(DroppedLootRecord, IsStoredAsFiveNumbersAndReadBackTheSame) {
  EXPECT_EQ(DroppedLoot(0, 35, 12.5f, 0.0f, -40.25f).SaveToRawData(), "0;35;12.5;0;-40.25");
  EXPECT_EQ(DroppedLoot(4, 0, 1.0f / 3.0f, 0.0f, 123.4567f).SaveToRawData(),
            "4;0;0.3333333;0;123.4567");
  const std::optional<DroppedLoot> back = DroppedLoot::Parse("3;0;-7.125;0.5;250");
  ASSERT_TRUE(back.has_value());
  EXPECT_EQ(back->barrels, 3);
  EXPECT_EQ(back->coins, 0);
  EXPECT_EQ(back->position, (Vector3{-7.125f, 0.5f, 250.0f}));
  // Damaged records (the store is written only by the game) are refused, not spawned.
  for (const char* raw : {"", "1;2;3;4", "1;2;3;4;5;6", "a;0;0;0;0", "1;0;x;0;0", "1;0;0;0;",
                          "1.5;0;0;0;0", "1;0;0,5;0;0"})
    EXPECT_FALSE(DroppedLoot::Parse(raw).has_value()) << raw;
}

// Runs of the first island's scene on one data folder, as the game is closed and reopened.
class DroppedLootRuns : public LootFixture {
 protected:
  void SetUp() override {
    LootFixture::SetUp();
    std::string pattern = (fs::temp_directory_path() / "seven-loot-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    LootFixture::TearDown();
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  /// A new run of the game (the previous one saved on its way out) on scene `number`.
  void Run(int number) {
    Boot(dir_);
    ASSERT_TRUE(rt().LoadSceneNow(number));
    Frames(2);
    data_ = scene().FindObjectOfType<GameData>();
    ASSERT_NE(data_, nullptr);
    wallet_ = Wallet::Instance();
    ship_ = data_->character.Get();
    ASSERT_NE(ship_, nullptr);
    ship_->transform().SetPosition(kAway);  // far from the island's own loot
  }
  DroppedLootManager& Loot() { return *data_->droppedLootManager; }
  /// Sails onto a record's object and lets the pick-up finish.
  void Take(const DroppedLoot& record) {
    ship_->transform().SetPosition(record.spawnedObject->transform().Position());
    Frames(2);
    ship_->transform().SetPosition(kAway);
    Frames(kFlightFrames);
  }

  fs::path dir_;
  engine::GameObject* ship_ = nullptr;
};

TEST_F(DroppedLootRuns, LootDroppedOnAnIslandLiesThereAgainAfterARestartUntilTheShipSailsOn) {
  Run(0);
  Loot().SpawnLoot(14, 0, 60, 0, -250, nullptr);
  Loot().SpawnLoot(0, 20, -60, 0, -250, nullptr);
  Loot().SpawnLoot(3, 0, 0, 0, -300, nullptr);
  ASSERT_EQ(Loot().droppedLoots.size(), 3u);
  const Vector3 pileAt = Loot().droppedLoots[0].position;
  const Vector3 chestAt = Loot().droppedLoots[1].position;
  EXPECT_LE(std::abs(pileAt.x - 60.0f), DroppedLootManager::positionOffset);
  EXPECT_LE(std::abs(pileAt.z + 250.0f), DroppedLootManager::positionOffset);
  Frames(1);
  // The hold (10, and a barrel more for the starting carpenter's cargo skill) takes what fits
  // of the 14; after unloading, the pile of 3 goes whole.
  const int hold = ship_->GetComponent<game::Farming>()->HoldSize();
  ASSERT_LT(hold, 14);
  Take(Loot().droppedLoots[0]);
  ASSERT_EQ(wallet_->GetCount(Currency::Barrel), hold);
  wallet_->Decrease(Currency::Barrel, hold, "test", false);
  Take(Loot().droppedLoots[2]);
  ASSERT_EQ(Loot().droppedLoots.size(), 2u);

  Run(0);  // closed and reopened on the same island
  ASSERT_EQ(Loot().droppedLoots.size(), 2u);
  EXPECT_FALSE(rt().Prefs().HasKey(DroppedLootManager::DroppedLootCountId))
      << "the load takes the records out of the store";
  const DroppedLoot& pile = Loot().droppedLoots[0];
  EXPECT_EQ(pile.barrels, 14 - hold);
  EXPECT_LT((pile.position - pileAt).Magnitude(), 1e-3f) << "seven significant digits";
  ASSERT_TRUE(pile.spawnedObject);
  EXPECT_EQ(pile.spawnedObject->GetComponent<TakeBarrels>()->Size, 14 - hold);
  EXPECT_LT((pile.spawnedObject->transform().Position() - pileAt).Magnitude(), 1e-3f);
  const DroppedLoot& chest = Loot().droppedLoots[1];
  EXPECT_EQ(chest.coins, 20);
  ASSERT_TRUE(chest.spawnedObject);
  EXPECT_EQ(chest.spawnedObject->GetComponent<TakeCoin>()->gold, 20);
  EXPECT_LT((chest.spawnedObject->transform().Position() - chestAt).Magnitude(), 1e-3f);

  // Sent to the background while the chest's coins fly: its gold is in the wallet, so the chest
  // must not come back with the next run.
  ship_->transform().SetPosition(chestAt);
  Frames(2);
  ASSERT_EQ(wallet_->GetCount(Currency::Gold), 20);
  rt().SetApplicationPaused(true);
  Run(0);
  EXPECT_EQ(wallet_->GetCount(Currency::Gold), 20);
  ASSERT_EQ(Loot().droppedLoots.size(), 1u);
  EXPECT_EQ(Loot().droppedLoots[0].barrels, 14 - hold);

  IslandSeams::DroppedLootLeavingIsland();  // sailing on
  Run(1);
  EXPECT_TRUE(Loot().droppedLoots.empty());
  Run(0);
  EXPECT_TRUE(Loot().droppedLoots.empty()) << "nothing of the first island comes back";
}

TEST_F(DroppedLootRuns, ADamagedRecordIsSkippedAndTheOthersStillLoad) {
  Run(0);
  engine::Preferences& prefs = rt().Prefs();
  prefs.SetInt(DroppedLootManager::DroppedLootCountId, 3);
  prefs.SetString("dropped_loot_0", "2;0;10;0;-250");
  prefs.SetString("dropped_loot_1", "garbage");
  prefs.SetString("dropped_loot_2", "0;9;-10;0;-250");
  Loot().LoadDroppedLoot();
  ASSERT_EQ(Loot().droppedLoots.size(), 2u);
  EXPECT_EQ(Loot().droppedLoots[0].barrels, 2);
  EXPECT_EQ(Loot().droppedLoots[1].coins, 9);
  for (const char* key : {"dropped_loot_0", "dropped_loot_1", "dropped_loot_2"})
    EXPECT_FALSE(prefs.HasKey(key)) << key;
}

}  // namespace
}  // namespace game::testing
