// The condition kinds: what each counts from its event, what it saves, and the events it raises.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/buildings/BrothelWindow.h"
#include "game/buildings/BuildingBase.h"
#include "game/buildings/BuildingShipyard.h"
#include "game/buildings/ExchangeResources.h"
#include "game/core/GameData.h"
#include "game/core/Wallet.h"
#include "game/enemies/Enemies.h"
#include "game/enemies/TypeEnemies.h"
#include "game/missions/MissionConditionKill.h"
#include "game/ship/ShipStatsHolder.h"
#include "tests/game/missions/MissionsFixture.h"

namespace game::testing {
namespace {

using MissionConditions = MissionsFixture;

// 480 + 100 would be 580, but progress is capped at the target, so 500 is both saved and reported.
// Once finished, the condition ignores further gold: the extra 40 raises no event and leaves the
// slot alone.
TEST_F(MissionConditions, GoldAt480Of500TakesAChestOf100AndThenNothingMore) {
  GameData::SetMissionConditionProgress(Location(), 480);
  auto gold = Condition(R"({"$type": "MissionConditionGold", "target": 500})");
  gold->Initialize();
  // Cleared after Initialize so that the list holds only what the raise below reports.
  events_.clear();

  Wallet::OnCurrencyIncreased.Raise(Currency::Gold, 100);
  EXPECT_EQ(Slot(), 500);
  EXPECT_EQ(events_, (std::vector<std::string>{"progress 500", "complete 500"}));
  EXPECT_TRUE(gold->IsFinished());

  events_.clear();
  Wallet::OnCurrencyIncreased.Raise(Currency::Gold, 40);
  EXPECT_TRUE(events_.empty());
  EXPECT_EQ(Slot(), 500);
  gold->Deinitialize();
}

// Keys share the event with gold, so the condition has to filter by currency: 20 keys add nothing
// and 15 gold give 15. After Deinitialize the same raise must not reach the slot, or an ended
// mission would go on writing progress.
TEST_F(MissionConditions, GoldCountsOnlyGoldAndStopsListeningWhenEnded) {
  auto gold = Condition(R"({"$type": "MissionConditionGold", "target": 50})");
  gold->Initialize();
  Wallet::OnCurrencyIncreased.Raise(Currency::Key, 20);
  Wallet::OnCurrencyIncreased.Raise(Currency::Gold, 15);
  EXPECT_EQ(Slot(), 15);
  gold->Deinitialize();
  Wallet::OnCurrencyIncreased.Raise(Currency::Gold, 15);
  EXPECT_EQ(Slot(), 15);
}

// One row of the kill table: the deaths are raised in order and `counted` is the progress expected
// after the last. `name` becomes part of the test's name, so it must be unique and hold only
// letters and digits.
struct KillCase {
  const char* name;
  const char* condition;
  std::vector<std::pair<EnemyType, int>> deaths;
  int counted;
};

class KillConditions : public MissionsFixture, public ::testing::WithParamInterface<KillCase> {};

// The death event is raised by hand instead of killing the enemy, so the result depends only on
// the type and level the event carries. Live progress and the saved slot must agree.
TEST_P(KillConditions, CountsEachMatchingDeathOnce) {
  MakeWorld();
  auto kill = Condition(GetParam().condition);
  kill->Initialize();
  for (const auto& [type, level] : GetParam().deaths) {
    Enemies& enemy = MakeEnemy({0, 0, 50}, [&](Enemies& e) {
      e.typeEnemy = type;
      e.level = level;
    });
    Enemies::OnEnemyDie.Raise(enemy);
  }
  EXPECT_EQ(kill->CurrentProgress(), GetParam().counted);
  EXPECT_EQ(Slot(), GetParam().counted);
  kill->Deinitialize();
}

// The level is a minimum and an enemyType of -1 matches any kind. In the first row the level 1
// shark is too low and the ship is the wrong kind, leaving 1. In the second, levels 2, 3 and 5
// count and level 1 does not, leaving 3. In the third, the third death comes after the target of 2
// is reached and adds nothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, KillConditions,
    ::testing::Values(
        KillCase{"SharkLevel2IgnoresLevel1CountsLevel3",
                 R"({"$type": "MissionConditionKill", "target": 10, "enemyType": "Shark",
                     "level": 2})",
                 {{EnemyType::Shark, 1}, {EnemyType::Shark, 3}, {EnemyType::EnemyShip, 3}},
                 1},
        KillCase{"AnyKindCountsEveryEnemyOfLevel2OrMoreOnce",
                 R"({"$type": "MissionConditionKill", "target": 10, "enemyType": -1,
                     "level": 2})",
                 {{EnemyType::Shark, 2},
                  {EnemyType::EnemyShip, 3},
                  {EnemyType::Kraken, 5},
                  {EnemyType::Shark, 1}},
                 3},
        KillCase{"StopsAtTheTarget",
                 R"({"$type": "MissionConditionKill", "target": 2, "enemyType": -1,
                     "level": 1})",
                 {{EnemyType::Shark, 2}, {EnemyType::Shark, 2}, {EnemyType::Shark, 2}},
                 2}),
    [](const ::testing::TestParamInfo<KillCase>& info) { return info.param.name; });

