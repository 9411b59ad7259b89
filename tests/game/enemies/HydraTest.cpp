/*
 * Sets a hydra against a ship in a stepped test world and checks its two attacks: poison balls
 * dropped straight onto the hull, and the charge with its ult zone. MakeHydra gives both attacks a
 * cooldown of 1e9 ms, so nothing happens until a test lowers a cooldown or calls DropBall itself.
 * Damage is read through Lost() as the drop from 100 hp, which adds up only after NoDodging has
 * been applied to the current ship. The table-driven tests boot a new world for each case so that
 * hp and poison do not carry over.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/SphereCollider.h"
#include "game/enemies/Hydra.h"
#include "game/enemies/HydraUlt.h"
#include "game/enemies/ProjectileHydra.h"
#include "tests/game/enemies/CombatFixture.h"

namespace game::testing {
namespace {

using engine::Vector3;

class Hydras : public CombatFixture {
 protected:
  void SetUp() override {
    CombatFixture::SetUp();
    MakeWorld();
  }
  /// A charge zone of radius 2 (scaled by the hydra's radiusDamage).
  static std::shared_ptr<engine::Template> ZoneTemplate() {
    return engine::Template::FromBuilder(
        "test/zone", [](engine::Scene& scene, engine::Transform* parent) {
          engine::GameObject& zone = scene.CreateObject("Zone", parent);
          auto& sphere = zone.AddComponent<engine::SphereCollider>();
          sphere.SetTrigger(true);
          sphere.SetRadius(2.0f);
          zone.AddComponent<HydraUlt>();
          return &zone;
        });
  }
  // `configure` runs after the defaults, so a test can override any of them, for example
  // cooldownUlt = 200 to let the hydra charge.
  Hydra& MakeHydra(Vector3 at, const std::function<void(Hydra&)>& configure = {}) {
    return MakeEnemy<Hydra>(at, [&](Hydra& h) {
      h.typeEnemy = EnemyType::Hydra;
      h.level = 7;
      h.maxHealth = 800;
      h.timeBetweenShotsMs = 1e9f;  // no spitting unless a test fires itself
      h.cooldownUlt = 1e9f;
      h.hydraUltZone.value = ZoneTemplate();
      h.hydraUltZone.name = "test/zone";
      if (configure) configure(h);
    });
  }
  /// A poison ball from `hydra` dropped onto the ship's hull.
  ProjectileHydra& DropBall(Hydra& hydra, int impact) {
    // Created inactive, so the collider and the poison settings are in place before
    // SetActive(true) lets the ball run. Its position is the ship's own, so it overlaps the hull
    // from the start and the tests need to wait only two frames for the impact.
    engine::GameObject& object = scene().CreateObject("PoisonBall", nullptr, false);
    object.transform().SetPosition(ship_->transform().Position());
    auto& sphere = object.AddComponent<engine::SphereCollider>();
    sphere.SetTrigger(true);
    sphere.SetRadius(0.5f);
    ProjectileHydra& ball = object.AddComponent<ProjectileHydra>();
    ball.damage = impact;
    ball.Type = EnemyType::Hydra;
    ball.EnemyLevel = hydra.level;
    ball.damagePoison = 3;
    ball.timerBetweenDamage = 1000.0f;
    // With a tick every 1000 ms for 3000 ms, one ball's poison ticks three times: 3 * 3 = 9 hp on
    // top of its impact.
    ball.timerDuration = 3000.0f;
    ball.hydra = &hydra;
    object.SetActive(true);
    return ball;
  }
  size_t StuckBalls() {
    size_t n = 0;
    // IsPoisoning() adds 0 or 1, so a ball that exists without poisoning the ship is not counted.
    for (ProjectileHydra* ball : scene().FindObjectsOfType<ProjectileHydra>())
      n += ball->IsPoisoning();
    return n;
  }
  /// Every hit lands and the ship does not repair itself, so the losses add up exactly.
  void NoDodging() {
    health_->addedEvasionChance = -1.0f;
    health_->isAttak = true;
  }
  float Lost() const { return 100.0f - health_->currentHp; }

  // DropBall dereferences this, so a test must store the result of MakeShip here first, and again
  // after each Boot.
  engine::GameObject* ship_ = nullptr;
};

TEST_F(Hydras, PoisonBallsStackOnlyForAStackableHydra) {
  struct Case {
    bool stackable;
    float lostAfterBothBalls;  // impact 4 each, poison 3 a second for 3 s per running poison
    size_t stuckWhileBoth;
    // Whether the ship carries isPoison while poisoned. Stackable poison leaves it unset; where it
    // is set, it keeps a second poison from taking.
    bool poisonedMark;
  };
  const Case cases[] = {
      {false, 4 + 4 + 3 * 3, 1, true},  // the second ball hits and is gone: impact only
      {true, 4 + 4 + 2 * 3 * 3, 2, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("stackable ") + (c.stackable ? "yes" : "no"));
    Boot(std::nullopt);
    MakeWorld();
    ship_ = &MakeShip(Vector3{0, 0, 0});
    NoDodging();
    Hydra& hydra = MakeHydra(Vector3{0, 0, 300}, [&](Hydra& h) { h.isStackable = c.stackable; });
    Frames(1);
    DropBall(hydra, 4);
    Frames(2);
    EXPECT_EQ(Lost(), 4.0f) << "the first ball's impact";
    EXPECT_EQ(health_->isPoison, c.poisonedMark);
    // 50 frames of 20 ms. The first poison still has about two seconds to run, so the second ball
    // arrives while it is active, which is the overlap the case is about.
    Frames(50);  // one second on: the first poison tick has landed
    DropBall(hydra, 4);
    Frames(2);
    EXPECT_EQ(StuckBalls(), c.stuckWhileBoth);
    // 250 frames are 5 s, longer than the 3 s either poison lasts.
    Frames(250);  // every poison has run out
    // Not stackable: 4 + 4 + 9 = 17. Stackable: 4 + 4 + 18 = 26. The amounts are small whole
    // numbers, so comparing floats exactly is sound.
    EXPECT_EQ(Lost(), c.lostAfterBothBalls);
    EXPECT_EQ(StuckBalls(), 0u);
    EXPECT_FALSE(health_->isPoison) << "the mark goes with the poison";
  }
}

TEST_F(Hydras, ASinkingShipLosesItsPoisonAndItsPoisonMark) {
  ship_ = &MakeShip(Vector3{0, 0, 0});
  NoDodging();
  Hydra& hydra = MakeHydra(Vector3{0, 0, 300});
  Frames(1);
  DropBall(hydra, 1);
  Frames(2);
  ASSERT_TRUE(health_->isPoison);
  // Raised by hand instead of draining the hp, so the cleanup is tested through the event alone.
  CharacterHealth::CharacterDie.Raise();  // every enemy projectile goes
  Frames(1);
  EXPECT_EQ(StuckBalls(), 0u);
  EXPECT_FALSE(health_->isPoison) << "else the next poison would never take";
}

TEST_F(Hydras, AChargeEndsWithTheHeavyBlowOnlyWhenItsZoneTouchesTheHull) {
  struct Case {
    const char* name;
    bool shipDodgesAside;
    float blow;
  };
  const Case cases[] = {{"the ship stays", false, 50.0f}, {"the ship slips aside", true, 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Boot(std::nullopt);
    MakeWorld();
    ship_ = &MakeShip(Vector3{0, 0, 0});
    NoDodging();
    Hydra& hydra = MakeHydra(Vector3{0, 0, 30}, [](Hydra& h) {
      h.cooldownUlt = 200.0f;
      h.speed = 20.0f;
      h.timeUltDuration = 5000.0f;
      h.damageUlt = 50;
    });
    ASSERT_TRUE(rt().RunUntil([&] { return hydra.ultHydra == UltHydra::Move; }, 100, kStep));
    // point1 is the ship's position when the charge began. It is not updated afterwards, which is
    // what lets the second case slip away.
    EXPECT_EQ(hydra.point1, (Vector3{0, 0, 0}));
    EXPECT_NE(hydra.hydraUlt.Get(), nullptr);
    ASSERT_TRUE(rt().RunUntil([&] { return hydra.isTurned; }, 200, kStep));
    // The ship moves after the turn, when the target is already fixed, so the hydra runs on to the
    // old spot and its zone passes 25 units from the hull.
    if (c.shipDodgesAside) ship_->transform().SetPosition(Vector3{25, 0, 0});
    // 300 steps are 6 s, which leaves room for the full timeUltDuration of 5000 ms.
    ASSERT_TRUE(rt().RunUntil([&] { return hydra.stateHydra == StateHydra::None; }, 300, kStep));
    EXPECT_EQ(Lost(), c.blow);
    if (c.shipDodgesAside) {
      EXPECT_LT(hydra.transform().Position().Magnitude(), 0.01f)
          << "the charge ran all the way to point1";
    }
    Frames(1);
    EXPECT_EQ(scene().FindObjectOfType<HydraUlt>(), nullptr) << "the zone goes with the charge";
  }
}

TEST_F(Hydras, AHydraBeyondTheSailingRangeNeitherSpitsNorCharges) {
  // The ship's guns only answer enemies inside the range, so the hydra holds its fire there.
  ship_ = &MakeShip(Vector3{0, 0, 100}, 110.0f);
  NoDodging();
  Hydra& hydra = MakeHydra(Vector3{0, 0, 125}, [](Hydra& h) {
    h.cooldownUlt = 200.0f;
    h.damageUlt = 50;
  });
  Frames(100);
  // The hydra has noticed the ship, yet after 2 s, ten times its cooldown, the timer still reads
  // zero: outside the range the cooldown does not even start to count.
  EXPECT_TRUE(hydra.isEntered);
  EXPECT_EQ(hydra.stateHydra, StateHydra::None);
  EXPECT_EQ(hydra.currentUltCooldownTimer, 0.0f);
  EXPECT_EQ(Lost(), 0.0f);
  movement_->maxDistaceFromIsland = 300.0f;  // the lighthouse widens the range
  ASSERT_TRUE(rt().RunUntil([&] { return hydra.stateHydra == StateHydra::Ult; }, 50, kStep));
}

}  // namespace
}  // namespace game::testing
