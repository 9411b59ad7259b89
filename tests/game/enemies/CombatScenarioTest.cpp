#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/content/ContentLoader.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiSystem.h"
#include "game/analytics/AnalyticsEvents.h"
#include "game/enemies/Enemies.h"
#include "game/enemies/TypeEnemies.h"
#include "game/loot/DroppedLootManager.h"
#include "game/ship/RewardRessurectPanel.h"
#include "tests/game/enemies/CombatFixture.h"

namespace game::testing {
namespace {

using engine::Vector3;

// The first island as it ships: its scene, the player ship's template and the island's combat
// template, run headless. The ship fights the enemies near the island to the death on both sides.
class CombatScenario : public CombatFixture {
 protected:
  void SetUp() override {
    CombatFixture::SetUp();
    ASSERT_TRUE(rt().LoadSceneNow(0));
    for (const std::string& report : rt().Content().Reports()) ADD_FAILURE() << report;
    Frames(10);
    data_ = scene().FindObjectOfType<GameData>();
    ASSERT_NE(data_, nullptr);
    wallet_ = Wallet::Instance();
    ASSERT_NE(wallet_, nullptr);
    ship_ = data_->character.Get();
    ASSERT_NE(ship_, nullptr);
    health_ = ship_->GetComponent<CharacterHealth>();
    shooting_ = ship_->GetComponent<CharacterShooting>();
    home_ = ship_->transform().Position();
  }
  TypeEnemies& Spawn(int id) {
    for (TypeEnemies* spawn : scene().FindObjectsOfType<TypeEnemies>())
      if (spawn->SpawnId() == id) return *spawn;
    ADD_FAILURE() << "no spawn point " << id;
    return *scene().FindObjectOfType<TypeEnemies>();
  }
  /// Puts the ship `distance` units from the enemy, on the island's side of it.
  void SailNextTo(const Enemies& enemy, float distance) {
    const Vector3 at = enemy.transform().Position();
    ship_->transform().SetPosition(at - at.Normalized() * distance);
  }
  /// Frames of 0.1 s (five physics steps) until `done` or `seconds` have passed.
  bool RunFor(float seconds, const std::function<bool()>& done) {
    return rt().RunUntil(done, static_cast<int>(seconds / 0.1f), 0.1f);
  }