// The level is stored before Initialize, which measures it straight away. No complete event
// follows, so code that starts a condition has to ask IsFinished as well; waiting for the event
// alone would wait forever.
TEST_F(MissionConditions, BuildMissionAlreadyMetIsFinishedAtOnceWithoutEvents) {
  GameData::SetBuildingLevel(BuildingType::Shipyard, 3);
  auto build =
      Condition(R"({"$type": "MissionConditionBuild", "target": 3, "buildingType": "Shipyard"})");
  build->Initialize();
  EXPECT_TRUE(build->IsFinished());
  EXPECT_TRUE(events_.empty());
  build->Deinitialize();
}

// Progress is the stored level, not a count of upgrades. The Shipyard raise re-reads the
// Lighthouse, still at 0, and reports that 0 again; storing level 2 reports nothing until the next
// raise, which then gives both progress and complete.
TEST_F(MissionConditions, BuildRereadsItsOwnBuildingOnAnyUpgrade) {
  auto build =
      Condition(R"({"$type": "MissionConditionBuild", "target": 2, "buildingType": "Lighthouse"})");
  build->Initialize();
  events_.clear();
  GameData::SetBuildingLevel(BuildingType::Shipyard, 4);
  BuildingBase::OnBuildingUpgrade.Raise(BuildingType::Shipyard);
  EXPECT_EQ(build->CurrentProgress(), 0);
  GameData::SetBuildingLevel(BuildingType::Lighthouse, 2);
  // The event's argument is not compared: the condition's own building is re-read.
  BuildingBase::OnBuildingUpgrade.Raise(BuildingType::Marketplace);
  EXPECT_EQ(events_, (std::vector<std::string>{"progress 0", "progress 2", "complete 2"}));
  build->Deinitialize();
}

// The upgrade event carries no stat, so the condition re-reads its own. A damage upgrade leaves
// guns at 0 and raises nothing, unlike the build condition, which reports even an unchanged value.
TEST_F(MissionConditions, GunsUpgradeIgnoresOtherStats) {
  auto guns =
      Condition(R"({"$type": "MissionConditionUpgradeShip", "target": 2, "upgradeType": "Guns"})");
  guns->Initialize();
  events_.clear();
  // The setters write through to the saved stats: the condition sees the new values with no
  // separate store call.
  ShipStatsHolder stats = GameData::ShipStats();
  stats.SetDamage(3);
  BuildingShipyard::upgradeShip.Raise();
  EXPECT_EQ(guns->CurrentProgress(), 0);
  EXPECT_TRUE(events_.empty());
  stats.SetGuns(1);
  BuildingShipyard::upgradeShip.Raise();
  EXPECT_EQ(guns->CurrentProgress(), 1);
  EXPECT_EQ(Slot(), 1);
  guns->Deinitialize();
}

