// Spawn points fed values from outside (content, a store written under another device clock):
// no overflow, no wait past the configured period, no spawner that multiplies itself.

#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "engine/core/LogCapture.h"
#include "engine/time/TimeSpan.h"
#include "game/core/GameData.h"
#include "game/enemies/TypeEnemies.h"
#include "tests/game/enemies/CombatFixture.h"

namespace game::testing {
namespace {

using engine::TimeSpan;
using engine::Vector3;

class SpawnPointSafety : public CombatFixture {
 protected:
  // A 30-minute spawn point whose enemy was killed when the device clock read `offset` from
  // now; then the clock is back to now.
  TypeEnemies& DiedUnderAClockMovedBy(TimeSpan offset) {
    TypeEnemies& spawn = MakeSpawn(Vector3{0, 0, 300}, EnemyTemplate(), [](TypeEnemies& s) {
      s.minutes = 30;
      s.spawnPointId = 4343;
    });
    Frames(2);
    clock().Set(clock().UtcNow() + offset);
    spawn.Die();
    clock().Set(clock().UtcNow() - offset);
    spawn.RecalculateTimer();
    return spawn;
  }
};

TEST_F(SpawnPointSafety, ADeathStoredUnderAClockTenYearsAheadWaitsOnePeriodAtMost) {
  MakeWorld();
  engine::LogCapture log;
  TypeEnemies& spawn = DiedUnderAClockMovedBy(TimeSpan::FromDays(3653));
  EXPECT_LE(spawn.timer, spawn.startTotalSeconds);
  EXPECT_NEAR(spawn.timer, 1800.0f, 1.0f) << "counted from now";
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "in the future"));
  EXPECT_EQ(GameData::GetTime(4343), rt().Device().Now());
}

TEST_F(SpawnPointSafety, ADeathStoredUnderAClockAYearBehindIsLongOver) {
  MakeWorld();
  TypeEnemies& spawn = DiedUnderAClockMovedBy(-TimeSpan::FromDays(365));
  EXPECT_LT(spawn.timer, 0.0f);
  Frames(2);
  EXPECT_TRUE(spawn.currentEnemy) << "the wait is over: the enemy is back";
}

TEST_F(SpawnPointSafety, DelaysOfAnySizeStayWithinAYear) {
  MakeWorld();
  const struct {
    int hours;
    int minutes;
    int seconds;
    float expected;
  } cases[] = {
      {INT_MAX, 0, 0, 366.0f * 86400.0f},
      {INT_MAX, INT_MAX, INT_MAX, 366.0f * 86400.0f},
      {INT_MIN, 0, 0, 0.0f},
      {1, 30, 15, 5415.0f},
  };
  for (const auto& c : cases) {
    TypeEnemies& spawn = MakeSpawn(Vector3{0, 0, 300}, EnemyTemplate(), [&](TypeEnemies& s) {
      s.hours = c.hours;
      s.minutes = c.minutes;
      s.seconds = c.seconds;
    });
    spawn.RecalculateTimer();
    EXPECT_FLOAT_EQ(spawn.startTotalSeconds, c.expected) << c.hours;
  }
}

TEST_F(SpawnPointSafety, ASpawnPointWhoseEnemyIsASpawnPointSpawnsNothing) {
  MakeWorld();
  // The enemy template holds a spawn point of its own that spawns the same template again.
  std::shared_ptr<engine::Template> self;
  auto recursive = engine::Template::FromBuilder(
      "test/self", [&self](engine::Scene& scene, engine::Transform* parent) {
        engine::GameObject& object = scene.CreateObject("Spawner", parent);
        TypeEnemies& inner = object.AddComponent<TypeEnemies>();
        inner.Enemy.value = self;
        inner.Enemy.name = "test/self";
        return &object;
      });
  self = recursive;
  engine::LogCapture log;
  TypeEnemies& spawn = MakeSpawn(Vector3{0, 0, 300}, recursive);
  const size_t before = scene().ObjectCount();
  Frames(20);
  EXPECT_FALSE(spawn.currentEnemy);
  EXPECT_LE(scene().ObjectCount(), before) << "nothing multiplies";
  EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "holds a spawn point itself"));
  self.reset();  // the builder holds the template it builds
}

}  // namespace
}  // namespace game::testing
