#include <gtest/gtest.h>

#include <string>

#include "engine/content/ContentLoader.h"
#include "game/buildings/BuildingLighthouse.h"
#include "game/buildings/BuildingShipyard.h"
#include "game/enemies/Enemies.h"
#include "game/enemies/TypeEnemies.h"
#include "tests/game/enemies/CombatFixture.h"

namespace game::testing {
namespace {

using engine::Vector3;

// The bosses of the kraken, hydra and giant reptile islands, as they ship: out of reach at
// today's sailing range, and a fight once the range is widened the way the lighthouse does it.
class Bosses : public CombatFixture {
 protected:
  struct Found {
    TypeEnemies* spawn = nullptr;
    Enemies* boss = nullptr;
  };
  Found LoadBoss(int number) {
    Boot(std::nullopt);
    EXPECT_TRUE(rt().LoadSceneNow(number));
    for (const std::string& report : rt().Content().Reports()) ADD_FAILURE() << report;
    Frames(10);
    data_ = scene().FindObjectOfType<GameData>();
    ship_ = data_ ? data_->character.Get() : nullptr;
    Found found;
    for (TypeEnemies* spawn : scene().FindObjectsOfType<TypeEnemies>())
      if (spawn->isBoss) found = Found{spawn, SpawnedEnemy(*spawn)};
    return found;
  }
  /// The ship on the island's side of the boss, `distance` from it.
  void SailNextTo(const Enemies& enemy, float distance) {
    const Vector3 at = enemy.transform().Position();
    ship_->transform().SetPosition(at - at.Normalized() * distance);
  }
  engine::GameObject* ship_ = nullptr;
};

TEST_F(Bosses, TheMonsterBossesFightOnceTheRangeReachesThem) {
  struct Case {
    int scene;
    EnemyType kind;
  };
  const Case cases[] = {{1, EnemyType::Kraken}, {3, EnemyType::Hydra}, {5, EnemyType::Godzilla}};
  for (const Case& c : cases) {
    SCOPED_TRACE("scene " + std::to_string(c.scene));
    Found found = LoadBoss(c.scene);
    ASSERT_NE(found.boss, nullptr);
    ASSERT_NE(ship_, nullptr);
    EXPECT_EQ(found.boss->typeEnemy, c.kind);
    auto* movement = ship_->GetComponent<CharacterMovement>();
    auto* health = ship_->GetComponent<CharacterHealth>();
    ASSERT_NE(movement, nullptr);
    ASSERT_NE(health, nullptr);
    const float distance = found.boss->transform().Position().Magnitude();
    ASSERT_GE(movement->maxDistaceFromIsland, 140.0f);
    ASSERT_GT(distance, movement->maxDistaceFromIsland) << "out of today's reach";
    ASSERT_NE(found.boss->BossMarker(), nullptr);
    EXPECT_FALSE(found.boss->BossMarker()->ActiveSelf()) << "no marker while out of reach";

    // Parked beside it anyway, the ship is neither shot at nor shoots.
    SailNextTo(*found.boss, 25.0f);
    Frames(100);
    EXPECT_FALSE(found.boss->isAttak);
    EXPECT_EQ(found.boss->currentHp, static_cast<float>(found.boss->maxHealth));

    // The lighthouse widens the range and tells the enemies.
    movement->maxDistaceFromIsland = 300.0f;
    BuildingLighthouse::LighhouseUp.Raise();
    EXPECT_TRUE(found.boss->BossMarker()->ActiveSelf());
    const float fullShip = health->currentHp;
    const bool fought = rt().RunUntil(
        [&] {
          return found.boss->isAttak && health->currentHp < fullShip &&
                 found.boss->currentHp < static_cast<float>(found.boss->maxHealth);
        },
        400, 0.1f);
    EXPECT_TRUE(fought) << "the boss and the ship trade blows";
  }
}

TEST_F(Bosses, AShipBuiltUpOnTheIslandSinksItsMonsterBoss) {
  // A mid-island ship from the shipyard table (damage, guns and health levels 5 to 6), parked
  // at the boss without dodging its attacks: the fight is hard but winnable.
  const int scenes[] = {1, 3, 5};
  for (const int number : scenes) {
    SCOPED_TRACE("scene " + std::to_string(number));
    Found found = LoadBoss(number);
    ASSERT_NE(found.boss, nullptr);
    ASSERT_NE(ship_, nullptr);
    ship_->GetComponent<CharacterMovement>()->maxDistaceFromIsland = 300.0f;
    auto* shooting = ship_->GetComponent<CharacterShooting>();
    auto* health = ship_->GetComponent<CharacterHealth>();
    shooting->damage = 40;
    BuildingShipyard::AddGunsToShip(*ship_, 6);
    health->maxHealth = 430;
    health->UpdateHpSlider(true);
    SailNextTo(*found.boss, 25.0f);
    int kills = 0;
    engine::Subscription died(Enemies::OnEnemyDie, [&](Enemies& e) { kills += &e == found.boss; });
    int sinkings = 0;
    engine::Subscription sunk(CharacterHealth::CharacterDie, [&] { ++sinkings; });
    rt().RunUntil([&] { return kills > 0 || sinkings > 0; }, 1200, 0.1f);
    EXPECT_EQ(kills, 1) << "the boss still has " << found.boss->currentHp;
    EXPECT_EQ(sinkings, 0);
    EXPECT_LT(health->currentHp, static_cast<float>(health->GetCharacterHp()))
        << "the boss fought back";
  }
}

}  // namespace
}  // namespace game::testing
