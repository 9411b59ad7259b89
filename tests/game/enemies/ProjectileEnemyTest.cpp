/*
 * Fires enemy balls at a ship and follows them until they hit, land short or vanish because the
 * ship sank. Launch copies a content template into the scene; the ball fixes its aim in
 * startCharacterPos as it appears, so the tests make the ship first and set damage and level on
 * the returned component before the next frame. A ball's object is destroyed at the end of its
 * flight, which the tests notice through a Ref turning false. The scene keeps destroyed balls and
 * hands them out again, so one test checks that nothing of the last flight remains.
 */
#include <gtest/gtest.h>

#include "engine/content/ContentLoader.h"
#include "engine/fx/ParticleEffect.h"
#include "game/analytics/AnalyticsEvents.h"
#include "game/enemies/ProjectileEnemy.h"
#include "game/enemies/ProjectileEnemyStraight.h"
#include "tests/game/enemies/CombatFixture.h"

namespace game::testing {
namespace {

using engine::Vector3;

class EnemyProjectiles : public CombatFixture {
 protected:
  void SetUp() override {
    CombatFixture::SetUp();
    MakeWorld();
  }
  // The template must hold a ProjectileEnemy on its root, because the result of GetComponent is
  // dereferenced directly. The returned reference is good only while the ball flies; tests that
  // wait for its end hold a Ref to the object instead.
  ProjectileEnemy& Launch(Vector3 from, const char* name = "enemies/enemy_cannonball") {
    std::shared_ptr<const engine::Template> tmpl = rt().Content().LoadTemplate(name);
    engine::GameObject* ball = scene().Instantiate(*tmpl, from, engine::Quaternion::Identity());
    return *ball->GetComponent<ProjectileEnemy>();
  }
};

TEST_F(EnemyProjectiles, EveryEnemyProjectileVanishesTheMomentTheShipSinks) {
  MakeShip(Vector3{0, 0, 0});
  Frames(1);
  for (float x : {30.0f, 40.0f, -35.0f}) Launch(Vector3{x, 2, 20});
  Frames(2);
  ASSERT_EQ(ProjectileCount(), 3u);
  health_->addedEvasionChance = -1.0f;
  // Ten times the ship's 100 hp, so one hit sinks it. Evasion is switched off just before, or this
  // hit could miss.
  health_->TakeDamage(1000.0f, 1, static_cast<int>(EnemyType::EnemyShip));
  Frames(1);
  EXPECT_EQ(ProjectileCount(), 0u);
}

TEST_F(EnemyProjectiles, ABallThatReachesTheHullHurtsTheShipOnceAndLeavesItsTrail) {
  MakeShip(Vector3{0, 0, 0});
  Frames(1);
  health_->addedEvasionChance = -1.0f;
  ProjectileEnemy& ball = Launch(Vector3{20, 2, 0});
  ball.damage = 9;
  ball.EnemyLevel = 3;
  // Taken while the ball still exists: the trail must be reachable after the ball, which holds the
  // link to it, has gone.
  engine::Ref<engine::GameObject> trail(ball.smokeTrail.Get());
  engine::Ref<engine::GameObject> flying(&ball.gameObject());
  // The loop ends when the ball is destroyed. 200 frames are 4 s, twice the ball's flight time, so
  // a ball that never lands fails the test instead of hanging it.
  for (int i = 0; i < 200 && flying; ++i) Frames(1);
  EXPECT_FALSE(flying);
  EXPECT_EQ(health_->currentHp, 91.0f);
  ASSERT_TRUE(trail);
  EXPECT_EQ(trail->transform().Parent(), nullptr);  // left behind to fade out in place
  EXPECT_NE(scene().FindObjectOfType<engine::ParticleEffect>(), nullptr);
}

TEST_F(EnemyProjectiles, ABallThatComesBackHitsTheHullAgainAsANewBall) {
  MakeShip(Vector3{0, 0, 0});
  Frames(1);
  health_->addedEvasionChance = -1.0f;
  auto tmpl = rt().Content().LoadTemplate("enemies/enemy_cannonball");
  ProjectileEnemy& first = Launch(Vector3{20, 2, 0});
  first.damage = 9;
  first.EnemyLevel = 3;
  engine::Ref<engine::GameObject> flying(&first.gameObject());
  for (int i = 0; i < 200 && flying; ++i) Frames(1);
  ASSERT_EQ(health_->currentHp, 91.0f);
  // The ball is not ready for reuse as soon as it hits: its copy counts as kept only after the
  // trail it left behind has faded.
  for (int i = 0; i < 300 && scene().KeptCopies(*tmpl) == 0; ++i) Frames(1);  // the trail fades
  ASSERT_EQ(scene().KeptCopies(*tmpl), 1u);

  ProjectileEnemy& second = Launch(Vector3{-20, 2, 0});
  // Comparing addresses proves reuse. From here both names mean one object, so the checks that
  // follow would expose any value left from the first flight, such as its damage of 9.
  EXPECT_EQ(&second, &first) << "the kept ball flies again";
  EXPECT_EQ(second.damage, 0) << "the template's values, not the last flight's";
  EXPECT_EQ(second.EnemyLevel, 1);
  ASSERT_NE(second.smokeTrail.Get(), nullptr);
  // The first flight ended with the trail cut loose from the ball, so reuse has to attach it
  // again.
  EXPECT_EQ(second.smokeTrail->transform().Parent(), &second.transform());
  second.damage = 4;
  flying = &second.gameObject();
  // The ship mends meanwhile, so the hit shows as one frame's drop by the ball's damage.
  int hits = 0;
  for (int i = 0; i < 200 && flying; ++i) {
    const float before = health_->currentHp;
    Frames(1);
    // A hit takes 4 hp. The limit of 3 still counts it when up to 1 hp is mended in the same
    // frame, and ignores frames without a hit.
    if (before - health_->currentHp > 3.0f) ++hits;
  }
  EXPECT_FALSE(flying);
  EXPECT_EQ(hits, 1) << "its trigger met the hull again, once";
}

TEST_F(EnemyProjectiles, ABallAimedWhereTheShipWasLandsThereAndRemovesItself) {
  engine::GameObject& ship = MakeShip(Vector3{0, 0, 0});
  Frames(1);
  ProjectileEnemy& ball = Launch(Vector3{20, 2, 0});
  EXPECT_EQ(ball.startCharacterPos, (engine::Vector2{0, 0}));
  // Moved after the aim was taken, so the ball keeps flying to (0, 0) while the hull is 60 units
  // away.
  ship.transform().SetPosition(Vector3{0, 0, 60});  // it sails away
  engine::Ref<engine::GameObject> flying(&ball.gameObject());
  Vector3 last;
  int frames = 0;
  for (; frames < 200 && flying; ++frames) {
    // Stored before each frame, since the position cannot be read once the ball is gone. At the
    // end it holds where the ball was at the start of its last frame.
    last = flying->transform().Position();
    Frames(1);
  }
  EXPECT_FALSE(flying);
  // 2 s are 100 frames of 20 ms; two more are allowed for the start and the removal.
  EXPECT_LE(frames, 102);  // down within its 2 s flight
  EXPECT_NEAR(last.x, 0.0f, 1e-3f);
  EXPECT_NEAR(last.z, 0.0f, 1e-3f);
  EXPECT_EQ(health_->currentHp, 100.0f);
}

TEST_F(EnemyProjectiles, AStraightBallFollowsTheShipWithOneFramesDelay) {
  engine::GameObject& ship = MakeShip(Vector3{0, 0, 0});
  Frames(1);
  engine::GameObject& object = scene().CreateObject("Straight", nullptr, false);
  object.transform().SetPosition(Vector3{30, 2, 0});
  ProjectileEnemyStraight& ball = object.AddComponent<ProjectileEnemyStraight>();
  object.SetActive(true);
  ship.transform().SetPosition(Vector3{0, 0, 10});
  Frames(1);
  // The aim holds x and z, so (0, 10) is the ship's new place. It is renewed after the ball has
  // moved, which is why z below is still 0.
  EXPECT_EQ(ball.startCharacterPos, (engine::Vector2{0, 10}));
  const float x = ball.transform().Position().x;
  EXPECT_LT(x, 30.0f);
  EXPECT_EQ(ball.transform().Position().z, 0.0f);  // this frame still flew at the old aim
}

TEST_F(EnemyProjectiles, AFatalBallReportsTheShootersLevelAndKind) {
  MakeShip(Vector3{0, 0, 0});
  Frames(1);
  health_->addedEvasionChance = -1.0f;
  // Less than the ball's damage of 9, so this one hit is fatal.
  health_->currentHp = 5.0f;
  ProjectileEnemy& ball = Launch(Vector3{20, 2, 0});
  ball.damage = 9;
  ball.EnemyLevel = 4;
  // Set to a kind that does not go with a cannonball, so the report can only have taken it from
  // this field.
  ball.Type = EnemyType::Kraken;
  for (int i = 0; i < 200 && !health_->IsSinking(); ++i) Frames(1);
  const VorlaneCall* death = kit().LastEvent(AnalyticsEvents::kDeath);
  ASSERT_NE(death, nullptr);
  // The values are looked for anywhere among the arguments, so the test does not depend on their
  // order.
  EXPECT_NE(std::find(death->args.begin(), death->args.end(), "4"), death->args.end());
  EXPECT_NE(std::find(death->args.begin(), death->args.end(), "kraken"), death->args.end());
}

}  // namespace
}  // namespace game::testing