// Zero barrels leave progress at 4 but still raise the progress event. The next 9 would make 13,
// which the cap turns into 10 and completes the condition.
TEST_F(MissionConditions, ExchangeOfZeroBarrelsStillSavesAndReports) {
  GameData::SetMissionConditionProgress(Location(), 4);
  auto exchange = Condition(R"({"$type": "MissionConditionExchangeBarrels", "target": 10})");
  exchange->Initialize();
  events_.clear();
  ExchangeResources::OnBarrelsExchange.Raise(0);
  EXPECT_EQ(events_, (std::vector<std::string>{"progress 4"}));
  ExchangeResources::OnBarrelsExchange.Raise(9);
  EXPECT_EQ(events_.back(), "complete 10");
  EXPECT_EQ(Slot(), 10);
  exchange->Deinitialize();
}

TEST_F(MissionConditions, WatchAdsCountsOnlyAdvertsWatchedToTheEnd) {
  // The world comes first because adverts are shown through its GameData.
  GameData& data = MakeWorld();
  auto ads = Condition(R"({"$type": "MissionConditionWatchAds", "target": 3})");
  ads->Initialize();
  // Each outcome is queued before its advert is shown. The callbacks passed are empty, so the
  // count must come from the condition's own listening and not from the caller's reward.
  kit().QueueRewardedOutcome(false);
  data.ShowRewardAds(
      "test", [] {}, [] {});
  EXPECT_EQ(ads->CurrentProgress(), 0);
  kit().QueueRewardedOutcome(true);
  data.ShowRewardAds(
      "test", [] {}, [] {});
  EXPECT_EQ(ads->CurrentProgress(), 1);
  ads->Deinitialize();
}

// Both conditions take the stored level as their progress, so levels bought before the mission
// count: capacity starts at 1 of 3, and income at level 1 of 1 is finished on Initialize. A
// changed level is noticed only on the condition's own event.
TEST_F(MissionConditions, BrothelLevelsAreMeasuredFromTheStore) {
  GameData::SetBrothelCapacityLevel(1);
  auto capacity = Condition(R"({"$type": "MissionConditionsBrothelCapacity", "target": 3})");
  auto income = Condition(R"({"$type": "MissionConditionsBrothelIncome", "target": 1})");
  capacity->Initialize();
  EXPECT_EQ(capacity->CurrentProgress(), 1);
  GameData::SetBrothelCapacityLevel(3);
  BrothelWindow::OnIncomeUp.Raise();  // the other event moves nothing
  EXPECT_EQ(capacity->CurrentProgress(), 1);
  BrothelWindow::OnCapacityUp.Raise();
  EXPECT_TRUE(capacity->IsFinished());
  capacity->Deinitialize();

  GameData::SetBrothelIncomeLevel(1);
  income->Initialize();
  EXPECT_TRUE(income->IsFinished());
  income->Deinitialize();
}

