/*
 * Exercises the base enemy in a world built in code: regeneration, starting and ending fights,
 * turning, damage, death, loot, the health bar and the boss marker. Each test calls MakeWorld
 * first, then adds a ship where a fight or the sailing range matters, then enemies, either
 * directly or through a spawn point. Frames moves time on by 0.02 s a step, so frame counts stand
 * for exact moments. Outcomes are read from the enemy's own fields, static events, the wallet, the
 * loot manager's list and the recorded analytics calls.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Text.h"
#include "game/analytics/AnalyticsEvents.h"
#include "game/buildings/BuildingLighthouse.h"
#include "game/core/Currency.h"
#include "game/enemies/Enemies.h"
#include "game/enemies/Warship.h"
#include "game/loot/DroppedLootManager.h"
#include "game/loot/TakeBarrels.h"
#include "game/loot/TakeCoin.h"
#include "game/ui/HealthBar.h"
#include "game/ui/TopPanel.h"
#include "tests/game/enemies/CombatFixture.h"

namespace game::testing {
namespace {

using engine::Vector3;

// Adds no set-up of its own, so every test has to call MakeWorld before anything else. MakeShip
// hands the ship to GameData only if data_ already exists.
class EnemyCore : public CombatFixture {};

// ------------------------------------------------------------------------------ regeneration

TEST_F(EnemyCore, RegenerationTicksTruncatedPercentOfMaxHealthOncePerSecondOutOfCombat) {
  MakeWorld();
  struct Case {
    int maxHealth;
    int perTick;
  };
  // Five percent of the maximum, cut to a whole number: 90 gives 4.5 and so 4, while 10 gives 0.5
  // and so never heals at all.
  for (const Case c : {Case{90, 4}, Case{10, 0}, Case{100, 5}, Case{40, 2}}) {
    Enemies& enemy = MakeEnemy(Vector3{0, 0, 300}, [&](Enemies& e) {
      e.maxHealth = c.maxHealth;
      e.HpBar.name = kBar;
    });
    Frames(1);  // creation: the bar exists from here
    ASSERT_NE(enemy.Bar(), nullptr);
    // Starting at 1 leaves room for two full ticks in each case, so the maximum never cuts a tick
    // short.
    enemy.currentHp = 1.0f;
    // Puts the enemy just past its quiet time, and the next line restarts the interval between
    // ticks, so the frames below measure that interval alone.
    enemy.nonFigthTime = enemy.regenAfterFightMs + 1.0f;
    enemy.timeBetweenRegen = 0.0f;
    // 49 frames are 0.98 s, just short of a tick. Two more make 1.02 s and one tick, and a further
    // 51 make 2.04 s and the second.
    Frames(49);
    EXPECT_EQ(enemy.currentHp, 1.0f) << c.maxHealth << ": no tick before a second has passed";
    Frames(2);
    EXPECT_EQ(enemy.currentHp, 1.0f + static_cast<float>(c.perTick)) << c.maxHealth;
    Frames(51);
    EXPECT_EQ(enemy.currentHp, 1.0f + 2.0f * static_cast<float>(c.perTick)) << c.maxHealth;
    // The next case creates its enemy at the same position, so this one has to go first.
    scene().Destroy(enemy.gameObject());
    Frames(1);
  }
}

TEST_F(EnemyCore, RegenerationWaitsForTheQuietTimeAndNeedsABar) {
  MakeWorld();
  Enemies& withBar = MakeEnemy(Vector3{0, 0, 300}, [](Enemies& e) { e.HpBar.name = kBar; });
  // No bar template is named here, so this enemy has no bar. It sits as far from the island as the
  // other one, which leaves the bar as the only difference.
  Enemies& withoutBar = MakeEnemy(Vector3{0, 0, -300});
  Frames(1);
  for (Enemies* e : {&withBar, &withoutBar}) {
    e->currentHp = 50.0f;
    e->nonFigthTime = 0.0f;
  }
  Frames(9 * 50);  // 9 s: still inside the 10 s quiet time
  EXPECT_EQ(withBar.currentHp, 50.0f);
  // Twelve seconds in all, which covers the 10 s quiet time and a full one-second interval after
  // it.
  Frames(3 * 50);
  EXPECT_GT(withBar.currentHp, 50.0f);
  EXPECT_EQ(withoutBar.currentHp, 50.0f);
}

// ------------------------------------------------------------------------------ fighting

TEST_F(EnemyCore, AnEnemyAtExactlyTheSailingRangeDoesNotFightBack) {
  MakeWorld();
  // The extra reach of 30 puts the enemy inside the firing sphere at 50 units. That separates the
  // two conditions: isEntered comes from the sphere, while isAttak also needs the enemy to be
  // closer to the island than the sailing range.
  MakeShip(Vector3{0, 0, 0}, 50.0f, 30.0f);
  Warship& atLimit = MakeEnemy<Warship>(Vector3{0, 0, 50}, [](Warship& w) {
    // One shot per physics step, so a fight would show up as projectiles within the few frames run
    // here.
    w.timeBetweenShotsMs = 20.0f;
    w.projectile.name = "enemies/enemy_cannonball";
  });
  Frames(20);
  EXPECT_TRUE(atLimit.isEntered);
  EXPECT_FALSE(atLimit.isAttak);
  EXPECT_EQ(ProjectileCount(), 0u);

  // Half a unit inside the range is enough. The limit itself is excluded, unlike the boss
  // marker's, which includes it.
  atLimit.transform().SetPosition(Vector3{0, 0, 49.5f});
  Frames(3);
  EXPECT_TRUE(atLimit.isAttak);
  EXPECT_GT(ProjectileCount(), 0u);
}

TEST_F(EnemyCore, EnemyShipsPresentTheirBroadsideOtherKindsFaceTheShip) {
  MakeWorld();
  MakeShip(Vector3{0, 0, 0}, 500.0f);
  struct Case {
    EnemyType type;
    float yaw;
  };
  // The yaw is measured from the direction to the ship: -90 turns the enemy side-on, 0 points it
  // straight at the ship.
  for (const Case c : {Case{EnemyType::EnemyShip, -90.0f}, Case{EnemyType::Shark, 0.0f},
                       Case{EnemyType::Kraken, 0.0f}}) {
    Enemies& enemy = MakeEnemy(Vector3{20, 0, 10}, [&](Enemies& e) {
      e.typeEnemy = c.type;
      e.turnSpeed = 50000;  // 50 whole turns a second: one step lands on the wanted rotation
    });
    Frames(4);
    ASSERT_TRUE(enemy.isAttak);
    // From (20, 0, 10) to the origin this is about (-0.894, 0, -0.447).
    const Vector3 toShip = (Vector3{0, 0, 0} - enemy.transform().Position()).Normalized();
    const Vector3 expected = engine::Quaternion::AngleAxis(c.yaw, Vector3::Up()) * toShip;
    const Vector3 forward = enemy.transform().Forward();
    EXPECT_NEAR(forward.x, expected.x, 1e-3f) << static_cast<int>(c.type);
    EXPECT_NEAR(forward.z, expected.z, 1e-3f) << static_cast<int>(c.type);
    scene().Destroy(enemy.gameObject());
    Frames(1);
  }
}

TEST_F(EnemyCore, TurnSpeedBelowAThousandDoesNotTurn) {
  MakeWorld();
  MakeShip(Vector3{0, 0, 0}, 500.0f);
  // Speed counts in whole thousands: 50000 gives 50 turns a second, 999 gives none. The rotation
  // can therefore be compared for exact equality.
  Enemies& enemy = MakeEnemy(Vector3{20, 0, 10}, [](Enemies& e) { e.turnSpeed = 999; });
  const engine::Quaternion before = enemy.transform().Rotation();
  Frames(20);
  // Without this check the test would also pass if the enemy had simply never entered the fight.
  ASSERT_TRUE(enemy.isAttak);
  EXPECT_EQ(enemy.transform().Rotation(), before);
}

TEST_F(EnemyCore, LeavingTheFiringRangeOrASinkingShipEndsTheFight) {
  MakeWorld();
  engine::GameObject& ship = MakeShip(Vector3{0, 0, 0}, 500.0f);
  Enemies& enemy = MakeEnemy(Vector3{20, 0, 10});
  Frames(3);
  ASSERT_TRUE(enemy.isAttak);
  ASSERT_EQ(shooting_->enemiesInRange.size(), 1u);
  // Only the ship moves. The enemy stays well inside the 500 sailing range, so it is the lost
  // contact with the firing sphere that ends the fight, on both sides.
  ship.transform().SetPosition(Vector3{300, 0, 0});
  Frames(2);
  EXPECT_FALSE(enemy.isAttak);
  EXPECT_FALSE(enemy.isEntered);
  EXPECT_TRUE(shooting_->enemiesInRange.empty());

  ship.transform().SetPosition(Vector3{0, 0, 0});
  Frames(3);
  ASSERT_TRUE(enemy.isAttak);
  // Raises the event alone, leaving the ship's health and position untouched. No frame runs before
  // the checks, so the enemy must drop the fight inside the event call.
  CharacterHealth::CharacterDie.Raise();
  EXPECT_FALSE(enemy.isAttak);
  EXPECT_FALSE(enemy.isEntered);
}

TEST_F(EnemyCore, AShipThatSinksAndComesBackWithinReachCanShootAgain) {
  // An empty hold sends the sunk ship straight home; home is beside the enemy here.
  MakeWorld();
  MakeShip(Vector3{0, 0, 0}, 500.0f);
  Enemies& enemy = MakeEnemy(Vector3{20, 0, 10});
  Frames(3);
  ASSERT_EQ(shooting_->enemiesInRange.size(), 1u);
  // Rules out a dodge, so the 1000 damage is sure to land and sink a ship of 100 health.
  health_->addedEvasionChance = -1.0f;
  health_->TakeDamage(1000.0f, 1, static_cast<int>(EnemyType::EnemyShip));
  ASSERT_TRUE(health_->IsSinking());
  Frames(10);
  EXPECT_TRUE(shooting_->enemiesInRange.empty()) << "no fight while sinking";
  // Allows up to 200 steps, or 4 s, for the ship to sink and come home.
  ASSERT_TRUE(rt().RunUntil([&] { return !health_->IsSinking(); }, 200, kStep));
  Frames(3);
  // The ship returns within reach of an enemy that never left, so the contact has to be made anew.
  // Exactly one entry also shows that the enemy is not listed twice.
  ASSERT_EQ(shooting_->enemiesInRange.size(), 1u);
  EXPECT_TRUE(enemy.isEntered);
  Frames(2);
  EXPECT_EQ(shooting_->TargetEnemy.Get(), &enemy) << "the ship's guns answer again";
}

// ------------------------------------------------------------------------------ hits and death

TEST_F(EnemyCore, HitsLowerHealthAndTheBarAndTheKillingHitDiesOnce) {
  MakeWorld();
  int deaths = 0;
  engine::Subscription died(Enemies::OnEnemyDie, [&deaths](Enemies&) { ++deaths; });
  Enemies& enemy = MakeEnemy(Vector3{0, 0, 300}, [](Enemies& e) {
    e.maxHealth = 50;
    e.level = 2;
    e.HpBar.name = kBar;
  });
  Frames(1);
  HealthBar* bar = enemy.Bar();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->MaxHp(), 50.0f);
  // The three hits add up to the whole health: 50 - 20 = 30, 30 - 12 = 18, 18 - 18 = 0. The true
  // flag on the second one adds the exclamation mark to the popup.
  enemy.TakeDamage(20, false, 1.0f);
  EXPECT_EQ(enemy.currentHp, 30.0f);
  EXPECT_EQ(bar->Hp(), 30.0f);
  EXPECT_EQ(bar->LastPopupText(), "20");
  enemy.TakeDamage(12, true, 1.5f);
  EXPECT_EQ(bar->LastPopupText(), "12!");
  EXPECT_EQ(deaths, 0);
  enemy.TakeDamage(18, false, 1.0f);  // exactly to 0
  EXPECT_EQ(deaths, 1);
  EXPECT_TRUE(enemy.IsDead());
  // A hit on a dead enemy must neither raise the event again nor push health below zero.
  enemy.TakeDamage(18, false, 1.0f);
  EXPECT_EQ(deaths, 1);
  EXPECT_EQ(enemy.currentHp, 0.0f);

  const VorlaneCall* kill = kit().LastEvent(AnalyticsEvents::kKill);
  ASSERT_NE(kill, nullptr);
  const std::vector<std::string>& args = kill->args;
  // The arguments are searched by value, so their order is not fixed here. "2" is the level set
  // above, and "EnemyShip" is the kind an enemy has when none is set.
  EXPECT_NE(std::find(args.begin(), args.end(), "2"), args.end());
  EXPECT_NE(std::find(args.begin(), args.end(), "EnemyShip"), args.end());
}

TEST_F(EnemyCore, TheDeadEnemyGoesAfterTwoSecondsAndItsBarAfterHalfASecond) {
  MakeWorld();
  Enemies& enemy = MakeEnemy(Vector3{0, 0, 300}, [](Enemies& e) { e.HpBar.name = kBar; });
  Frames(1);
  // Refs turn false once their target is destroyed, where plain pointers would dangle.
  engine::Ref<engine::GameObject> object(&enemy.gameObject());
  engine::Ref<HealthBar> bar(enemy.Bar());
  enemy.TakeDamage(1000, false, 1.0f);
  EXPECT_FALSE(enemy.GetComponent<engine::Collider>()->IsEnabled());
  // Counted from the killing hit: 24 frames are 0.48 s and 26 are 0.52 s, either side of the bar's
  // half second. The wreck is then checked at 98 frames (1.96 s) and 101 (2.02 s).
  Frames(24);
  EXPECT_TRUE(bar);
  Frames(2);
  EXPECT_FALSE(bar);
  Frames(72);
  EXPECT_TRUE(object);
  Frames(3);
  EXPECT_FALSE(object);
}

TEST_F(EnemyCore, DeathHandsBarrelsAndCoinsToTheLootManagerAndFliesBlackMarks) {
  MakeWorld();
  const std::vector<DroppedLoot>& drops = data_->droppedLootManager->droppedLoots;
  int landed = 0;
  // Counts black marks as their icons land, which happens later than the wallet credit.
  engine::Subscription ticks(TopPanel::OnCurrencyOneItemAdded, [&](Currency c) {
    if (c == Currency::BlackMark) ++landed;
  });
  TypeEnemies& spawn = MakeSpawn(Vector3{0, 0, 300}, EnemyTemplate<Enemies>([](Enemies& e) {
                                   e.blackMarkUI.name = "enemies/ui/black_mark_icon";
                                 }),
                                 [](TypeEnemies& s) {
                                   s.Barrels = 3;
                                   s.Coins = 10;
                                   s.BlackMark = 2;
                                   s.LootVisual.name = "enemies/loot_barrels";
                                   s.minutes = 1;
                                 });
  Frames(2);
  Enemies* enemy = SpawnedEnemy(spawn);
  ASSERT_NE(enemy, nullptr);
  enemy->TakeDamage(1000, false, 1.0f);

  // Barrels and coins become two separate drops, barrels first, and both exist as soon as the
  // killing call returns.
  ASSERT_EQ(drops.size(), 2u);
  EXPECT_EQ(drops[0].barrels, 3);
  EXPECT_EQ(drops[0].coins, 0);
  for (const DroppedLoot& drop : drops) {  // scattered around the wreck
    EXPECT_LE(std::abs(drop.position.x), DroppedLootManager::positionOffset);
    EXPECT_EQ(drop.position.y, 0.0f);
    EXPECT_LE(std::abs(drop.position.z - 300.0f), DroppedLootManager::positionOffset);
  }
  const TakeBarrels* pile =
      drops[0].spawnedObject ? drops[0].spawnedObject->GetComponent<TakeBarrels>() : nullptr;
  ASSERT_NE(pile, nullptr) << "the spawn point's own pile template";
  EXPECT_EQ(pile->Size, 3);
  EXPECT_EQ(drops[1].barrels, 0);
  EXPECT_EQ(drops[1].coins, 10);
  const TakeCoin* chest =
      drops[1].spawnedObject ? drops[1].spawnedObject->GetComponent<TakeCoin>() : nullptr;
  ASSERT_NE(chest, nullptr) << "GameData's chest";
  EXPECT_EQ(chest->gold, 10);
  EXPECT_EQ(wallet_->GetCount(Currency::BlackMark), 2);  // credited at once
  EXPECT_EQ(landed, 0);
  // 70 frames are 1.4 s.
  Frames(70);  // the slowest icon takes 1.3 s
  EXPECT_EQ(landed, 2);
  // The time of the kill is stored under the spawn point's id.
  EXPECT_EQ(GameData::GetTime(spawn.SpawnId()), rt().Device().Now());
  EXPECT_FLOAT_EQ(spawn.timer, 60.0f);  // the countdown waits until the wreck is gone
}

TEST_F(EnemyCore, AKillWithoutRewardsDropsNothing) {
  MakeWorld();
  const std::vector<DroppedLoot>& drops = data_->droppedLootManager->droppedLoots;
  TypeEnemies& spawn = MakeSpawn(Vector3{0, 0, 300}, EnemyTemplate<Enemies>(), [](TypeEnemies& s) {
    s.Barrels = 0;
    s.Coins = 0;
    s.BlackMark = 0;
  });
  Frames(2);
  ASSERT_NE(SpawnedEnemy(spawn), nullptr);
  SpawnedEnemy(spawn)->TakeDamage(1000, false, 1.0f);
  // A zero amount adds no entry at all, rather than an empty drop.
  EXPECT_TRUE(drops.empty());
  EXPECT_EQ(wallet_->GetCount(Currency::BlackMark), 0);
}

TEST_F(EnemyCore, TheBarShowsLevelLootAndTheSpawnPointsName) {
  MakeWorld();
  // The key is the prefix enemy_name_ followed by the spawn point's nameEnemy.
  kit().SetText("enemy_name_grey_widow", "Grey Widow");
  TypeEnemies& named = MakeSpawn(Vector3{0, 0, 300}, EnemyTemplate<Enemies>([](Enemies& e) {
                                   e.level = 3;
                                   e.HpBar.name = kBar;
                                 }),
                                 [](TypeEnemies& s) {
                                   s.nameEnemy = "grey_widow";
                                   s.isBold = true;
                                   s.Coins = 7;
                                   s.Barrels = 2;
                                   s.BlackMark = 0;
                                 });
  TypeEnemies& plain = MakeSpawn(Vector3{0, 0, -300},
                                 EnemyTemplate<Enemies>([](Enemies& e) { e.HpBar.name = kBar; }));
  Frames(2);
  HealthBar* bar = SpawnedEnemy(named)->Bar();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->levelTxt->GetText(), "3");
  EXPECT_EQ(bar->nameEnemy->GetText(), "<b>Grey Widow</b>");
  EXPECT_TRUE(bar->nameEnemy->gameObject().ActiveSelf());
  EXPECT_EQ(bar->coinsText->GetText(), "7");
  EXPECT_EQ(bar->barrelsText->GetText(), "2");
  EXPECT_TRUE(bar->coinsIcon->ActiveSelf());
  // Zero black marks hide their icon, while the loot row stays up for the coins and barrels.
  EXPECT_FALSE(bar->blackMarkIcon->ActiveSelf());
  EXPECT_TRUE(bar->LootRoot->ActiveSelf());

  HealthBar* plainBar = SpawnedEnemy(plain)->Bar();
  ASSERT_NE(plainBar, nullptr);
  // With no name on the spawn point the label is switched off, not left blank.
  EXPECT_FALSE(plainBar->nameEnemy->gameObject().ActiveSelf());
}

TEST_F(EnemyCore, TheBossMarkerShowsExactlyWhileTheSailingRangeReachesTheBoss) {
  MakeWorld();
  MakeShip(Vector3{0, 0, 0}, 100.0f);
  TypeEnemies& spawn = MakeSpawn(Vector3{0, 0, 120}, EnemyTemplate<Enemies>([](Enemies& e) {
                                   e.Marker.name = "enemies/ui/boss_marker";
                                 }),
                                 [](TypeEnemies& s) { s.isBoss = true; });
  Frames(2);
  Enemies* boss = SpawnedEnemy(spawn);
  ASSERT_NE(boss, nullptr);
  ASSERT_NE(boss->BossMarker(), nullptr);
  EXPECT_FALSE(boss->BossMarker()->ActiveSelf());
  movement_->maxDistaceFromIsland = 120.0f;  // the lighthouse reaches it exactly
  // Changing the range alone does not refresh the marker; this event makes the boss compare again,
  // within the call.
  BuildingLighthouse::LighhouseUp.Raise();
  EXPECT_TRUE(boss->BossMarker()->ActiveSelf());
  EXPECT_EQ(boss->distanseFromIsland, 120.0f);
  EXPECT_EQ(boss->distanseShowMarker, 120.0f);

  // Taken before the kill, so the marker's destruction can be observed. It goes within a frame,
  // long before the wreck does.
  engine::Ref<engine::GameObject> marker(boss->BossMarker());
  boss->TakeDamage(1000, false, 1.0f);
  Frames(1);
  EXPECT_FALSE(marker);
}

}  // namespace
}  // namespace game::testing
