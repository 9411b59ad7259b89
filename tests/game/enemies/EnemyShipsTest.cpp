/*
 * Runs enemy ships and the path follower in a stepped game world and checks where they move, when
 * they fire and how they die. Durations are written as counts of 0.02 s steps. A ship test usually
 * places the player's ship, makes an enemy whose settings a lambda fills in, steps until isAttak
 * shows that the fight has begun, and measures from there. The path tests drive a Movement alone,
 * with a plain object as its target. A longer test kills each kind of ship and checks the state
 * its spawn point brings it back in.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/math/Quaternion.h"
#include "game/enemies/FastWarship.h"
#include "game/enemies/Fastship.h"
#include "game/enemies/FleeingWarship.h"
#include "game/enemies/MobileWarship.h"
#include "game/enemies/Movement.h"
#include "game/enemies/ProjectileEnemy.h"
#include "game/enemies/Ship.h"
#include "game/enemies/Warship.h"
#include "game/ship/ShipColorScheme.h"
#include "game/ship/ShipVisualConfigurator.h"
#include "game/ui/HealthBar.h"
#include "tests/game/enemies/CombatFixture.h"

namespace game::testing {
namespace {

using engine::Vector3;

class EnemyShips : public CombatFixture {
 protected:
  void SetUp() override {
    CombatFixture::SetUp();
    MakeWorld();
  }
  /// Physics steps until the first projectile appears, counted from the first fighting step.
  int StepsToFirstShot(Enemies& enemy, int limit = 400) {
    for (int i = 0; i < limit && !enemy.isAttak; ++i) Frames(1);
    if (!enemy.isAttak) return -1;
    // The frame that set isAttak already counts as step 1, and the world is checked before another
    // frame runs, so a result of 75 leaves the world exactly 75 fighting steps in and a caller can
    // go on counting. A result of -1 means that either the fight or the shot did not come within
    // `limit` frames.
    for (int steps = 1; steps <= limit; ++steps) {
      if (ProjectileCount() > 0) return steps;
      Frames(1);
    }
    return -1;
  }
};

TEST_F(EnemyShips, AWarshipFiresItsFirstBallOnePeriodAfterTheFightStartsThenEveryPeriod) {
  MakeShip(Vector3{0, 0, 0}, 500.0f);
  int fired = 0;
  // Counting inside the builder records each ball made, even one that is gone again by the time of
  // the check.
  auto ball = engine::Template::FromBuilder(
      "test/ball", [&fired](engine::Scene& s, engine::Transform* parent) {
        ++fired;
        engine::GameObject& object = s.CreateObject("Ball", parent);
        object.AddComponent<ProjectileEnemy>();
        return &object;
      });
  Warship& warship = MakeEnemy<Warship>(Vector3{25, 0, 0}, [&ball](Warship& w) {
    w.timeBetweenShotsMs = 1500.0f;
    w.damage = 6;
    w.level = 2;
    w.projectile.value = ball;
  });
  EXPECT_EQ(StepsToFirstShot(warship), 75);  // 1.5 s of 0.02 s steps
  std::vector<ProjectileEnemy*> balls = scene().FindObjectsOfType<ProjectileEnemy>();
  ASSERT_EQ(balls.size(), 1u);
  EXPECT_EQ(balls[0]->damage, 6);
  EXPECT_EQ(balls[0]->EnemyLevel, 2);
  EXPECT_EQ(balls[0]->Type, EnemyType::EnemyShip);
  // The first ball came at step 75, so 74 more reach step 149 and the next one reaches 150, the
  // second period. Another 225 end at 375, five periods.
  Frames(74);
  EXPECT_EQ(fired, 1);
  Frames(1);
  EXPECT_EQ(fired, 2);
  Frames(75 * 3);
  EXPECT_EQ(fired, 5);
}

TEST_F(EnemyShips, AWarshipOutOfTheFightDoesNotFire) {
  MakeShip(Vector3{0, 0, 0}, 500.0f);
  MakeEnemy<Warship>(Vector3{200, 0, 0}, [](Warship& w) {
    w.timeBetweenShotsMs = 100.0f;
    w.projectile.name = "enemies/enemy_cannonball";
  });
  Frames(100);
  EXPECT_EQ(ProjectileCount(), 0u);
}

TEST_F(EnemyShips, AFastWarshipClosesInOnlyBetweenSixAndTwoTimesItsTriggerDistance) {
  MakeShip(Vector3{0, 0, 0}, 500.0f, 30.0f);  // a firing radius of 68
  struct Case {
    float distance;
    bool advances;
  };
  // With a trigger distance of 6 the band runs from 12 to 36: 40 lies beyond it, 20 inside it and
  // 10 below it.
  for (const Case c : {Case{40.0f, false}, Case{20.0f, true}, Case{10.0f, false}}) {
    FastWarship& fast = MakeEnemy<FastWarship>(Vector3{0, 0, c.distance}, [](FastWarship& f) {
      f.distanceTriggering = 6.0f;
      f.moveSpeed = 10;
      f.turnSpeed = 0;
      f.timeBetweenShotsMs = 200.0f;
      f.projectile.name = "enemies/enemy_cannonball";
    });
    for (int i = 0; i < 20 && !fast.isAttak; ++i) Frames(1);
    ASSERT_TRUE(fast.isAttak) << c.distance;
    // The ship stands at the origin, so the length of the enemy's position is its distance from
    // the ship, and a positive `moved` means it came closer.
    const float start = fast.transform().Position().Magnitude();
    Frames(10);
    const float moved = start - fast.transform().Position().Magnitude();
    if (c.advances) {
      EXPECT_NEAR(moved, 10 * kStep * 10.0f, 1e-3f) << c.distance;
    } else {
      EXPECT_NEAR(moved, 0.0f, 1e-4f) << c.distance;
    }
    EXPECT_GT(ProjectileCount(), 0u) << c.distance << ": it keeps firing";
    // A ball left over from one case would satisfy the next case's projectile check even if that
    // ship never fired, so the enemy and its balls go first.
    scene().Destroy(fast.gameObject());
    for (ProjectileEnemy* ball : scene().FindObjectsOfType<ProjectileEnemy>())
      scene().Destroy(ball->gameObject());
    Frames(1);
  }
}

TEST_F(EnemyShips, AFastshipChasesWithinItsBandAndGivesUpForGoodOnceTheShipGetsAway) {
  engine::GameObject& ship = MakeShip(Vector3{0, 0, 0}, 500.0f);
  Fastship& fast = MakeEnemy<Fastship>(Vector3{0, 0, 20}, [](Fastship& f) {
    f.distanceTriggering = 5.0f;  // chases from 30 down to 10
    f.isActiveMove = true;
    f.moveSpeed = 10;
    f.timeBetweenShotsMs = 100000.0f;
  });
  Frames(10);
  EXPECT_NEAR(fast.transform().Position().z, 20.0f - 10 * kStep * 10.0f, 1e-3f);
  ship.transform().SetPosition(Vector3{0, 0, -40});  // 58 away: beyond 30
  Frames(1);
  EXPECT_FALSE(fast.isActiveMove);
  // The ship is 18 away again, inside the band of 10 to 30, so only the cleared isActiveMove can
  // hold the Fastship still.
  ship.transform().SetPosition(Vector3{0, 0, 0});
  const Vector3 at = fast.transform().Position();
  Frames(10);
  EXPECT_EQ(fast.transform().Position(), at);
}

TEST_F(EnemyShips, AMobileWarshipOrbitsBeyondItsStoppingDistanceAndSlidesAwayInside) {
  MakeShip(Vector3{0, 0, 0}, 500.0f);
  MobileWarship& mobile = MakeEnemy<MobileWarship>(Vector3{30, 0, 0}, [](MobileWarship& m) {
    m.turnSpeed = 0;
    m.timeBetweenShotsMs = 100000.0f;
  });
  for (int i = 0; i < 20 && !mobile.isAttak; ++i) Frames(1);
  ASSERT_TRUE(mobile.isAttak);
  const Vector3 before = mobile.transform().Position();
  Frames(50);  // one second: 20 degrees round the ship at the default speed
  const Vector3 after = mobile.transform().Position();
  EXPECT_NEAR(after.Magnitude(), 30.0f, 1e-2f);
  // Both directions are taken from the origin, where the ship is. The arc cosine has no sign, so
  // this checks how far the ship turned, not which way round.
  const float turned = std::acos(Vector3::Dot(before.Normalized(), after.Normalized())) * 57.29578f;
  EXPECT_NEAR(turned, 20.0f, 0.5f);
  EXPECT_TRUE(mobile.isReadyAttack);

  mobile.transform().SetPosition(Vector3{5, 3, 5});  // too close: it slides toward +X +Z
  Frames(1);
  const Vector3 slid = mobile.transform().Position();
  EXPECT_GT(slid.x, 5.0f);
  EXPECT_GT(slid.z, 5.0f);
  EXPECT_LT(slid.y, 3.0f);
  EXPECT_EQ(ProjectileCount(), 0u);
}

TEST_F(EnemyShips, ABomberDropsOneHeavyBombWhenTooCloseAndFiresHeavyShotsUntilItIsOut) {
  MakeShip(Vector3{0, 0, 0}, 500.0f);
  MobileWarship& bomber = MakeEnemy<MobileWarship>(Vector3{30, 0, 0}, [](MobileWarship& m) {
    m.isBomb = true;
    m.damage = 4;
    // The bomb's damage is `damage` times this factor: 4 * 5 = 20, as checked below.
    m.addFosceBomb = 5.0f;
    m.turnSpeed = 0;
    // With a period of 100 s no ordinary shot falls due, so a projectile found here must be the
    // bomb.
    m.timeBetweenShotsMs = 100000.0f;
    m.projectile.name = "enemies/enemy_cannonball";
  });
  for (int i = 0; i < 20 && !bomber.isAttak; ++i) Frames(1);
  bomber.transform().SetPosition(Vector3{6, 0, 6});
  Frames(5);
  std::vector<ProjectileEnemy*> bombs = scene().FindObjectsOfType<ProjectileEnemy>();
  ASSERT_EQ(bombs.size(), 1u);
  EXPECT_EQ(bombs[0]->damage, 20);
  EXPECT_TRUE(bomber.isTooClose);
  EXPECT_FALSE(bomber.isReadyAttack);
}

TEST_F(EnemyShips, AFleeingWarshipPicksAFarPointAlongAnAxisWhenHitAndSailsThere) {
  FleeingWarship& fleeing = MakeEnemy<FleeingWarship>(Vector3{10, 0, 20}, [](FleeingWarship& f) {
    f.fleeingDistance = 2.0f;
    f.maxHealth = 1000;
  });
  // The index picks the axis: 0 is +Z, 1 is +X, 2 is -Z and 3 is -X. A fleeingDistance of 2 gives
  // a leg of 30 units.
  EXPECT_EQ(fleeing.FlightPoint(Vector3{10, 0, 20}, 0), (Vector3{10, 0, 50}));
  EXPECT_EQ(fleeing.FlightPoint(Vector3{10, 0, 20}, 1), (Vector3{40, 0, 20}));
  EXPECT_EQ(fleeing.FlightPoint(Vector3{10, 0, 20}, 2), (Vector3{10, 0, -10}));
  EXPECT_EQ(fleeing.FlightPoint(Vector3{10, 0, 20}, 3), (Vector3{-20, 0, 20}));
  Frames(1);
  fleeing.TakeDamage(1, false, 1.0f);
  ASSERT_TRUE(fleeing.isMoving);
  EXPECT_FALSE(fleeing.isNeedDirection);
  // The hit may have picked a different direction from run to run, so the length of the leg is
  // checked and the point kept for later comparisons.
  const Vector3 goal = fleeing.finishPosition;
  EXPECT_NEAR((goal - Vector3{10, 0, 20}).Magnitude(), 30.0f, 1e-3f);
  fleeing.TakeDamage(1, false, 1.0f);  // a second hit while fleeing keeps the point
  EXPECT_EQ(fleeing.finishPosition, goal);
  Frames(10);
  const float left = (fleeing.finishPosition - fleeing.transform().Position()).Magnitude();
  EXPECT_GT(left, 0.0f);
  EXPECT_LT(left, 30.0f);
  Frames(95);  // past timeEndTransformPosition: it jumps onto the point and waits
  EXPECT_EQ(fleeing.transform().Position(), goal);
  EXPECT_FALSE(fleeing.isMoving);
  EXPECT_TRUE(fleeing.isNeedDirection);
}

TEST_F(EnemyShips, AHarmlessShipKeepsToItsPathUnderFireAndSinksWhenItDies) {
  MakeShip(Vector3{0, 0, 0}, 500.0f);
  engine::GameObject& point = scene().CreateObject("Point");
  point.transform().SetPosition(Vector3{25, 0, 60});
  // The Movement is added to the spawn point's object, not to the ship, so it is reached through
  // `spawn` while it carries the enemy along.
  TypeEnemies& spawn =
      MakeSpawn(Vector3{25, 0, 0}, EnemyTemplate<Ship>([](Ship& s) { s.moveSpeed = 5; }),
                [&point](TypeEnemies& s) {
                  s.gameObject().AddComponent<Movement>().Points.push_back(&point);
                });
  Frames(10);
  Enemies* merchant = SpawnedEnemy(spawn);
  ASSERT_NE(merchant, nullptr);
  ASSERT_TRUE(merchant->isAttak);
  EXPECT_TRUE(spawn.GetComponent<Movement>()->IsEnabled());
  const float z = merchant->transform().Position().z;
  Frames(10);
  EXPECT_GT(merchant->transform().Position().z, z);
  EXPECT_EQ(ProjectileCount(), 0u);

  const Vector3 at = merchant->transform().Position();
  // The Ref turns empty once the wreck is destroyed, which a raw pointer could not tell.
  engine::Ref<engine::GameObject> wreck(&merchant->gameObject());
  merchant->TakeDamage(1000, false, 1.0f);
  // 97 steps are 1.94 s, just short of the end; the 5 that follow pass the 2 s mark and the wreck
  // is gone.
  Frames(97);  // the 2 s sinking is nearly over: down toward y -10 where it died
  ASSERT_TRUE(wreck);
  EXPECT_LT(wreck->transform().Position().y, -9.8f);
  EXPECT_NEAR(wreck->transform().Position().x, at.x, 1e-3f);
  EXPECT_NEAR(wreck->transform().Position().z, at.z, 1e-3f);
  Frames(5);
  EXPECT_FALSE(wreck);
}

TEST_F(EnemyShips, FightingStopsAWarshipsPathFollowerAndLeavingLetsItGoOn) {
  engine::GameObject& ship = MakeShip(Vector3{0, 0, 0}, 500.0f);
  engine::GameObject& point = scene().CreateObject("Point");
  point.transform().SetPosition(Vector3{25, 0, 300});
  TypeEnemies& spawn =
      MakeSpawn(Vector3{25, 0, 0}, EnemyTemplate<Warship>(), [&point](TypeEnemies& s) {
        s.gameObject().AddComponent<Movement>().Points.push_back(&point);
      });
  Frames(10);
  Movement* path = spawn.GetComponent<Movement>();
  ASSERT_TRUE(SpawnedEnemy(spawn)->isAttak);
  EXPECT_FALSE(path->IsEnabled());
  ship.transform().SetPosition(Vector3{-300, 0, 0});
  Frames(2);
  EXPECT_TRUE(path->IsEnabled());
}

// ------------------------------------------------------------------------------ path follower

class PathFollower : public CombatFixture {
 protected:
  /// A follower over points 10 units apart along X, moving `mover` fast enough to reach a point
  /// every step; returns the indices of the points it stood on, consecutive repeats dropped.
  std::vector<int> Visits(MovementType type, int points, int steps) {
    // Created inactive, so the follower first runs with its type, speed, points and target in
    // place. Started without points it would switch itself off, as the last test shows.
    engine::GameObject& holder = scene().CreateObject("Path", nullptr, false);
    Movement& path = holder.AddComponent<Movement>();
    path.movementType = type;
    // 1000 * 0.02 s is 20 units a step, enough for the longest leg here: the loop's way back from
    // x 20 to 0.
    path.speed = 1000.0f;
    for (int i = 0; i < points; ++i) {
      engine::GameObject& p = scene().CreateObject("P" + std::to_string(i));
      p.transform().SetPosition(Vector3{10.0f * static_cast<float>(i), 0, 0});
      path.Points.push_back(&p);
    }
    engine::GameObject& mover = scene().CreateObject("Mover");
    path.target = &mover;
    holder.SetActive(true);
    std::vector<int> visited;
    for (int s = 0; s < steps; ++s) {
      Frames(1);
      // Point i stands at x = 10 * i, so dividing by 10 and rounding turns a position back into an
      // index.
      const int at = static_cast<int>(std::lround(mover.transform().Position().x / 10.0f));
      if (visited.empty() || visited.back() != at) visited.push_back(at);
    }
    return visited;
  }
};

TEST_F(PathFollower, ALineOfThreePointsIsWalkedBackAndForth) {
  // Eleven steps give nine entries, because two of the steps find the mover where it already was
  // and the repeats are dropped.
  EXPECT_EQ(Visits(MovementType::Line, 3, 11), (std::vector<int>{0, 1, 2, 1, 0, 1, 2, 1, 0}));
}

TEST_F(PathFollower, ALoopOfThreePointsStartsOverAfterTheLast) {
  EXPECT_EQ(Visits(MovementType::Loop, 3, 6), (std::vector<int>{0, 1, 2, 0, 1, 2}));
}

TEST_F(PathFollower, ASinglePointHoldsTheTargetOnIt) {
  EXPECT_EQ(Visits(MovementType::Loop, 1, 4), (std::vector<int>{0}));
  EXPECT_EQ(Visits(MovementType::Line, 1, 4), (std::vector<int>{0}));
}

// Returns a reference, so a test can both spoil the timer and read it back. The instances share
// one signature and fit the table below; an enemy of another kind makes the cast throw
// std::bad_cast.
template <class Kind>
float& ShootTimerOf(Enemies& enemy) {
  return dynamic_cast<Kind&>(enemy).shootTimer;
}

// A warship brought back by its spawn point is the destroyed one made new: its hull built again
// (one hull, painted, the builder gone), its fight state from zero, and it dies once more.
TEST_F(EnemyShips, ARespawnedShipOfEveryKindIsTheKeptCopyWithOneFreshHull) {
  struct Kind {
    const char* tmpl;
    float& (*shootTimer)(Enemies&);  // nullptr: it never fires
  };
  const Kind kinds[] = {
      {"enemies/warship", &ShootTimerOf<Warship>},
      {"enemies/fast_warship", &ShootTimerOf<FastWarship>},
      {"enemies/fastship", &ShootTimerOf<Fastship>},
      {"enemies/fleeing_warship", &ShootTimerOf<FleeingWarship>},
      {"enemies/mobile_warship", &ShootTimerOf<MobileWarship>},
      {"enemies/boss_warship", &ShootTimerOf<Warship>},
      {"enemies/merchant_ship", nullptr},
  };
  // 700 away along Z from the spawn points, so that no fight drives the timers checked below.
  MakeShip(Vector3{0, 0, -400});
  float x = -300.0f;
  for (const Kind& kind : kinds) {
    SCOPED_TRACE(kind.tmpl);
    TypeEnemies& spawn = MakeSpawn(Vector3{x += 100.0f, 0, 300}, nullptr, [&](TypeEnemies& s) {
      s.Enemy.name = kind.tmpl;
      // Five minutes is far longer than the steps run here, so the ship returns because of
      // ResetTimer and not by waiting.
      s.minutes = 5;
    });
    Frames(2);
    Enemies* first = SpawnedEnemy(spawn);
    ASSERT_NE(first, nullptr);
    const engine::Transform* hullAt = first->transform().Find("Hull");
    ASSERT_NE(hullAt, nullptr);
    // This pointer is used again after the death, which works because the same ship is handed out
    // again, as `again == first` confirms.
    const engine::GameObject* hull = &hullAt->gameObject();
    ASSERT_EQ(hull->transform().ChildCount(), 1);
    // A life that changed what a new ship must not inherit.
    if (kind.shootTimer) kind.shootTimer(*first) = 1.5f;
    if (auto* fleeing = dynamic_cast<FleeingWarship*>(first)) fleeing->MoveFleeingEnemy();
    first->TakeDamage(first->maxHealth, false, 0.0f);
    ASSERT_TRUE(first->IsDead());
    // 150 steps are 3 s, longer than the 2 s sinking, so the spawn point has let go of its enemy
    // by now.
    Frames(150);
    ASSERT_FALSE(spawn.currentEnemy);

    spawn.ResetTimer();
    Frames(2);
    Enemies* again = SpawnedEnemy(spawn);
    ASSERT_EQ(again, first) << "the destroyed ship is handed out again";
    EXPECT_FALSE(again->IsDead());
    EXPECT_EQ(again->currentHp, static_cast<float>(again->maxHealth));
    EXPECT_EQ(again->typeEnemies.Get(), &spawn);
    ASSERT_NE(again->Bar(), nullptr);
    EXPECT_EQ(hull->transform().ChildCount(), 1) << "one hull, built again";
    EXPECT_EQ(hull->GetComponent<ShipVisualConfigurator>(), nullptr)
        << "the builder removed itself";
    EXPECT_EQ(again->gameObject().GetComponentInChildren<ShipColorScheme>(true), nullptr);
    if (kind.shootTimer) {
      EXPECT_EQ(kind.shootTimer(*again), 0.0f);
    }
    if (auto* fleeing = dynamic_cast<FleeingWarship*>(again)) {
      EXPECT_FALSE(fleeing->isMoving);
    }
    int deaths = 0;
    // The comparison adds 1 just for this ship. The second killing hit strikes a ship that is
    // already dead and must not report another death.
    engine::Subscription died(Enemies::OnEnemyDie, [&](Enemies& e) { deaths += &e == again; });
    again->TakeDamage(again->maxHealth, false, 0.0f);
    again->TakeDamage(again->maxHealth, false, 0.0f);
    EXPECT_EQ(deaths, 1);
    Frames(150);
  }
}

TEST_F(PathFollower, ACircleOrbitsTheSecondPointAtItsDistance) {
  engine::GameObject& holder = scene().CreateObject("Path", nullptr, false);
  Movement& path = holder.AddComponent<Movement>();
  path.movementType = MovementType::Circle;
  path.speed = 10.0f;  // 10 / 2 * 10 = 50 degrees a second
  // The first point has no part in the orbit: the radius of 20 checked below is measured from the
  // second one, at the origin.
  for (const Vector3 at : {Vector3{99, 0, 99}, Vector3{0, 0, 0}}) {
    engine::GameObject& p = scene().CreateObject("P");
    p.transform().SetPosition(at);
    path.Points.push_back(&p);
  }
  engine::GameObject& mover = scene().CreateObject("Mover");
  mover.transform().SetPosition(Vector3{20, 0, 0});
  path.target = &mover;
  holder.SetActive(true);
  Frames(50);
  const Vector3 at = mover.transform().Position();
  EXPECT_NEAR(at.Magnitude(), 20.0f, 1e-3f);
  // The mover starts on +X, at angle 0, and 50 steps are one second, so the angle equals the speed
  // in degrees. Negating z makes a clockwise turn positive.
  EXPECT_NEAR(std::atan2(-at.z, at.x) * 57.29578f, 50.0f, 0.1f);  // clockwise seen from above
}

TEST_F(PathFollower, WithoutPointsTheFollowerSwitchesItselfOff) {
  engine::GameObject& holder = scene().CreateObject("Path");
  Movement& path = holder.AddComponent<Movement>();
  Frames(1);
  EXPECT_FALSE(path.IsEnabled());
}

}  // namespace
}  // namespace game::testing
