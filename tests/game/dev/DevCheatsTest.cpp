// Developer cheats on the real island scenes: each one changes the store as the game would and
// the live scene follows.

#include "game/dev/DevCheats.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/buildings/BuildingBase.h"
#include "game/buildings/BuildingBrothel.h"
#include "game/buildings/BuildingLighthouse.h"
#include "game/buildings/BuildingShipyard.h"
#include "game/core/GameData.h"
#include "game/core/TableLoader.h"
#include "game/core/Wallet.h"
#include "game/enemies/TypeEnemies.h"
#include "game/islands/OrderIslandConfig.h"
#include "game/loot/ChestPoint.h"
#include "game/missions/Mission.h"
#include "game/missions/MissionConditionBase.h"
#include "game/missions/MissionsManager.h"
#include "game/offers/RumAdsOffer.h"
#include "game/offers/ShipUpdrageCoinsOffer.h"
#include "game/publisher/LocalKit.h"
#include "game/ship/CharacterMovement.h"
#include "game/ship/CharacterShooting.h"
#include "game/ship/IntStats.h"
#include "game/ship/ShipProgressConfig.h"
#include "game/ship/ShipStatsHolder.h"
#include "tests/game/islands/IslandsFixture.h"

namespace game::testing {
namespace {

// Every test starts on the running first island, scene 0, with a second already played. Some tests
// reload the scene, so components are looked up again through the helpers below rather than kept.
class DevCheatsTest : public IslandsFixture {
 protected:
  void SetUp() override {
    IslandsFixture::SetUp();
    BootReady(0);
    RunSeconds(1.0f);  // the buildings and spawn points have started
  }
  DevCheats cheats() { return DevCheats(rt()); }
  // Follows the current GameData at each call, so after a reload it gives the new ship; a
  // reference kept from before would point at the old one.
  engine::GameObject& Ship() {
    GameData* data = GameData::Instance();
    EXPECT_NE(data, nullptr);
    return *data->character.Get();
  }
};

TEST_F(DevCheatsTest, ShipStatLevelsAreStoredWithTheirExperienceAndReachTheShip) {
  DevCheats dev = cheats();
  const ShipProgressConfig& table = *TableLoader::Load<ShipProgressConfig>("ship_progress_config");
  int upgradeNotices = 0;
  engine::Subscription heard(BuildingShipyard::upgradeShip, [&] { ++upgradeNotices; });

  const int damageMax = dev.ShipStatMaxLevel(CellType::Damage);
  ASSERT_GE(damageMax, 2);
  // The jump from 0 to 2 is one call and sends one notice, yet it is stored as two bought rows.
  // Hence two notices below but an upgrade count of 3: two for damage and one for speed.
  EXPECT_EQ(dev.SetShipStatLevel(CellType::Damage, 2), 2);
  EXPECT_EQ(dev.SetShipStatLevel(CellType::Speed, 1), 1);
  EXPECT_EQ(prefs().GetInt("ship_damage"), 2);
  EXPECT_EQ(prefs().GetInt("ship_speed"), 1);
  EXPECT_EQ(upgradeNotices, 2) << "the ship-upgrade mission hears each change";

  // The experience and count are those of the rows bought one by one.
  const int experience = BuildingShipyard::Row(table, CellType::Damage, 1)->Experience +
                         BuildingShipyard::Row(table, CellType::Damage, 2)->Experience +
                         BuildingShipyard::Row(table, CellType::Speed, 1)->Experience;
  const ShipStatsHolder stats = GameData::ShipStats();
  EXPECT_EQ(stats.Experience(), experience);
  EXPECT_EQ(stats.UpgradesCount(), 3);

  // The live ship carries the rows' values.
  EXPECT_EQ(Ship().GetComponent<CharacterShooting>()->damage, table.GetDamageByLevel(2)->Value);
  EXPECT_EQ(Ship().GetComponent<CharacterMovement>()->speed, table.GetSpeedByLevel(1)->Value);

  // Out of range clamps; lowering gives the experience back.
  EXPECT_EQ(dev.SetShipStatLevel(CellType::Damage, 999), damageMax);
  // The return value is the level stored, not the one asked for. With damage at 0, the single
  // speed row is all the experience left.
  EXPECT_EQ(dev.SetShipStatLevel(CellType::Damage, -3), 0);
  EXPECT_EQ(GameData::ShipStats().Experience(),
            BuildingShipyard::Row(table, CellType::Speed, 1)->Experience);
  EXPECT_EQ(Ship().GetComponent<CharacterShooting>()->damage, table.GetDamageByLevel(0)->Value);
}

TEST_F(DevCheatsTest, RaisingABuildingRunsItsUpgradeStepsAndLoweringReloadsTheIsland) {
  DevCheats dev = cheats();
  auto* lighthouse = dynamic_cast<BuildingLighthouse*>(dev.Building(BuildingType::Lighthouse));
  ASSERT_NE(lighthouse, nullptr);
  const int last = dev.BuildingMaxLevel(BuildingType::Lighthouse);
  ASSERT_GE(last, 2);
  // Levels count from zero and each has a settings entry, so the last level is the entry count
  // less one.
  EXPECT_EQ(last, static_cast<int>(lighthouse->lightHouseSettings.size()) - 1);
  std::vector<BuildingType> upgrades;
  engine::Subscription heard(BuildingBase::OnBuildingUpgrade,
                             [&](BuildingType type) { upgrades.push_back(type); });
  const int barrelsBefore = Wallet::Instance()->GetCount(Currency::Barrel);

  EXPECT_EQ(dev.SetBuildingLevel(BuildingType::Lighthouse, 2), LevelChange::Upgraded);
  EXPECT_EQ(prefs().GetInt("Lighthouse_building_level"), 2);
  // Raising goes through each level in turn, so 0 to 2 announces two upgrades, unlike a ship
  // stat's single notice.
  EXPECT_EQ(upgrades, std::vector<BuildingType>(2, BuildingType::Lighthouse));
  EXPECT_EQ(Wallet::Instance()->GetCount(Currency::Barrel), barrelsBefore) << "nothing paid";
  EXPECT_EQ(Ship().GetComponent<CharacterMovement>()->maxDistaceFromIsland,
            static_cast<float>(lighthouse->lightHouseSettings[2].range));
  EXPECT_EQ(dev.SetBuildingLevel(BuildingType::Lighthouse, 2), LevelChange::None);
  // 99 is cut down to the last level. That level must lie above 2 for the call to count as an
  // upgrade and not as None.
  EXPECT_EQ(dev.SetBuildingLevel(BuildingType::Lighthouse, 99), LevelChange::Upgraded);
  EXPECT_EQ(prefs().GetInt("Lighthouse_building_level"), last);

  // Lowering: stored, and the island comes back up from the store.
  loads_.clear();
  EXPECT_EQ(dev.SetBuildingLevel(BuildingType::Lighthouse, 0), LevelChange::Reloaded);
  RunSeconds(0.5f);
  EXPECT_EQ(loads_, std::vector<int>{0});
  EXPECT_EQ(prefs().GetInt("Lighthouse_building_level"), 0);
  // The reload builds new components, so the lighthouse is fetched again. The old pointer is from
  // here on only compared, never followed.
  auto* reloaded = dynamic_cast<BuildingLighthouse*>(cheats().Building(BuildingType::Lighthouse));
  ASSERT_NE(reloaded, nullptr);
  EXPECT_NE(reloaded, lighthouse);
  EXPECT_EQ(Ship().GetComponent<CharacterMovement>()->maxDistaceFromIsland,
            static_cast<float>(reloaded->lightHouseSettings[0].range));
}

TEST_F(DevCheatsTest, CompletingTheLiveMissionLeavesTheClaimToThePlayer) {
  DevCheats dev = cheats();
  MissionsManager* missions = MissionsManager::Instance();
  ASSERT_NE(missions, nullptr);
  Mission* live = missions->GetCurrentMission();
  ASSERT_NE(live, nullptr);
  ASSERT_FALSE(live->IsFinished);
  EXPECT_FALSE(dev.LiveMissionText().empty());

  ASSERT_TRUE(dev.CompleteLiveMission());
  EXPECT_TRUE(missions->IsCurrentMissionCompleted());
  // Completing fills the stored progress up to the condition's target but leaves the stored
  // mission index at 0; it is MissionFinished that moves it to 1.
  EXPECT_EQ(GameData::GetMissionConditionProgress(0), live->condition->Target());
  EXPECT_EQ(GameData::GetCurrentMission(0), 0) << "the reward is still to be taken";
  EXPECT_FALSE(dev.CompleteLiveMission()) << "already done";

  missions->MissionFinished();  // the claim button
  EXPECT_EQ(GameData::GetCurrentMission(0), 1);
  ASSERT_NE(missions->GetCurrentMission(), nullptr);
  EXPECT_FALSE(missions->GetCurrentMission()->IsFinished);
}

TEST_F(DevCheatsTest, SkippingTimersRespawnsFillsAndRefillsForGood) {
  DevCheats dev = cheats();
  engine::Scene& scene = rt().GetScene();

  // A chest taken and an enemy sunk: both points wait.
  ChestPoint* chest = nullptr;
  // Takes the last point that has a chest out and waits more than 10 seconds to respawn. The long
  // wait matters: a short one could run out in the 0.2 seconds below, and the test would see a
  // respawn that SkipAllTimers did not cause.
  for (ChestPoint* point : scene.FindObjectsOfType<ChestPoint>())
    if (point->currentChest && point->startTotalSeconds > 10.0f) chest = point;
  ASSERT_NE(chest, nullptr);
  scene.Destroy(*chest->currentChest.Get());
  chest->OnFarmCurrentChest();
  TypeEnemies* spawn = nullptr;
  for (TypeEnemies* point : scene.FindObjectsOfType<TypeEnemies>())
    if (point->currentEnemy && point->startTotalSeconds > 10.0f) spawn = point;
  ASSERT_NE(spawn, nullptr);
  scene.Destroy(*spawn->currentEnemy.Get());
  spawn->Die();
  // A built brothel with nothing waiting, an empty rum stock, a coin chest on its cooldown.
  ASSERT_EQ(dev.SetBuildingLevel(BuildingType::Brothel, 1), LevelChange::Upgraded);
  auto* brothel = scene.FindObjectOfType<BuildingBrothel>();
  ASSERT_NE(brothel, nullptr);
  // Zero earned coins, zero free rum views and a stored opening moment leave each of these timers
  // something to skip; the counts of 1 below depend on it.
  brothel->UpdateEarnedCoins(0);
  GameData::SetAllowCountWatchAdsFreeRum(0);
  prefs().SetString(std::string(ShipUpdrageCoinsOffer::kLastOpenKey), "638000000000000000");
  RunSeconds(0.2f);
  ASSERT_TRUE(chest->IsWaiting());
  ASSERT_TRUE(spawn->IsWaiting());

  const SkippedTimers skipped = dev.SkipAllTimers();
  // Other points on the island may be waiting too, so chests and enemies are only checked from
  // below. One brothel and one rum stock were emptied, so those counts are exact.
  EXPECT_GE(skipped.chests, 1);
  EXPECT_GE(skipped.enemies, 1);
  EXPECT_EQ(skipped.brothels, 1);
  EXPECT_EQ(skipped.rumOffers, 1);
  EXPECT_FALSE(chest->IsWaiting());
  EXPECT_NE(chest->currentChest.Get(), nullptr);
  EXPECT_NE(spawn->currentEnemy.Get(), nullptr);
  // By default nearbyint rounds halves to the even number, so a capacity of 2.5 would be 2 coins;
  // the expectation has to round as the building does.
  EXPECT_EQ(brothel->CurrentGoldCoun(), static_cast<int>(std::nearbyint(brothel->Capacity())));
  EXPECT_EQ(GameData::AllowCountWatchAdsFreeRum(), RumAdsOffer::maxCount());
  EXPECT_EQ(prefs().GetString(std::string(ShipUpdrageCoinsOffer::kLastOpenKey)), "0");
  // The stored moments read as "never", so a reload brings no wait back.
  EXPECT_EQ(GameData::GetTime(chest->PointId()), engine::DateTime::MinValue());
  EXPECT_EQ(GameData::GetTime(spawn->SpawnId()), engine::DateTime::MinValue());

  // Nothing waits any more: a second skip finds nothing to do.
  RunSeconds(0.2f);
  const SkippedTimers again = dev.SkipAllTimers();
  // The enemies count is left out here: only the other three have to be zero.
  EXPECT_EQ(again.chests + again.brothels + again.rumOffers, 0);
}

TEST_F(DevCheatsTest, JumpingToAnIslandLoadsItWithAFreshEconomy) {
  DevCheats dev = cheats();
  ASSERT_EQ(dev.IslandCount(), 7);
  EXPECT_EQ(dev.IslandTag(0), "tutorial_island");
  // Progress to leave behind: buildings, ship, currencies, and the island's missions half done.
  ASSERT_EQ(dev.SetBuildingLevel(BuildingType::Lighthouse, 1), LevelChange::Upgraded);
  dev.SetShipStatLevel(CellType::Hold, 2);
  Wallet::Instance()->Increase(Currency::Gold, 5000, "test", true);
  Wallet::Instance()->Increase(Currency::Key, 7, "test", true);
  // JumpToIsland takes a place in the sailing order, while scenes and missions are numbered by
  // scene; the order table turns place 3 into that scene number.
  const int target = Transition()->OrderConfig().GetOrderIsland(3);
  GameData::SetCurrentMission(target, 2);
  GameData::SetMissionConditionProgress(target, 4);

  loads_.clear();
  ASSERT_TRUE(dev.JumpToIsland(3));
  // The current island is ready already, so waiting for IsReady alone could end at once; the
  // recorded load shows the jump has begun.
  ASSERT_TRUE(RunUntil([this] { return Transition()->IsReady() && !loads_.empty(); }, 5.0f));
  RunSeconds(0.5f);
  EXPECT_EQ(loads_, std::vector<int>{target});
  EXPECT_EQ(rt().ActiveSceneNumber(), target);
  EXPECT_EQ(GameData::IslandNumber(), 3);
  for (BuildingType type : DevCheats::kBuildings) EXPECT_EQ(GameData::GetBuildingLevel(type), 0);
  for (CellType stat : DevCheats::kShipStats) EXPECT_EQ(DevCheats::ShipStatLevel(stat), 0);
  // The 5000 gold is gone and the balance is exactly the start bonus, not the bonus on top of it.
  EXPECT_EQ(Wallet::Instance()->GetCount(Currency::Gold), Transition()->startBonus);
  EXPECT_EQ(Wallet::Instance()->GetCount(Currency::Key), 7) << "crew currencies travel along";
  EXPECT_EQ(GameData::GetCurrentMission(target), 0);
  EXPECT_EQ(MissionsManager::Instance()->GetCurrentMissionIdx(), 0);

  // Numbers past the order clamp to its ends.
  ASSERT_TRUE(dev.JumpToIsland(42));
  // Seven islands have places 0 to 6, so 42 becomes 6. The place is part of the wait because
  // IsReady may still hold for the island being left.
  ASSERT_TRUE(
      RunUntil([this] { return GameData::IslandNumber() == 6 && Transition()->IsReady(); }, 5.0f));
  RunSeconds(0.5f);
  EXPECT_EQ(rt().ActiveSceneNumber(), Transition()->OrderConfig().GetOrderIsland(6));
}

TEST_F(DevCheatsTest, AdvertOutcomesNeedTheLocalKit) {
  EXPECT_EQ(DevCheats::CurrentAdvertOutcome(), std::nullopt) << "the test kit scripts its own";
  EXPECT_FALSE(DevCheats::SetAdvertOutcome(AdvertOutcome::Skipped));
}

// The local kit, as the apps run it: each outcome is what the next rewarded advert gives.
TEST(DevCheatsAdverts, TheLocalKitGivesTheChosenOutcome) {
  engine::RuntimeConfig config;
  config.assetsDir = SEVEN_ASSETS_DIR;
  config.deviceClock = std::make_unique<engine::ManualClock>();
  engine::Runtime runtime(std::move(config));
  LocalKitSettings settings;
  settings.writeAnalyticsLog = false;
  Vorlane::SetKit(std::make_unique<LocalKit>(settings));
  Vorlane::init({});
  runtime.Frame(0.02f);
  ASSERT_TRUE(Vorlane::isInitialized());
  EXPECT_EQ(DevCheats::CurrentAdvertOutcome(), AdvertOutcome::Watched);

  // What the kit should report for an outcome: whether an advert can be shown, and the flag the
  // callback gets. An unavailable advert still calls back, with false.
  struct Case {
    AdvertOutcome outcome;
    bool available;
    bool watched;
  };
  for (const Case c :
       {Case{AdvertOutcome::Skipped, true, false}, Case{AdvertOutcome::Unavailable, false, false},
        Case{AdvertOutcome::Watched, true, true}}) {
    SCOPED_TRACE(std::string(DevCheats::OutcomeName(c.outcome)));
    ASSERT_TRUE(DevCheats::SetAdvertOutcome(c.outcome));
    EXPECT_EQ(DevCheats::CurrentAdvertOutcome(), c.outcome);
    EXPECT_EQ(Vorlane::isRewardedAvailable("ad_rewarded_revive"), c.available);
    // Collecting the answers in a list catches a callback that never comes or comes twice, since
    // the list must equal exactly one value. It is captured by reference and has to live through
    // the frames below.
    std::vector<bool> results;
    Vorlane::showRewarded("ad_rewarded_revive", [&](bool watched) { results.push_back(watched); });
    runtime.RunFrames(3, 0.02f);
    EXPECT_EQ(results, std::vector<bool>{c.watched});
  }
  // The kit is held globally, so it is taken out again to keep it from the tests that follow.
  Vorlane::SetKit(nullptr);
}

}  // namespace
}  // namespace game::testing
