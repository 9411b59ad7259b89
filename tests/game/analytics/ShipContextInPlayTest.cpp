/*
 * Checks that a kill in running play reports the ship's live health and damage, even when the game
 * state object has not been looked up before. The combat fixture supplies world, ship and spawn,
 * and the enemy's death sends the event.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/analytics/AnalyticsEvents.h"
#include "tests/game/enemies/CombatFixture.h"

namespace game::testing {
namespace {

// A kill on a fresh start, where nothing has looked the game state object up before the report.
class ShipContextInPlay : public CombatFixture {};

TEST_F(ShipContextInPlay, AKillOnAFreshStartCarriesTheShipsRealHealthAndDamage) {
  MakeWorld();
  MakeShip(engine::Vector3{0, 0, 0});
  shooting_->damage = 12;
  TypeEnemies& spawn = MakeSpawn(engine::Vector3{0, 0, 300}, EnemyTemplate<Enemies>(),
                                 [](TypeEnemies& s) { s.minutes = 1; });
  Frames(2);
  ASSERT_FALSE(GameData::Exists()) << "the case needs a game state nobody has looked up";
  ASSERT_NE(SpawnedEnemy(spawn), nullptr);
  SpawnedEnemy(spawn)->TakeDamage(1000, false, 1.0f);

  const VorlaneCall* kill = kit().LastEvent(AnalyticsEvents::kKill);
  ASSERT_NE(kill, nullptr);
  // The closing comma keeps a damage of 12 from matching 120.
  const std::string expected = "\"hp\":" + std::to_string(health_->GetCharacterHp()) +
                               ",\"dmg\":" + std::to_string(shooting_->GetCharacterDamage()) + ",";
  // Zeros on both sides would match as well, so the live values must be non-zero.
  EXPECT_NE(health_->GetCharacterHp(), 0);
  EXPECT_NE(shooting_->GetCharacterDamage(), 0);
  EXPECT_NE(kill->args.back().find(expected), std::string::npos) << kill->args.back();
}

}  // namespace
}  // namespace game::testing
