/*
 * Checks the ship's gunnery from finding an enemy to the ball that hurts it. Enemies entering the
 * range sphere join a list, one of them becomes the target, the ship turns towards its firing
 * position, and a timer releases volleys in two halves. The first fixture counts balls that cannot
 * hit, so timing can be tested apart from damage. The second calls the hit calculation directly
 * with chosen draws, and the third lets real balls fly at test enemies. A frame lasts 0.02 s
 * unless a test passes another length.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/content/Template.h"
#include "engine/core/Random.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "game/ship/BoardDetectoin.h"
#include "game/ship/projectile.h"
#include "tests/game/ship/ShipFixture.h"

namespace game::testing {
namespace {

using engine::Quaternion;
using engine::Vector3;

// The ship at the island's centre facing +Z; firing range 40, cooldown 1000 ms, turn speed 3000.
// Balls come from a counting template that builds a bare flight (no volume, so nothing is hit).
class ShipGunnery : public ShipFixture {
 protected:
  // The tuning is written before MakeShip, so whatever the ship takes from it while being set up
  // already has these values. The builder captures the fixture and counts a ball when it is
  // created, not when it lands.
  void SetUp() override {
    ShipFixture::SetUp();
    ShipSpecialStats& tuning = Tuning();
    tuning.range = 40;
    tuning.attackSpeed = 1000;
    tuning.turnSpeed = 3000;
    tuning.projectileSpeed = 40;
    ship_ = &MakeShip();
    shooting_->damage = 10;
    shooting_->timeBetweenSecondShot = 0.5f;
    shooting_->_projectile.value = engine::Template::FromBuilder(
        "counted_ball", [this](engine::Scene& s, engine::Transform* parent) {
          ++ballsMade;
          engine::GameObject& ball = s.CreateObject("Ball", parent);
          ball.AddComponent<projectile>();
          return &ball;
        });
  }
  // Switches on the first ports up to the count and switches the others off, so a later call can
  // also reduce the number.
  void ActivatePorts(int count) {
    for (size_t i = 0; i < shooting_->projectileSpawn.size(); ++i)
      shooting_->projectileSpawn[i]->SetActive(static_cast<int>(i) < count);
  }
  // Frames until the first ball leaves (at most `limit`); the number of frames run.
  int FramesUntilFirstBall(int limit = 200) {
    // The caller has to zero ballsMade first, otherwise an old ball ends the search after one
    // frame. A result of -1 means that no ball left within the limit.
    for (int i = 1; i <= limit; ++i) {
      Frames(1);
      if (ballsMade > 0) return i;
    }
    return -1;
  }
  engine::Transform& ship() { return ship_->transform(); }

  engine::GameObject* ship_ = nullptr;
  int ballsMade = 0;
};

TEST_F(ShipGunnery, EarliestEntrantIsTheTargetWhateverTheDistance) {
  struct Case {
    const char* what;
    Vector3 first;
    Vector3 second;
  };
  const Case cases[] = {{"far one entered first", {0, 0, 35}, {0, 0, 10}},
                        {"near one entered first", {0, 0, 10}, {0, 0, 35}}};
  for (const Case& c : cases) {
    // Both enemies start inside the range of 40, so the order in which they are created decides
    // which one enters the list first.
    TestEnemy& first = MakeEnemy(c.first);
    TestEnemy& second = MakeEnemy(c.second);
    Frames(3);
    ASSERT_EQ(shooting_->enemiesInRange.size(), 2u) << c.what;
    EXPECT_EQ(shooting_->enemiesInRange[0].Get(), &first) << c.what;
    EXPECT_EQ(shooting_->TargetEnemy.Get(), &first) << c.what;
    EXPECT_TRUE(first.isEntered && second.isEntered) << c.what;
    EXPECT_TRUE(health_->isAttak);
    scene().Destroy(first.gameObject());
    scene().Destroy(second.gameObject());
    Frames(1);
    // The target and the list are emptied by hand so that nothing from this case can count as an
    // earlier entrant in the next one.
    shooting_->ResetTarget();
    shooting_->enemiesInRange.clear();
  }
}

TEST_F(ShipGunnery, EnemyAtOrBeyondTheSailingRangeIsNeverChosen) {
  movement_->maxDistaceFromIsland = 50.0f;
  ship().SetPosition(Vector3{0, 0, 30});
  // From the ship at z = 30 the two enemies are 20 and 32 away, both within gun range. They are
  // refused because the sailing range is measured from the island's centre, where they stand at 50
  // and 62.
  MakeEnemy(Vector3{0, 0, 50});  // exactly at the range: not strictly inside
  MakeEnemy(Vector3{0, 0, 62});
  Frames(30);
  EXPECT_EQ(shooting_->enemiesInRange.size(), 2u);
  EXPECT_FALSE(shooting_->TargetEnemy);
  EXPECT_TRUE(health_->isAttak);  // marked as fighting even without a target
  EXPECT_EQ(ballsMade, 0);
}

TEST_F(ShipGunnery, TargetHiddenBehindTheIslandIsDroppedAndAnotherChosen) {
  TestEnemy& hidden = MakeEnemy(Vector3{0, 0, 30});
  TestEnemy& visible = MakeEnemy(Vector3{30, 0, 0});
  Frames(3);
  ASSERT_EQ(shooting_->TargetEnemy.Get(), &hidden);
  MakeBarrier(Vector3{0, 0, 15}, Vector3{8, 8, 2});
  // Dropping the hidden target and choosing another take separate frames, so between them the ship
  // may have no target. The second enemy is off to the side, where the barrier does not block the
  // line to it.
  Frames(1);
  EXPECT_NE(shooting_->TargetEnemy.Get(), &hidden);
  Frames(1);
  EXPECT_EQ(shooting_->TargetEnemy.Get(), &visible);
  EXPECT_TRUE(shooting_->isBarrier());
}

TEST_F(ShipGunnery, TargetLeavingTheSphereIsDroppedAndTheShipStopsFighting) {
  TestEnemy& enemy = MakeEnemy(Vector3{0, 0, 30});
  Frames(3);
  ASSERT_EQ(shooting_->TargetEnemy.Get(), &enemy);
  enemy.transform().SetPosition(Vector3{0, 0, 200});
  // Leaving the sphere has to undo everything that entering set: the target, the fighting flag,
  // the place in the list and the enemy's own isEntered mark.
  Frames(2);
  EXPECT_FALSE(shooting_->TargetEnemy);
  EXPECT_FALSE(health_->isAttak);
  EXPECT_TRUE(shooting_->enemiesInRange.empty());
  EXPECT_FALSE(enemy.isEntered);
}

TEST_F(ShipGunnery, CooldownShrinksByTheCrewPercent) {
  struct Case {
    float percent;
    float ms;
  };
  // The crew value is a percentage taken off the 1000 ms: 20 leaves 800, and 100 leaves no wait at
  // all.
  for (Case c : {Case{0, 1000}, Case{20, 800}, Case{50, 500}, Case{100, 0}}) {
    shooting_->shootCooldown = c.percent;
    EXPECT_EQ(shooting_->GetShootCooldown(), c.ms) << c.percent;
  }
}

TEST_F(ShipGunnery, VolleyWaitsACooldownAndFiresInTwoHalves) {
  struct Case {
    int activePorts;
    int firstHalf;
    int whole;
  };
  // The first half fires at most three ports and the second fires the rest. Four ports therefore
  // give 3 and then 1, while two or three ports leave nothing for the second half.
  for (Case c : {Case{3, 3, 3}, Case{6, 3, 6}, Case{2, 2, 2}, Case{4, 3, 4}}) {
    ActivatePorts(c.activePorts);
    ballsMade = 0;
    // Without this the timer would carry over from the case before and the first ball would leave
    // early.
    shooting_->shootTimer = 0.0f;
    TestEnemy& enemy = MakeEnemy(Vector3{0, 0, 30}, 100000);
    const int frames = FramesUntilFirstBall();
    EXPECT_NEAR(frames, 52, 2) << c.activePorts;  // acquired after two steps, then 1 s
    EXPECT_EQ(ballsMade, c.firstHalf) << c.activePorts;
    Frames(20);  // 0.4 s: the second half is not due yet
    EXPECT_EQ(ballsMade, c.firstHalf) << c.activePorts;
    // 20 and 6 frames make 0.52 s, just past the half-second delay between the halves.
    Frames(6);  // past 0.5 s
    EXPECT_EQ(ballsMade, c.whole) << c.activePorts;
    scene().Destroy(enemy.gameObject());
    Frames(1);
  }
}

TEST_F(ShipGunnery, SecondHalfRestartsTheTimerAndIsSkippedWhenTheTargetIsGone) {
  ActivatePorts(6);
  TestEnemy& enemy = MakeEnemy(Vector3{0, 0, 30}, 100000);
  FramesUntilFirstBall();
  Frames(26);  // the second half fired and restarted the timer
  ASSERT_EQ(ballsMade, 6);
  // A value under 0.03 means the timer has advanced by at most one frame since the second half
  // restarted it.
  EXPECT_LT(shooting_->shootTimer, 0.03f);

  ballsMade = 0;
  // 48 frames are 0.96 s, still short of the cooldown of 1 s, and the next four pass it. Had the
  // timer restarted at the first half instead, the volley would already have come in this span.
  Frames(48);  // almost a full cooldown since the second half
  EXPECT_EQ(ballsMade, 0);
  Frames(4);
  EXPECT_EQ(ballsMade, 3);
  // The target goes away between the two halves. The following 30 frames are 0.6 s, long enough
  // for the second half to have fired if it did not check the target.
  scene().Destroy(enemy.gameObject());
  Frames(30);
  EXPECT_EQ(ballsMade, 3);
}

TEST_F(ShipGunnery, ExtraBallFollowsFromPortZeroWhenTheChanceAllows) {
  struct Case {
    float chance;
    int balls;
  };
  for (Case c : {Case{100, 3}, Case{0, 2}}) {
    ActivatePorts(2);
    // Ports 1 and 2 stay active, so the volley itself has two balls, and a third can come only
    // from the extra shot.
    shooting_->projectileSpawn[0]->SetActive(false);  // port 0 fires the extra ball anyway
    shooting_->projectileSpawn[2]->SetActive(true);
    shooting_->extraCannonChance = c.chance;
    shooting_->shootTimer = 0.0f;
    ballsMade = 0;
    TestEnemy& enemy = MakeEnemy(Vector3{0, 0, 30}, 100000);
    FramesUntilFirstBall();
    EXPECT_EQ(ballsMade, 2) << c.chance;
    // 0.32 s is long enough for the extra ball but still short of the 0.5 s at which a second half
    // would be due.
    Frames(16);  // 0.32 s
    EXPECT_EQ(ballsMade, c.balls) << c.chance;
    scene().Destroy(enemy.gameObject());
    Frames(1);
  }
}

TEST_F(ShipGunnery, ShipWithoutActiveGunsFiresNothingAndStartsNoVolleyEveryFrame) {
  ActivatePorts(0);
  MakeEnemy(Vector3{0, 0, 30}, 100000);
  Frames(60);
  EXPECT_EQ(ballsMade, 0);
  // After 1.2 s the timer would stand above one second if an empty volley did not restart it, and
  // a new volley would then be attempted in every frame.
  EXPECT_LT(shooting_->shootTimer, 0.5f);  // restarted by the volley that had no gun
}

TEST_F(ShipGunnery, WhileSteeringWithNoEnemyAlongsideNothingFiresAndTheShipDoesNotTurn) {
  // With zero speed the held stick steers without moving the ship, so the distance to the enemy
  // stays the same.
  movement_->speed = 0;
  MakeEnemy(Vector3{30, 0, 0}, 100000);
  stick().SetAxes(0.0f, 1.0f);
  Frames(150);
  // This shows that the silence comes from steering and not from having no target. 150 frames are
  // 3 s, enough for several cooldowns.
  ASSERT_TRUE(shooting_->TargetEnemy);
  EXPECT_EQ(ballsMade, 0);
  EXPECT_NEAR(ship().Forward().z, 1.0f, 1e-4f);
}

TEST_F(ShipGunnery, SideBoxFiresWhileSteeringAtAnEnemyAlongside) {
  movement_->speed = 0;
  ActivatePorts(3);
  engine::GameObject& side = scene().CreateObject("BoardLeft", &ship());
  // As a child of the ship the box moves and turns with it. It is 16 wide around x = -10, so it
  // reaches from -18 to -2 and holds the enemy at -12.
  side.transform().SetLocalPosition(Vector3{-10, 0, 0});
  auto& box = side.AddComponent<engine::BoxCollider>();
  box.SetTrigger(true);
  box.SetSize(Vector3{16, 6, 14});
  side.AddComponent<BoardDetectoin>();
  MakeEnemy(Vector3{-12, 0, 0}, 100000);
  stick().SetAxes(0.0f, 1.0f);
  const int frames = FramesUntilFirstBall();
  EXPECT_GT(frames, 0);
  EXPECT_EQ(ballsMade, 3);

  shooting_->isNeedTurnSide = false;  // bow-on: the side box stays silent
  ballsMade = 0;
  Frames(120);
  EXPECT_EQ(ballsMade, 0);
}

TEST_F(ShipGunnery, BroadsideTurnsAtTurnSpeedTimesCrewSteps) {
  struct Case {
    int addedTurnSpeed;
    float factorPerSecond;
  };
  // Crew turn speed counts in whole hundreds, and each one adds the base factor again. The base is
  // 3000 / 1000 = 3, so 50 still gives 3, 100 gives 6, and 250 counts as two steps and gives 9.
  for (Case c : {Case{0, 3}, Case{50, 3}, Case{100, 6}, Case{250, 9}}) {
    ship().SetRotation(Quaternion::Identity());
    shooting_->addedTurnSpeed = c.addedTurnSpeed;
    TestEnemy& enemy = MakeEnemy(Vector3{30, 0, 0}, 100000);
    Frames(2);  // the target is taken in the second physics step, after this frame's Update
    ASSERT_TRUE(shooting_->TargetEnemy);
    const Quaternion before = ship().Rotation();
    Frames(1);
    // Facing the enemy and then turning 90 degrees further about the up axis brings the broadside
    // to bear. For an enemy at +X the bow ends up pointing to -Z, with the enemy on the left.
    const Quaternion wanted =
        Quaternion::AngleAxis(90.0f, Vector3::Up()) * Quaternion::LookRotation(Vector3{30, 0, 0});
    // The turn covers a fraction of the remaining angle, 0.06 per frame at factor 3, so it slows
    // down as the ship nears its heading.
    const Quaternion expected = Quaternion::Lerp(before, wanted, kStep * c.factorPerSecond);
    EXPECT_LT(Quaternion::Angle(ship().Rotation(), expected), 0.01f) << c.addedTurnSpeed;
    scene().Destroy(enemy.gameObject());
    Frames(1);
    shooting_->ResetTarget();
  }
}

TEST_F(ShipGunnery, BroadsidePutsTheTargetOnTheShipsSideAndBowOnFacesIt) {
  MakeEnemy(Vector3{30, 0, 20}, 100000);
  Frames(200);
  const Vector3 toTarget = (Vector3{30, 0, 20} - ship().Position()).Normalized();
  // -1 means the target lies exactly opposite to the ship's right, on its left side. The 200
  // frames, or 4 s, give the slowing turn time to settle within the tolerance.
  EXPECT_NEAR(Vector3::Dot(ship().Right(), toTarget), -1.0f, 1e-3f);
  shooting_->isNeedTurnSide = false;
  Frames(200);
  EXPECT_NEAR(Vector3::Dot(ship().Forward(), toTarget), 1.0f, 1e-3f);
}

TEST_F(ShipGunnery, RangeRingShowsWhileThereIsATargetSizedToTheRadius) {
  engine::GameObject& ring = scene().CreateObject("RangeFx", nullptr, false);
  engine::GameObject& inner = scene().CreateObject("Ring", &ring.transform());
  shooting_->rangeFx = &ring;
  shooting_->addedRange = 5.0f;
  // Called by hand after addedRange is written, so that collider and ring take up the new radius
  // of 40 + 5 = 45. The scale is applied to the child of rangeFx, while rangeFx itself is what
  // gets switched on and off.
  shooting_->UpdateRadius();
  EXPECT_EQ(inner.transform().LocalScale(), (Vector3{45, 45, 45}));
  EXPECT_EQ(ship_->GetComponent<engine::SphereCollider>()->Radius(), 45.0f);
  TestEnemy& enemy = MakeEnemy(Vector3{0, 0, 30}, 100000);
  Frames(3);
  EXPECT_TRUE(ring.ActiveSelf());
  scene().Destroy(enemy.gameObject());
  Frames(2);
  EXPECT_FALSE(ring.ActiveSelf());
}

// ---------------------------------------------------------------------------------------------
// The hit rule

class ShipHitRule : public ShipFixture {
 protected:
  void SetUp() override {
    ShipFixture::SetUp();
    MakeShip();
  }
  // The fixed seed makes the soft-spot draws the same in each run.
  engine::Random softSpots{7};
};

TEST_F(ShipHitRule, CriticalDrawsUpToTheChanceDoubleTheDamage) {
  shooting_->damage = 40;
  shooting_->addedDamage = 10;
  // Soft-spot draws start at 0, so a chance of -1 lies below all of them.
  shooting_->softSpotChance = -1;  // no soft spots: every critical is exactly double
  struct Case {
    float critChance, addedCritChance;
    int lastCriticalDraw;  // -1: none
  };
  // The two chances use different units: CritChance is a fraction and addedCritChance a
  // percentage, so 0.05 and 5 make 10 together. The limit itself is included, which makes draws 0
  // to 10 critical. With a total of zero not even draw 0 is.
  const Case cases[] = {{0.1f, 0, 10}, {0, 10, 10}, {0, 0, -1}, {0.05f, 5, 10}, {1.0f, 0, 99}};
  for (const Case& c : cases) {
    shooting_->CritChance = c.critChance;
    shooting_->addedCritChance = c.addedCritChance;
    for (int a = 0; a < 100; ++a) {
      const ShotHit hit = shooting_->CalculateHit(EnemyType::EnemyShip, a, softSpots);
      const bool critical = a <= c.lastCriticalDraw;
      EXPECT_EQ(hit.isCritical, critical) << c.critChance << "+" << c.addedCritChance << " a=" << a;
      EXPECT_EQ(hit.damage, critical ? 100 : 50) << "a=" << a;
    }
  }
}

TEST_F(ShipHitRule, SoftSpotCriticalTriplesAndCritValueTravels) {
  shooting_->damage = 33;
  shooting_->CritChance = 1.0f;
  shooting_->CritValue = 1.7f;
  shooting_->softSpotChance = 100;  // every soft-spot draw (0..100) qualifies
  const ShotHit hit = shooting_->CalculateHit(EnemyType::Shark, 50, softSpots);
  EXPECT_TRUE(hit.isCritical);
  // 33 times three is 99. CritValue has no part in that product; it is only handed on in the
  // result.
  EXPECT_EQ(hit.damage, 99);
  EXPECT_EQ(hit.critValue, 1.7f);
}

TEST_F(ShipHitRule, MonsterBonusesByKind) {
  shooting_->addedKrakenDamagePercent = 40;
  shooting_->addedHydraDamagePercent = 40;
  shooting_->addedGodzillaDamagePercent = 40;
  struct Case {
    EnemyType type;
    int base;
    int damage;
  };
  // Kraken takes the bonus as a true percentage with the fraction dropped: 40% of 99 is 39.6, so
  // 99 becomes 138. Hydra and Godzilla gain 40 for each whole hundred of base damage: 99 gains
  // nothing, 150 gains 40 and 250 gains 80. Other kinds get no bonus.
  const Case cases[] = {
      {EnemyType::Hydra, 150, 190},     {EnemyType::Hydra, 99, 99},
      {EnemyType::Kraken, 99, 138},     {EnemyType::Kraken, 150, 210},
      {EnemyType::Godzilla, 150, 190},  {EnemyType::Godzilla, 250, 330},
      {EnemyType::EnemyShip, 150, 150}, {EnemyType::Shark, 99, 99},
  };
  for (const Case& c : cases) {
    shooting_->damage = c.base;
    const ShotHit hit = shooting_->CalculateHit(c.type, 99, softSpots);
    EXPECT_FALSE(hit.isCritical);
    EXPECT_EQ(hit.damage, c.damage) << engine::EnumToName(c.type) << " base " << c.base;
  }
}

// ---------------------------------------------------------------------------------------------
// Cannonballs against the enemy fixture

class ShipCannonballs : public ShipFixture {
 protected:
  void SetUp() override {
    ShipFixture::SetUp();
    Tuning().range = 40;
    Tuning().attackSpeed = 1000;
    Tuning().projectileSpeed = 0;
    MakeShip(Vector3{}, 3);
    shooting_->damage = 10;
  }
};

TEST_F(ShipCannonballs, EachBallHurtsOnceAndTheEnemyDiesOnce) {
  int deaths = 0;
  engine::Subscription died(Enemies::OnEnemyDie, [&deaths](Enemies&) { ++deaths; });
  // 60 health at 10 a ball takes six plain hits, which is two volleys of three. Further balls may
  // still arrive, yet the death must be counted once.
  TestEnemy& enemy = MakeEnemy(Vector3{0, 0, 25}, 60);
  // The Ref turns empty when the object is destroyed, so it can be tested afterwards, where a
  // plain pointer would dangle.
  engine::Ref<engine::GameObject> object(&enemy.gameObject());
  Frames(150);  // 3 s: at least two volleys of three balls
  EXPECT_EQ(deaths, 1);
  EXPECT_EQ(kit().Events("kill").size(), 1u);
  EXPECT_FALSE(shooting_->TargetEnemy);
  EXPECT_TRUE(shooting_->enemiesInRange.empty());
  EXPECT_FALSE(health_->isAttak);
  Frames(110);  // removed 2 s after its death
  EXPECT_FALSE(object);
}

TEST_F(ShipCannonballs, DamageArrivesInWholeBalls) {
  TestEnemy& enemy = MakeEnemy(Vector3{0, 0, 25}, 1000);
  Frames(100);
  const float lost = 1000.0f - enemy.currentHp;
  EXPECT_GT(lost, 0.0f);
  // Critical hits would make a ball worth 20 or 30, so the loss is a multiple of 10 whether or not
  // any occur.
  EXPECT_EQ(static_cast<int>(lost) % 10, 0);
  EXPECT_EQ(enemy.deaths, 0);
}

TEST_F(ShipCannonballs, FlightLandsWhereTheTargetStoodAndRestsOrVanishes) {
  TestEnemy& enemy = MakeEnemy(Vector3{0, 0, 25}, 1000);
  Frames(3);
  ASSERT_TRUE(shooting_->TargetEnemy);
  engine::GameObject& ball = scene().CreateObject("Ball");
  ball.transform().SetPosition(Vector3{0, 1, 0});
  auto& flight = ball.AddComponent<projectile>();
  // The curve falls from 1 at the start to 0.5 at the end, which puts the ball at a height of 0.75
  // halfway through.
  flight.height = engine::AnimationCurve::Linear(0, 1, 1, 0.5f);
  flight.Launch(*shooting_);
  // The target's place is kept as x and z from the moment of launch, so moving the enemy
  // afterwards does not bend the flight.
  EXPECT_EQ(flight.startEnemyPos, (engine::Vector2{0, 25}));
  EXPECT_FLOAT_EQ(flight.Progress(), 0.0f);          // no tuning speed in this table copy
  enemy.transform().SetPosition(Vector3{0, 0, 60});  // it sails away: the ball misses
  engine::Ref<engine::GameObject> alive(&ball);
  Frames(1, 1.0f);  // half the flight: half the remaining gap
  EXPECT_NEAR(ball.transform().Position().z, 12.5f, 1e-3f);
  EXPECT_NEAR(ball.transform().Position().y, 0.75f, 1e-3f);
  Frames(1, 1.0f);  // progress 1: lands on the launch point of the target
  ASSERT_TRUE(alive);
  EXPECT_FLOAT_EQ(ball.transform().Position().z, 25.0f);
  Frames(1);  // no longer moving: a miss, removed
  EXPECT_FALSE(alive);

  engine::GameObject& second = scene().CreateObject("Ball2");
  auto& secondFlight = second.AddComponent<projectile>();
  secondFlight.Launch(*shooting_);
  engine::Ref<engine::GameObject> secondAlive(&second);
  scene().Destroy(enemy.gameObject());
  // Two short frames are far less than the flight takes, so the ball disappears because its target
  // is gone and not because it has landed.
  Frames(2);
  EXPECT_FALSE(secondAlive);  // its target is gone
}

}  // namespace
}  // namespace game::testing