  engine::GameObject* ship_ = nullptr;
  Vector3 home_;
};

TEST_F(CombatScenario, TheShipSinksAWarshipWhichReturnsOnItsTimer) {
  TypeEnemies& spawn = Spawn(40002);
  Enemies* warship = SpawnedEnemy(spawn);
  ASSERT_NE(warship, nullptr);
  ASSERT_NE(warship->Bar(), nullptr);
  const std::vector<DroppedLoot>& drops = data_->droppedLootManager->droppedLoots;
  int kills = 0;
  engine::Subscription died(Enemies::OnEnemyDie, [&](Enemies& e) { kills += &e == warship; });
  engine::Ref<Enemies> alive(warship);

  SailNextTo(*warship, 24.0f);
  ASSERT_TRUE(RunFor(40.0f, [&] { return kills > 0; })) << "the warship survived";
  EXPECT_LT(health_->currentHp, static_cast<float>(health_->GetCharacterHp()))
      << "the warship fired back";
  ASSERT_EQ(drops.size(), 2u);
  EXPECT_EQ(drops[0].barrels, 2);
  EXPECT_EQ(drops[1].coins, 15);
  EXPECT_EQ(kit().Events(AnalyticsEvents::kKill).size(), 1u);
  EXPECT_EQ(GameData::GetTime(40002), rt().Device().Now());

  ASSERT_TRUE(RunFor(3.0f, [&] { return !alive; }));
  Frames(1);  // the countdown starts with the next physics step
  EXPECT_TRUE(spawn.IsWaiting());
  EXPECT_FALSE(spawn.currentTimer().empty());
  EXPECT_FALSE(RunFor(85.0f, [&] { return static_cast<bool>(spawn.currentEnemy); }));
  EXPECT_TRUE(RunFor(6.0f, [&] { return static_cast<bool>(spawn.currentEnemy); }))
      << "the warship is back after its 90 s";
}

TEST_F(CombatScenario, AHarmlessMerchantSinksUnderFire) {
  Enemies* merchant = SpawnedEnemy(Spawn(40001));
  ASSERT_NE(merchant, nullptr);
  engine::Ref<engine::GameObject> wreck(&merchant->gameObject());
  // It keeps to its route under fire, so the ship keeps up with it.
  ASSERT_TRUE(RunFor(40.0f, [&] {
    if (merchant->IsDead()) return true;
    SailNextTo(*merchant, 22.0f);
    return false;
  }));
  EXPECT_TRUE(RunFor(1.9f, [&] { return wreck && wreck->transform().Position().y < -8.0f; }));
}

TEST_F(CombatScenario, TheShipSinksOffersRevivalWithCargoAndRespawnsAtHomeWithout) {
  kit().SetRewardedAvailable(true);
  Enemies* warship = SpawnedEnemy(Spawn(40002));
  ASSERT_NE(warship, nullptr);
  auto* panel = scene().FindObjectOfType<RewardRessurectPanel>(true);
  ASSERT_NE(panel, nullptr);

  // With barrels on board: the offer; declining it takes the cargo and sends the ship home.
  wallet_->Increase(Currency::Barrel, 5, "test", false);
  health_->currentHp = 3.0f;
  SailNextTo(*warship, 24.0f);
  warship->maxHealth = warship->currentHp = 100000.0f;
  ASSERT_TRUE(RunFor(30.0f, [&] { return health_->IsSinking(); })) << "the warship never hit";
  ASSERT_TRUE(RunFor(2.0f, [&] { return panel->IsOpen(); }));
  EXPECT_FALSE(ship_->ActiveSelf());
  ASSERT_TRUE(rt().Service<engine::UiSystem>().Click(*panel->closeButton));
  EXPECT_EQ(ship_->transform().Position(), home_);
  EXPECT_TRUE(ship_->ActiveSelf());
  EXPECT_EQ(wallet_->GetCount(Currency::Barrel), 0);
  EXPECT_EQ(LostPiles(), std::vector<int>{1});  // 5 at 50 percent rounds to 2, halved
  EXPECT_EQ(health_->currentHp, static_cast<float>(health_->GetCharacterHp()));

  // Without barrels: no offer, straight home. The lost cargo goes first, or the ship would take
  // it up again where it sank.
  for (TakeLostedLoot* pile : scene().FindObjectsOfType<TakeLostedLoot>())
    scene().Destroy(pile->gameObject());
  health_->currentHp = 3.0f;
  SailNextTo(*warship, 24.0f);
  ASSERT_TRUE(RunFor(30.0f, [&] { return health_->IsSinking(); }));
  ASSERT_TRUE(RunFor(2.0f, [&] { return !health_->IsSinking(); }));
  EXPECT_FALSE(panel->IsOpen());
  EXPECT_EQ(ship_->transform().Position(), home_);

  // With barrels and a watched advert: revived where it sank, cargo kept.
  wallet_->Increase(Currency::Barrel, 4, "test", false);
  health_->currentHp = 3.0f;
  SailNextTo(*warship, 24.0f);
  ASSERT_TRUE(RunFor(30.0f, [&] { return health_->IsSinking(); }));
  const Vector3 sankAt = ship_->transform().Position();
  ASSERT_TRUE(RunFor(2.0f, [&] { return panel->IsOpen(); }));
  ASSERT_TRUE(rt().Service<engine::UiSystem>().Click(*panel->reviveButton));
  EXPECT_TRUE(ship_->ActiveSelf());
  EXPECT_EQ(ship_->transform().Position(), sankAt);
  EXPECT_EQ(wallet_->GetCount(Currency::Barrel), 4);
  EXPECT_EQ(kit().Events(AnalyticsEvents::kDeath).size(), 3u);
}

}  // namespace
}  // namespace game::testing
