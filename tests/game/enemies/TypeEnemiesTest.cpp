/*
 * Checks how a spawn point brings its enemy back after a death. The delay comes from the
 * configured hours, minutes and seconds, less the academy reduction, and is measured from the
 * death time stored under the spawn point's id. Two clocks matter: frames count the timer down in
 * small steps, while the device clock stands still until a test moves it, and a recalculation
 * works out the remaining wait from the stored death and the device clock. A typical test builds
 * the world, makes a spawn point, runs frames to get an enemy, then kills it or moves time.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/prefs/Preferences.h"
#include "engine/time/TimeSpan.h"
#include "game/buildings/BuildingAcademy.h"
#include "game/core/GameData.h"
#include "game/enemies/Movement.h"
#include "game/enemies/TypeEnemies.h"
#include "game/ui/ProgressTimer.h"
#include "tests/game/enemies/CombatFixture.h"

namespace game::testing {
namespace {

using engine::TimeSpan;
using engine::Vector3;

class SpawnPoints : public CombatFixture {
 protected:
  /// A spawn point 30 minutes long whose enemy dies at once.
  TypeEnemies& KilledSpawn(int minutes, const std::function<void(TypeEnemies&)>& configure = {}) {
    // The configure callback runs last, so a test can override the minutes or the id set here. The
    // stored death time is later looked up by this fixed id.
    TypeEnemies& spawn = MakeSpawn(Vector3{0, 0, 300}, EnemyTemplate(), [&](TypeEnemies& s) {
      s.minutes = minutes;
      s.spawnPointId = 4242;
      if (configure) configure(s);
    });
    Frames(2);
    EXPECT_NE(SpawnedEnemy(spawn), nullptr);
    SpawnedEnemy(spawn)->TakeDamage(100000, false, 1.0f);
    // At 50 steps a second, 110 frames are 2.2 s, so about 0.2 s of countdown is already gone when
    // the helper returns.
    Frames(110);  // the wreck goes after 2 s; the countdown runs from then
    EXPECT_FALSE(spawn.currentEnemy);
    return spawn;
  }
};

TEST_F(SpawnPoints, ANeverUsedSpawnPointCreatesItsEnemyAtOnceWithItsPath) {
  MakeWorld();
  TypeEnemies& spawn = MakeSpawn(
      Vector3{10, 0, 200}, EnemyTemplate([](Enemies& e) { e.moveSpeed = 7; }), [](TypeEnemies& s) {
        // The two hours must not delay the first enemy: added to the earliest possible date they
        // still leave the timer far below zero.
        s.hours = 2;
        engine::GameObject& point = s.scene().CreateObject("P");
        s.gameObject().AddComponent<Movement>().Points.push_back(&point);
      });
  Frames(1);
  EXPECT_LT(spawn.timer, -1e9f);  // measured from the earliest possible death time
  Frames(1);
  Enemies* enemy = SpawnedEnemy(spawn);
  ASSERT_NE(enemy, nullptr);
  EXPECT_EQ(enemy->typeEnemies.Get(), &spawn);
  // The path component sits on the spawn point, not on the enemy. Spawning points it at the new
  // enemy and gives it the speed 7 from the enemy template.
  Movement* path = spawn.GetComponent<Movement>();
  EXPECT_EQ(path->target.Get(), &enemy->gameObject());
  EXPECT_EQ(enemy->movement.Get(), path);
  EXPECT_EQ(path->speed, 7.0f);
  EXPECT_FALSE(spawn.IsWaiting());
}

TEST_F(SpawnPoints, ThirtyMinutesWithATwentyPercentAcademyReductionWait1440Seconds) {
  MakeWorld();
  SetSpawnReduce(0.2f);
  TypeEnemies& spawn = KilledSpawn(30);
  // 30 minutes are 1800 s, and a fifth off leaves 1800 * 0.8 = 1440.
  EXPECT_NEAR(spawn.startTotalSeconds, 1440.0f, 1e-3f);
  EXPECT_NEAR(spawn.timer, 1440.0f, 0.25f);  // a few steps of countdown since the wreck went

  // Recalculating drops the steps counted so far and uses the device clock alone: 1440 - 1438 = 2
  // s. Then 90 frames take off 1.8 s, which is still too early, and 20 more carry the timer past
  // zero.
  clock().AdvanceSeconds(1438.0);
  spawn.RecalculateTimer();
  EXPECT_NEAR(spawn.timer, 2.0f, 1e-3f);
  Frames(90);
  EXPECT_FALSE(spawn.currentEnemy);
  Frames(20);
  EXPECT_TRUE(spawn.currentEnemy);
}

TEST_F(SpawnPoints, BuyingTheBuffRecomputesRunningTimersAtOnce) {
  MakeWorld();
  TypeEnemies& spawn = KilledSpawn(30);
  const float before = spawn.timer;
  SetSpawnReduce(0.5f);
  // Raising the event is what makes the waiting spawn point recompute, with no frame in between:
  // 1800 * 0.5 = 900.
  BuildingAcademy::UpgradeBuffs.Raise();
  EXPECT_NEAR(spawn.startTotalSeconds, 900.0f, 1e-3f);
  // The device clock stood still since the death, so the whole reduced delay is left.
  EXPECT_NEAR(spawn.timer, 900.0f, 1e-3f);
  EXPECT_LT(spawn.timer, before);
}

TEST_F(SpawnPoints, AThirtyMinuteSkipBringsATwentyMinuteWaitToAnImmediateRespawn) {
  MakeWorld();
  TypeEnemies& spawn = KilledSpawn(30);
  clock().AdvanceSeconds(600.0);
  spawn.RecalculateTimer();
  ASSERT_NEAR(spawn.timer, 1200.0f, 1e-2f);
  // The skip takes 1800 s off the 1200 left, giving -600. The timer changes inside the call, but
  // the enemy appears only with the next frame.
  data_->SkipTime(spawn.SpawnId(), TimeSpan::FromMinutes(30));
  EXPECT_NEAR(spawn.timer, -600.0f, 1e-2f);
  EXPECT_FALSE(spawn.currentEnemy);
  Frames(1);
  EXPECT_TRUE(spawn.currentEnemy);
}

TEST_F(SpawnPoints, SkippingAnotherSpawnPointRecomputesEveryoneButMovesOnlyItsTime) {
  MakeWorld();
  TypeEnemies& spawn = KilledSpawn(30);
  const engine::DateTime died = GameData::GetTime(spawn.SpawnId());
  // No spawn point here has the id 777. The timer still returns from about 1799.8 to a full 1800,
  // which shows that this one was recomputed too.
  data_->SkipTime(777, TimeSpan::FromMinutes(30));
  // Recomputed from its own stored death (the device clock stood still): the full 30 minutes.
  EXPECT_NEAR(spawn.timer, 1800.0f, 1e-3f);
  EXPECT_EQ(GameData::GetTime(spawn.SpawnId()), died);
}

TEST_F(SpawnPoints, TheAdvertPictureAndTheSkipZoneFollowTheWaitedTime) {
  MakeWorld();
  TypeEnemies& spawn = KilledSpawn(30, [](TypeEnemies& s) {
    s.isTimerAdSkippable = true;
    // Only about 0.2 s has been waited when the helper returns, so the 60 s needed for the skip
    // are not reached until the 3000 frames below have run.
    s.skipTimerDelay = 60.0f;
    s.placeholder = &s.scene().CreateObject("Zone");
  });
  ProgressTimer* widget = spawn.TimerWidget();
  ASSERT_NE(widget, nullptr);
  EXPECT_TRUE(widget->gameObject().ActiveSelf());
  EXPECT_TRUE(spawn.placeholder->ActiveSelf());
  EXPECT_FALSE(spawn.CanSkipTimerNow());
  EXPECT_FALSE(widget->IsRewardVisible());
  Frames(50 * 60);  // a minute of countdown
  EXPECT_TRUE(spawn.CanSkipTimerNow());
  EXPECT_TRUE(widget->IsRewardVisible());
  // The text matches the timer as it stood one step earlier, hence the added step.
  EXPECT_EQ(spawn.currentTimer(), Utils::GetTimeString(spawn.timer + kStep));
}

TEST_F(SpawnPoints, TheCountdownShowsOnlyWhileWaitingAndHidesAgainAtTheRespawn) {
  MakeWorld();
  TypeEnemies& spawn =
      MakeSpawn(Vector3{0, 0, 300}, EnemyTemplate(), [](TypeEnemies& s) { s.seconds = 5; });
  Frames(2);
  ProgressTimer* widget = spawn.TimerWidget();
  ASSERT_NE(widget, nullptr);
  EXPECT_FALSE(widget->gameObject().ActiveSelf());
  SpawnedEnemy(spawn)->TakeDamage(100000, false, 1.0f);
  // 99 frames are 1.98 s, just short of the wreck's 2 s; three more pass that limit and start the
  // countdown.
  Frames(99);
  EXPECT_FALSE(widget->gameObject().ActiveSelf());  // the wreck is still there
  Frames(3);
  EXPECT_TRUE(widget->gameObject().ActiveSelf());
  EXPECT_EQ(widget->Text(), Utils::GetTimeString(5.0f - kStep));
  Frames(250);
  EXPECT_TRUE(spawn.currentEnemy);
  EXPECT_FALSE(widget->gameObject().ActiveSelf());
}

TEST_F(SpawnPoints, TheWaitSurvivesARestartThroughTheStoredDeathTime) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("seven-combat-" + std::to_string(::getpid()));
  // Clears leftovers of an earlier run with the same process id, since a stored death time would
  // delay the first enemy.
  std::filesystem::remove_all(dir);
  Boot(dir);
  MakeWorld();
  TypeEnemies& first = KilledSpawn(30);
  (void)first;
  // The death time has to be on disk before the next boot reads the same directory.
  ASSERT_TRUE(rt().Prefs().Flush());
  const engine::DateTime died = GameData::GetTime(4242);

  Boot(dir);  // a new run of the game, 25 minutes later on the device clock
  // Set before the spawn point exists, so its first calculation already sees 25 of the 30 minutes
  // gone and 300 s left.
  clock().Set(died + TimeSpan::FromMinutes(25));
  MakeWorld();
  TypeEnemies& again = MakeSpawn(Vector3{0, 0, 300}, EnemyTemplate(), [](TypeEnemies& s) {
    s.minutes = 30;
    s.spawnPointId = 4242;
  });
  Frames(2);
  EXPECT_FALSE(again.currentEnemy);
  EXPECT_NEAR(again.timer, 300.0f - 2 * kStep, 0.05f);

  clock().AdvanceSeconds(301.0);  // away from the game for five minutes
  // One frame takes off only a single step, so the respawn has to come from the recalculation when
  // the game resumes.
  rt().SetApplicationPaused(true);
  rt().SetApplicationPaused(false);
  Frames(1);
  EXPECT_TRUE(again.currentEnemy);
  // Leaves the directory before deleting it, so the running game no longer works on those files.
  Boot(std::nullopt);
  std::filesystem::remove_all(dir);
}

TEST_F(SpawnPoints, TheEnemyAppearsAtTheSpawnPointsPositionAndRotation) {
  MakeWorld();
  TypeEnemies& spawn = MakeSpawn(Vector3{10, 0, 200}, EnemyTemplate());
  // Turned before the first frame, because the enemy is created in that frame with the pose the
  // spawn point has then.
  spawn.transform().SetRotation(engine::Quaternion::Euler(0, 70, 0));
  Frames(1);
  Enemies* enemy = SpawnedEnemy(spawn);
  ASSERT_NE(enemy, nullptr);
  EXPECT_EQ(enemy->transform().Position(), (Vector3{10, 0, 200}));
  EXPECT_EQ(enemy->transform().Rotation(), spawn.transform().Rotation());
}

TEST_F(SpawnPoints, ASpawnPointWithoutAnEnemyTemplateRemovesItself) {
  MakeWorld();
  TypeEnemies& spawn = MakeSpawn(Vector3{0, 0, 300}, nullptr);
  // The reference turns false once the object is destroyed, so it can be tested when the spawn
  // point itself may no longer be touched.
  engine::Ref<engine::GameObject> object(&spawn.gameObject());
  Frames(2);
  EXPECT_FALSE(object);
}

TEST_F(SpawnPoints, RewardsAndNamesComeFromTheSpawnPointAndTheEnemyKind) {
  MakeWorld();
  kit().SetText("enemy_name_enemyship", "Warship");
  kit().SetText("enemy_name_shark", "Shark");
  kit().SetText("enemy_name_grey_widow", "Grey Widow");
  TypeEnemies& ship = MakeSpawn(Vector3{0, 0, 300}, EnemyTemplate(), [](TypeEnemies& s) {
    s.Coins = 33;
    s.Barrels = 4;
    s.BlackMark = 2;
  });
  TypeEnemies& shark = MakeSpawn(Vector3{0, 0, -300},
                                 EnemyTemplate([](Enemies& e) { e.typeEnemy = EnemyType::Shark; }));
  // A name set on the spawn point wins over the enemy kind when the text key is built.
  TypeEnemies& named = MakeSpawn(Vector3{300, 0, 0}, EnemyTemplate(),
                                 [](TypeEnemies& s) { s.nameEnemy = "grey_widow"; });
  // Before the first respawn the kind is read from the template itself.
  EXPECT_EQ(shark.GetActualNameEnemy(), "Shark");
  Frames(2);
  EXPECT_EQ(ship.GetCoinsActualCount(), 33);  // no academy: no intimidation bonus
  EXPECT_EQ(ship.GetBarrelsActualCount(), 4);
  EXPECT_EQ(ship.GetOriginCointCount(), 33);
  EXPECT_EQ(ship.GetOriginBlackMarkCount(), 2);
  EXPECT_EQ(ship.GetActualNameEnemy(), "Warship");
  EXPECT_EQ(shark.GetActualNameEnemy(), "Shark");
  EXPECT_EQ(named.GetActualNameEnemy(), "Grey Widow");
}

TEST_F(SpawnPoints, TheDeveloperResetRespawnsAWaitingSpawnPointOnly) {
  MakeWorld();
  TypeEnemies& spawn = KilledSpawn(30);
  spawn.ResetTimer();
  EXPECT_TRUE(spawn.currentEnemy);
  // Remembers the first enemy, so that a second reset that replaced it would show up as a
  // different object.
  engine::Ref<engine::GameObject> enemy(spawn.currentEnemy.Get());
  spawn.ResetTimer();
  Frames(1);
  EXPECT_EQ(spawn.currentEnemy.Get(), enemy.Get());
}

}  // namespace
}  // namespace game::testing
