/*
 * Checks how the player's ship loses, regains and displays health, and what happens once it
 * reaches zero. Damage goes through TakeDamage, where a dodge can cancel it. Reaching zero starts
 * a sinking of about one second, which ends in a respawn at home or, with barrels on board, in a
 * revival offer. Other tests call single steps such as LostLoot, FastRegen and DrawFireOnBoard
 * directly, without playing the whole sequence. A frame lasts 0.02 s, so frame counts in these
 * tests stand for spans of time.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/content/Template.h"
#include "engine/fx/ParticleEffect.h"
#include "game/analytics/AnalyticsEvents.h"
#include "game/core/TableLoader.h"
#include "game/ship/CharacterHealth.h"
#include "game/ship/ShipSpecialStats.h"
#include "game/ui/HealthBar.h"
#include "tests/game/enemies/CombatFixture.h"

namespace game::testing {
namespace {

using engine::Vector3;

// Puts the ship at (50, 0, 50) and its respawn point at (0, 0, -40), far enough apart for a
// respawn to be told from staying put. The base set-up and the world come first, and the respawn
// point is assigned after MakeShip has filled in health_. One frame then runs before the test
// body.
class ShipHealth : public CombatFixture {
 protected:
  void SetUp() override {
    CombatFixture::SetUp();
    MakeWorld();
    engine::GameObject& home = scene().CreateObject("Home");
    home.transform().SetPosition(Vector3{0, 0, -40});
    MakeShip(Vector3{50, 0, 50});
    health_->respawnPoint = &home;
    Frames(1);
  }
  // A total chance of zero is not enough, because a draw of 0 would still dodge. Minus one pushes
  // the limit well below the lowest draw, so hits land without depending on luck.
  void NoDodging() { health_->addedEvasionChance = -1.0f; }
  // The 2 and the enemy type have no influence on the damage expected here; they turn up again in
  // the death event as "2" and "enemy_ship".
  void Hit(float damage) { health_->TakeDamage(damage, 2, static_cast<int>(EnemyType::EnemyShip)); }
};

TEST_F(ShipHealth, MaximumHealthGrowsWithTheCrewHalvesGoingToEven) {
  struct Case {
    int table, crew, reinforcement, max;
  };
  // Reinforcement is a percentage of table and crew health together, and the result is rounded
  // with halves going to even. 200 + 5 raised by 10% is 225.5, which gives 226; 2 raised by 25% is
  // 2.5, which gives 2; and 6 raised by 25% is 7.5, which gives 8.
  for (const Case c : {Case{200, 5, 10, 226}, Case{100, 0, 0, 100}, Case{100, 0, 25, 125},
                       Case{2, 0, 25, 2}, Case{6, 0, 25, 8}, Case{150, 10, 0, 160}}) {
    health_->maxHealth = c.table;
    health_->addedHealth = c.crew;
    health_->addedReinforcement = c.reinforcement;
    EXPECT_EQ(health_->GetCharacterHp(), c.max)
        << c.table << " " << c.crew << " " << c.reinforcement;
  }
}

TEST_F(ShipHealth, EvasionDodgesDrawsUpToTheTotalChance) {
  health_->evasionChance = 0.05f;
  health_->addedEvasionChance = 0.02f;
  health_->addedSpecialEvasionChance = 0.03f;
  // The three chances add up to 0.10, which makes the limit 10. The comparison includes the limit,
  // so draws 0 to 10 dodge, eleven of the hundred.
  for (int a = 0; a < 100; ++a) EXPECT_EQ(health_->IsEvaded(a), a <= 10) << a;
  health_->evasionChance = health_->addedEvasionChance = health_->addedSpecialEvasionChance = 0.0f;
  EXPECT_TRUE(health_->IsEvaded(0));  // one draw in a hundred dodges even without a chance
  EXPECT_FALSE(health_->IsEvaded(1));
}

TEST_F(ShipHealth, ADodgedHitChangesNothingButShowsTheDodge) {
  kit().SetText("health_bar_evasion", "Missed!");
  health_->evasionChance = 1.0f;
  Hit(30.0f);
  EXPECT_EQ(health_->currentHp, 100.0f);
  ASSERT_NE(health_->hpBar(), nullptr);
  EXPECT_EQ(health_->hpBar()->LastPopupText(), "Missed!");
}

TEST_F(ShipHealth, HalfAPointAboveZeroSurvivesAndExactlyZeroSinksOnce) {
  NoDodging();
  int sank = 0;
  engine::Subscription sinking(CharacterHealth::CharacterDie, [&sank] { ++sank; });
  // 10.5 and 0.5 are exact in binary, so these comparisons need no tolerance. A ship with 0.5 left
  // is still afloat, which shows that health is not rounded down before the test for sinking.
  health_->currentHp = 10.5f;
  Hit(10.0f);
  EXPECT_EQ(health_->currentHp, 0.5f);
  EXPECT_EQ(sank, 0);
  EXPECT_EQ(health_->hpBar()->Hp(), 0.5f);
  Hit(0.5f);
  EXPECT_EQ(sank, 1);
  EXPECT_TRUE(health_->IsSinking());
  Hit(50.0f);  // hits during the sinking change nothing
  EXPECT_EQ(sank, 1);
  EXPECT_EQ(health_->currentHp, 0.0f);
  const VorlaneCall* death = kit().LastEvent(AnalyticsEvents::kDeath);
  ASSERT_NE(death, nullptr);
  // The arguments are searched by content, so the test does not depend on their positions in the
  // event.
  EXPECT_NE(std::find(death->args.begin(), death->args.end(), "enemy_ship"), death->args.end());
  EXPECT_NE(std::find(death->args.begin(), death->args.end(), "2"), death->args.end());
}

TEST_F(ShipHealth, AnEmptyHoldIsNeverOfferedRevivalTheShipRespawnsAtHome) {
  NoDodging();
  engine::GameObject& panel = scene().CreateObject("RevivePanel", nullptr, false);
  health_->RewardResurectUI = &panel;
  health_->currentHp = 5.0f;
  Hit(5.0f);
  EXPECT_TRUE(health_->IsSinking());
  // 45 frames are 0.9 s, just inside the sinking second, so the ship must not have moved yet. The
  // next ten bring it to 1.1 s.
  Frames(45);
  EXPECT_TRUE(health_->IsSinking());
  EXPECT_EQ(health_->transform().Position(), (Vector3{50, 0, 50}));
  Frames(10);  // the sinking second is over
  EXPECT_FALSE(panel.ActiveSelf());
  EXPECT_FALSE(health_->IsSinking());
  EXPECT_TRUE(health_->gameObject().ActiveSelf());
  EXPECT_EQ(health_->transform().Position(), (Vector3{0, 0, -40}));
  EXPECT_EQ(health_->currentHp, 100.0f);
  // The interstitial belongs to the plain respawn. When the revival offer opens instead, none is
  // shown, as the next test checks.
  const VorlaneCall* inter = kit().Last("showInterstitial");
  ASSERT_NE(inter, nullptr);
  EXPECT_EQ(inter->args.front(), CharacterHealth::kDeathInterstitial);
}

TEST_F(ShipHealth, ACargoOnBoardOpensTheOfferAndTheShipWaitsWhereItSank) {
  NoDodging();
  wallet_->Increase(Currency::Barrel, 4, "test", false);
  engine::GameObject& panel = scene().CreateObject("RevivePanel", nullptr, false);
  health_->RewardResurectUI = &panel;
  health_->currentHp = 5.0f;
  Hit(8.0f);
  Frames(55);
  EXPECT_TRUE(panel.ActiveSelf());
  // The ship is switched off but keeps its place, and the barrels stay in the wallet while the
  // offer is open.
  EXPECT_FALSE(health_->gameObject().ActiveSelf());
  EXPECT_EQ(health_->transform().Position(), (Vector3{50, 0, 50}));
  EXPECT_EQ(wallet_->GetCount(Currency::Barrel), 4);
  EXPECT_EQ(kit().Count("showInterstitial"), 0);
}

TEST_F(ShipHealth, LostLootTakesEveryBarrelAndLeavesHalfTheLostShareRoundedToEven) {
  struct Case {
    int carried, percent, pile, left;
  };
  // Two roundings follow each other, both with halves to even. For 10 barrels at 50% the share is
  // 5 and half of it, 2.5, gives a pile of 2. For 7 at 20% the share of 1.4 becomes 1, and its
  // half, 0.5, becomes 0. For 1 at 50% the share of 0.5 already rounds to 0, so nothing is lost
  // and the barrel stays on board.
  for (const Case c : {Case{10, 50, 2, 0}, Case{1, 50, -1, 1}, Case{3, 50, 1, 0}, Case{7, 20, 0, 0},
                       Case{0, 50, -1, 0}}) {
    // Piles from earlier cases are still in the scene, so only the entries past this count belong
    // to the current case.
    const size_t before = LostPiles().size();
    // An earlier case can leave a barrel behind, as the one with a single barrel does, so the hold
    // is emptied before it is filled.
    wallet_->Decrease(Currency::Barrel, wallet_->GetCount(Currency::Barrel), "test", false);
    wallet_->Increase(Currency::Barrel, c.carried, "test", false);
    // This writes to the loaded table itself, which LostLoot reads, so the percentage has to be
    // set before the call.
    TableLoader::Load<ShipSpecialStats>(ShipSpecialStats::kDefaultName)->lostLootPersent =
        c.percent;
    health_->LostLoot();
    const std::vector<int> all = LostPiles();
    const std::vector<int> piles(all.begin() + static_cast<std::ptrdiff_t>(before), all.end());
    EXPECT_EQ(wallet_->GetCount(Currency::Barrel), c.left) << c.carried << " at " << c.percent;
    // -1 stands for no pile at all. That differs from 0, where a pile is created with nothing in
    // it.
    if (c.pile < 0) {
      EXPECT_TRUE(piles.empty()) << c.carried;
    } else {
      EXPECT_EQ(piles, std::vector<int>{c.pile}) << c.carried;
    }
  }
}

TEST_F(ShipHealth, TheLostCargoPileIsLeftWhereTheShipSank) {
  wallet_->Increase(Currency::Barrel, 10, "test", false);
  health_->LostLoot();
  const TakeLostedLoot* pile = scene().FindObjectOfType<TakeLostedLoot>();
  ASSERT_NE(pile, nullptr);
  EXPECT_EQ(pile->transform().Position(), (Vector3{50, 0, 50}));
  EXPECT_EQ(pile->Size, 2);
}

TEST_F(ShipHealth, RegenerationWaitsForQuietTimeAndStopsWhileFighting) {
  health_->addedRepair = 1;  // 4 from the tuning plus the crew's repair
  health_->currentHp = 50.0f;
  // The frame run in SetUp has already moved these timers, so both are zeroed to make the counted
  // frames start from a known moment.
  health_->nonFigthTime = 0.0f;
  health_->timeBetweenRegen = 0.0f;
  Frames(150);  // 3 s: within the 4 s quiet time
  EXPECT_EQ(health_->currentHp, 50.0f);
  Frames(60);
  EXPECT_EQ(health_->currentHp, 55.0f);
  health_->isAttak = true;
  Frames(200);
  EXPECT_EQ(health_->currentHp, 55.0f);
  health_->isAttak = false;
  // After the fight flag is cleared by hand, the next 5 points come within 52 frames, or 1.04 s,
  // and not after another four seconds.
  Frames(52);
  EXPECT_EQ(health_->currentHp, 60.0f);
}

TEST_F(ShipHealth, FastRegenerationAtHomeTicksEveryThirdOfASecondEvenInAFight) {
  health_->currentHp = 50.0f;
  health_->isAttak = true;
  health_->timeBetweenRegen = 0.0f;
  // FastRegen is called directly and no frames run, so ordinary regeneration cannot add to the
  // result. Fifteen calls of 0.02 s make 0.3 s and bring one tick of 12 points, from 50 to 62.
  for (int i = 0; i < 15; ++i) health_->FastRegen();
  EXPECT_EQ(health_->currentHp, 62.0f);  // 0.3 s of steps: one tick of shipyardRegen
  for (int i = 0; i < 15; ++i) health_->FastRegen();
  EXPECT_EQ(health_->currentHp, 74.0f);
  health_->currentHp = 100.0f;
  for (int i = 0; i < 30; ++i) health_->FastRegen();
  EXPECT_EQ(health_->currentHp, 100.0f);
}

TEST_F(ShipHealth, SmokeBelowSixtyPercentAndFireBelowTwenty) {
  engine::GameObject& fx = scene().CreateObject("Fx");
  auto& smoke = fx.AddComponent<engine::ParticleEffect>();
  auto& fire = scene().CreateObject("Fire").AddComponent<engine::ParticleEffect>();
  smoke.SetLoop(true);
  fire.SetLoop(true);
  health_->SmokeFx = &smoke;
  health_->BurnFx = &fire;
  struct Case {
    float hp;
    bool smoking, burning;
  };
  // The maximum is 100, so the health values are also percentages. The last case checks two
  // things: exactly 60 does not smoke, and effects started by the case before it are stopped
  // again.
  for (const Case c : {Case{70, false, false}, Case{59, true, false}, Case{19, true, true},
                       Case{60, false, false}}) {
    health_->currentHp = c.hp;
    health_->DrawFireOnBoard();
    EXPECT_EQ(smoke.IsPlaying(), c.smoking) << c.hp;
    EXPECT_EQ(fire.IsPlaying(), c.burning) << c.hp;
  }
  health_->currentHp = 10.0f;
  // The flag overrides health: at 10 points both effects would otherwise play.
  health_->isNeedDrawFire = false;
  health_->DrawFireOnBoard();
  EXPECT_FALSE(smoke.IsPlaying());
  EXPECT_FALSE(fire.IsPlaying());
}

TEST_F(ShipHealth, TheBarFollowsHealthWrittenDirectlyByOtherParts) {
  HealthBar* bar = health_->hpBar();
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->MaxHp(), 100.0f);
  health_->maxHealth = 170;
  // Health is written without TakeDamage, so nothing notifies the bar. It has to pick up both the
  // maximum and the current value during the next frame.
  health_->currentHp = 170.0f;
  Frames(1);
  EXPECT_EQ(bar->MaxHp(), 170.0f);
  EXPECT_EQ(bar->Hp(), 170.0f);
  EXPECT_EQ(bar->LootRoot.Get(), nullptr);  // the player's bar has no loot line
}

}  // namespace
}  // namespace game::testing