// Two spawns are emptied and left on a two-hour wait, then conditions are started one after
// another. Only the Kraken kill condition may set the boss flag and cut the wait short, as a boss
// mission could otherwise not be played until the wait ran out.
TEST_F(MissionConditions, KillMissionsSetTheBossFlagAndCallKrakensBack) {
  MakeWorld();
  auto kraken = EnemyTemplate([](Enemies& e) {
    e.typeEnemy = EnemyType::Kraken;
    e.level = 3;
  });
  TypeEnemies& waiting = MakeSpawn({0, 0, 80}, kraken, [](TypeEnemies& s) { s.hours = 2; });
  TypeEnemies& shark =
      MakeSpawn({0, 0, -80}, EnemyTemplate([](Enemies& e) { e.typeEnemy = EnemyType::Shark; }),
                [](TypeEnemies& s) { s.hours = 2; });
  Frames(2);
  // Both have died and wait two hours.
  for (TypeEnemies* spawn : {&waiting, &shark}) {
    if (Enemies* enemy = SpawnedEnemy(*spawn)) enemy->TakeDamage(1000, false, 0.0f);
  }
  // Gives the deaths time to finish, so that both spawns are empty before any condition starts.
  Frames(150);
  ASSERT_EQ(SpawnedEnemy(waiting), nullptr);
  ASSERT_EQ(SpawnedEnemy(shark), nullptr);

  // Set by hand so that the gold condition is checked against a known value.
  GameData::SetIsBossMission(false);
  auto gold = Condition(R"({"$type": "MissionConditionGold", "target": 5})");
  gold->Initialize();
  EXPECT_FALSE(GameData::isBossMission());  // other kinds leave the flag alone
  gold->Deinitialize();

  auto boss = Condition(
      R"({"$type": "MissionConditionKill", "target": 1, "enemyType": "Kraken", "level": 1})");
  boss->Initialize();
  EXPECT_TRUE(GameData::isBossMission());
  // The call back takes effect over a frame, far short of the two hours, so the Kraken seen next
  // cannot be an ordinary respawn.
  Frames(1);
  EXPECT_NE(SpawnedEnemy(waiting), nullptr);
  EXPECT_EQ(SpawnedEnemy(shark), nullptr);
  boss->Deinitialize();

  auto sharks = Condition(
      R"({"$type": "MissionConditionKill", "target": 1, "enemyType": "Shark", "level": 1})");
  sharks->Initialize();
  EXPECT_FALSE(GameData::isBossMission());
  EXPECT_EQ(SpawnedEnemy(shark), nullptr);  // only monsters are called back
  sharks->Deinitialize();
}

// One row per text: `identifier` is what GetDescription returns and `textKey` is the key that
// Description looks up.
struct TextCase {
  const char* condition;
  const char* identifier;
  const char* textKey;
};

class ConditionTexts : public MissionsFixture, public ::testing::WithParamInterface<TextCase> {};

// The kit answers a text's key when it has no text for it, so the key is what shows here; the
// English texts behind the keys are checked with the mission tables.
TEST_P(ConditionTexts, IdentifierAndTextKey) {
  auto condition = Condition(GetParam().condition);
  // An unreadable condition stops the test here, before the null pointer is used.
  ASSERT_NE(condition, nullptr);
  EXPECT_EQ(condition->GetDescription(), GetParam().identifier);
  EXPECT_EQ(condition->Description(), GetParam().textKey);
}

// Each identifier ends in the target, and a kill identifier also carries the level, so missions
// that differ only in numbers stay distinct. The text keys leave the numbers out and are shared by
// them. For any kind of enemy the identifier keeps the raw -1, while the key says everything.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ConditionTexts,
    ::testing::Values(
        TextCase{R"({"$type": "MissionConditionBuild", "target": 3, "buildingType": "Shipyard"})",
                 "Build_Shipyard_3", "mission_description_build_shipyard"},
        TextCase{R"({"$type": "MissionConditionKill", "target": 10, "enemyType": "Shark",
                     "level": 2})",
                 "Kill_Shark_lvl2_10", "mission_description_kill_shark"},
        TextCase{R"({"$type": "MissionConditionKill", "target": 4, "enemyType": -1, "level": 1})",
                 "Kill_-1_lvl1_4", "mission_description_kill_everything"},
        TextCase{R"({"$type": "MissionConditionGold", "target": 500})", "CollectGold_500",
                 "mission_description_collect_gold"},
        TextCase{R"({"$type": "MissionConditionExchangeBarrels", "target": 8})",
                 "ExchangeBarrels_8", "mission_description_exchange_barrels"},
        TextCase{
            R"({"$type": "MissionConditionUpgradeShip", "target": 5, "upgradeType": "Damage"})",
            "Upgrade_Damage_5", "mission_description_upgrade_damage"},
        TextCase{R"({"$type": "MissionConditionsBrothelCapacity", "target": 2})",
                 "Upgrade_brothel_capacity_2", "mission_description_upgrade_brothel_capacity"},
        TextCase{R"({"$type": "MissionConditionsBrothelIncome", "target": 2})",
                 "Upgrade_brothel_income_2", "mission_description_upgrade_brothel_income"}));

}  // namespace
}  // namespace game::testing
