/*
 * Takes a shark through chase, bite, rest and the way home, and through death and rebirth at a
 * spawn point. A separate aggression sphere starts and ends the chase when the hull enters or
 * leaves it; where the shark then goes depends on whether its spawn point has a path. Health is
 * compared exactly to spot a single bite, so NoDodging matters wherever bites are counted. Frame
 * counts stand for time at 20 ms a frame.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/physics/SphereCollider.h"
#include "game/enemies/DetectedSharkCollider.h"
#include "game/enemies/Movement.h"
#include "game/enemies/Shark.h"
#include "game/ui/HealthBar.h"
#include "tests/game/enemies/CombatFixture.h"

namespace game::testing {
namespace {

using engine::Vector3;

class Sharks : public CombatFixture {
 protected:
  void SetUp() override {
    CombatFixture::SetUp();
    MakeWorld();
  }
  /// A shark with its aggression sphere, set up by `configure`.
  Shark& MakeShark(Vector3 at, const std::function<void(Shark&)>& configure) {
    return MakeEnemy<Shark>(at, [&](Shark& shark) {
      shark.typeEnemy = EnemyType::Shark;
      shark.maxHealth = 50;
      configure(shark);
      engine::GameObject& aggro = scene().CreateObject("Aggro", &shark.transform());
      // No radius is set here: the sphere takes the shark's agroRadius. It starts as the shark's
      // child and cuts itself loose in the first frame.
      aggro.AddComponent<engine::SphereCollider>().SetTrigger(true);
      aggro.AddComponent<DetectedSharkCollider>().shark = &shark;
    });
  }
  /// The ship never dodges, so bites land every time.
  void NoDodging() { health_->addedEvasionChance = -1.0f; }
};

TEST_F(Sharks, ASharkBitesRestsAndBitesAgainWhileTheShipStaysClose) {
  MakeShip(Vector3{0, 0, 0});
  NoDodging();
  // At 3 units the ship is inside hitDistance 5, so the shark can bite without moving. With
  // AgressionSpeed 0 the distance stays the same, and the time between bites is purely the rest.
  Shark& shark = MakeShark(Vector3{0, 0, 3}, [](Shark& s) {
    s.AgressionSpeed = 0.0f;
    s.hitDistance = 5.0f;
    s.stopAfterAttackMs = 1000.0f;
    s.damage = 7;
    s.agroRadius = 10.0f;
  });
  Frames(1);  // the ship starts at full health
  ASSERT_EQ(health_->currentHp, 100.0f);
  int frames = 0;
  // Stops at the first loss of health; the limit of 20 frames keeps a shark that never bites from
  // hanging the test.
  while (health_->currentHp == 100.0f && frames < 20) {
    Frames(1);
    ++frames;
  }
  ASSERT_EQ(health_->currentHp, 93.0f);
  EXPECT_EQ(shark.state, State::Wait);
  int rest = 0;
  // Any change of health ends the count. The check for 86 then tells a second bite of 7 from a
  // repair.
  while (health_->currentHp == 93.0f && rest < 200) {
    Frames(1);
    ++rest;
  }
  EXPECT_EQ(health_->currentHp, 86.0f);
  // 1000 ms are 50 frames of 20 ms; the upper limit allows three more for the state changes around
  // the rest.
  EXPECT_GE(rest, 50);  // stopAfterAttackMs of rest between the bites
  EXPECT_LE(rest, 53);
}

TEST_F(Sharks, WithoutAPathTheSharkSwimsHomeHalfAUnitAFrameAfterTheShipLeaves) {
  engine::GameObject& ship = MakeShip(Vector3{0, 0, 0});
  Shark& shark = MakeShark(Vector3{0, 0, 30}, [](Shark& s) {
    s.AgressionSpeed = 20.0f;
    s.hitDistance = 1.0f;
    s.agroRadius = 40.0f;
  });
  Frames(10);
  EXPECT_TRUE(shark.isAttak);
  const float chased = shark.transform().Position().z;
  EXPECT_LT(chased, 30.0f);  // it came at the hull
  // Far outside the sphere, so the hull leaves it and the chase ends.
  ship.transform().SetPosition(Vector3{0, 0, -600});
  Frames(2);
  ASSERT_EQ(shark.state, State::MoveToPoint);
  EXPECT_FALSE(shark.isAttak);
  // A frame of 20 ms and one of 40 ms must both move the shark by 0.5: the way home is not scaled
  // by time.
  for (float dt : {kStep, 0.04f}) {  // per frame, whatever the frame lasts
    const float z = shark.transform().Position().z;
    Frames(1, dt);
    EXPECT_NEAR(shark.transform().Position().z - z, 0.5f, 1e-4f);
  }
  Frames(40);
  // 40 frames cover up to 20 units, more than the shark came forward. The exact match shows that
  // it stops on its starting point and does not overshoot.
  EXPECT_EQ(shark.transform().Position(), (Vector3{0, 0, 30}));
  EXPECT_EQ(shark.state, State::Swim);
}

TEST_F(Sharks, WithAPathTheSharkGoesBackToItWhenTheShipLeaves) {
  engine::GameObject& ship = MakeShip(Vector3{0, 0, 0});
  engine::GameObject& point = scene().CreateObject("Point");
  point.transform().SetPosition(Vector3{0, 0, 80});
  TypeEnemies& spawn = MakeSpawn(Vector3{0, 0, 30}, EnemyTemplate<Shark>([](Shark& s) {
                                   s.typeEnemy = EnemyType::Shark;
                                   s.agroRadius = 40.0f;
                                   s.hitDistance = 1.0f;
                                 }),
                                 [&point](TypeEnemies& s) {
                                   // The path sits on the spawn point, not on the shark, so it is
                                   // the spawn point's Movement that the chase has to switch off
                                   // and on.
                                   s.gameObject().AddComponent<Movement>().Points.push_back(&point);
                                 });
  Frames(2);
  auto* shark = dynamic_cast<Shark*>(SpawnedEnemy(spawn));
  ASSERT_NE(shark, nullptr);
  // The template holds just a shark, so the sphere is added by hand once the shark has spawned.
  engine::GameObject& aggro = scene().CreateObject("Aggro", &shark->transform());
  aggro.AddComponent<engine::SphereCollider>().SetTrigger(true);
  aggro.AddComponent<DetectedSharkCollider>().shark = shark;
  Movement* path = spawn.GetComponent<Movement>();
  Frames(3);
  EXPECT_FALSE(path->IsEnabled());  // the hull came into the sphere
  ship.transform().SetPosition(Vector3{0, 0, -600});
  Frames(2);
  EXPECT_TRUE(path->IsEnabled());
  // With a path the shark goes straight back to Swim; MoveToPoint is for a shark without one.
  EXPECT_EQ(shark->state, State::Swim);
}

TEST_F(Sharks, ASinkingShipSendsTheSharkHomeHalfASecondLater) {
  MakeShip(Vector3{0, 0, 0});
  Shark& shark = MakeShark(Vector3{0, 0, 30}, [](Shark& s) {
    s.AgressionSpeed = 6.0f;
    s.hitDistance = 1.0f;
    s.agroRadius = 40.0f;
  });
  Frames(5);
  // Both values are spoiled on purpose so that the death event has something to undo. The 6
  // expected below is the speed that `configure` set, which the shark must have remembered.
  shark.AgressionSpeed = 0.0f;
  shark.isEntered = true;
  CharacterHealth::CharacterDie.Raise();
  EXPECT_FALSE(shark.isEntered);
  EXPECT_EQ(shark.AgressionSpeed, 6.0f);
  EXPECT_NE(shark.state, State::MoveToPoint);
  // 26 frames are 520 ms, just past the half second. The check before this line shows that the
  // shark does not turn home at once.
  Frames(26);
  EXPECT_EQ(shark.state, State::MoveToPoint);
}

TEST_F(Sharks, TheHullBeyondTheSailingRangeIsIgnored) {
  // The ship is 25 units from the shark and inside its agroRadius of 40, but the shark at 125 lies
  // beyond the range of 120, so the range alone keeps it still.
  MakeShip(Vector3{0, 0, 100}, 120.0f);
  Shark& shark = MakeShark(Vector3{0, 0, 125}, [](Shark& s) {
    s.AgressionSpeed = 20.0f;
    s.agroRadius = 40.0f;
  });
  Frames(10);
  EXPECT_EQ(shark.transform().Position(), (Vector3{0, 0, 125}));
  EXPECT_FALSE(shark.isAttak);
}

TEST_F(Sharks, TheAggressionSphereTakesTheRadiusAndFollowsTheSharkOnItsOwn) {
  Shark& shark = MakeShark(Vector3{0, 0, 200}, [](Shark& s) { s.agroRadius = 17.0f; });
  Frames(1);
  DetectedSharkCollider* aggro = scene().FindObjectOfType<DetectedSharkCollider>();
  ASSERT_NE(aggro, nullptr);
  EXPECT_EQ(aggro->GetComponent<engine::SphereCollider>()->Radius(), 17.0f);
  // Not a child: the ship takes every volume under an enemy for the enemy's body.
  EXPECT_EQ(aggro->gameObject().GetComponentInParent<Enemies>(), nullptr);
  shark.transform().SetPosition(Vector3{50, 0, 200});
  Frames(1);
  EXPECT_EQ(aggro->transform().Position(), (Vector3{50, 0, 200}));
  // The sphere is no child of the shark and would outlive it, so the shark's death has to remove
  // it as well.
  engine::Ref<engine::GameObject> sphere(&aggro->gameObject());
  shark.TakeDamage(1000, false, 1.0f);
  Frames(2);
  EXPECT_FALSE(sphere);
}

// A shark brought back by its spawn point after a kill is the destroyed one made new: it must
// fight and die like the first, with nothing of its first life left.
TEST_F(Sharks, ARespawnedSharkAfterAKillFightsAndDiesLikeANewOne) {
  MakeShip(Vector3{0, 0, 0});
  NoDodging();
  // No template is passed; the shark comes from content by name, complete with its own sphere,
  // health bar and animator.
  TypeEnemies& spawn = MakeSpawn(Vector3{0, 0, 12}, nullptr, [](TypeEnemies& s) {
    s.Enemy.name = "enemies/shark";
    s.minutes = 5;
  });
  int deaths = 0;
  Shark* dying = nullptr;
  // The handler runs inside TakeDamage, so `dying` must be set before each fatal blow.
  engine::Subscription died(Enemies::OnEnemyDie, [&](Enemies& e) {
    ++deaths;
    EXPECT_EQ(&e, dying);
  });
  // Runs until the shark bites the ship once; the ship's health drops by its damage.
  auto fightUntilBite = [&](Shark& shark) {
    const float before = health_->currentHp;
    for (int k = 0; k < 300 && health_->currentHp == before; ++k) Frames(1);
    // Equality shows that the health changed by one bite and not by a repair or a second source.
    EXPECT_EQ(health_->currentHp, before - static_cast<float>(shark.damage));
  };
  Frames(2);
  auto* first = dynamic_cast<Shark*>(SpawnedEnemy(spawn));
  ASSERT_NE(first, nullptr);
  const int maxHealth = first->maxHealth;
  fightUntilBite(*first);
  EXPECT_TRUE(first->isAttak);
  // A wound that does not kill, so the first life leaves lowered health behind for the checks on
  // the second to catch.
  first->TakeDamage(10, false, 0.0f);
  ASSERT_LT(first->currentHp, static_cast<float>(maxHealth));
  dying = first;
  first->TakeDamage(maxHealth, false, 0.0f);
  ASSERT_TRUE(first->IsDead());
  EXPECT_EQ(deaths, 1);
  Frames(150);  // the wreck sinks and goes, its sphere with it
  ASSERT_FALSE(spawn.currentEnemy);

  // Ends the five-minute wait at once; the enemy is there before the next frame.
  spawn.ResetTimer();
  ASSERT_TRUE(spawn.currentEnemy);
  EXPECT_EQ(spawn.currentEnemy->transform().Position(), (Vector3{0, 0, 12}))
      << "at its spawn point, not where the wreck sank";
  Frames(2);
  auto* again = dynamic_cast<Shark*>(SpawnedEnemy(spawn));
  // It is the same object, so anything not reset would still be there. The checks below go through
  // its health, links, state, rest timer, bar and animator.
  ASSERT_EQ(again, first) << "the destroyed shark is handed out again";
  EXPECT_FALSE(again->IsDead());
  EXPECT_EQ(again->currentHp, static_cast<float>(maxHealth));
  EXPECT_EQ(again->typeEnemies.Get(), &spawn);
  EXPECT_EQ(again->state, State::Swim);
  EXPECT_EQ(again->cooldownTimer, 0.0f);
  ASSERT_NE(again->Bar(), nullptr);
  EXPECT_TRUE(again->Bar()->gameObject().ActiveInHierarchy());
  auto* animator = again->GetComponent<engine::Animator>();
  ASSERT_NE(animator, nullptr);
  EXPECT_FALSE(animator->IsTriggerSet("Die"));
  EXPECT_EQ(animator->CurrentState(), "Swim");
  int spheres = 0;
  for (DetectedSharkCollider* sphere : scene().FindObjectsOfType<DetectedSharkCollider>())
    spheres += sphere->shark.Get() == again;
  // With none the shark would not notice the ship; a second one would be left over from its first
  // life.
  EXPECT_EQ(spheres, 1) << "its aggression sphere came back with it";

  fightUntilBite(*again);
  dying = again;
  again->TakeDamage(maxHealth, false, 0.0f);
  EXPECT_TRUE(again->IsDead());
  // A blow to a shark that is already dead must not raise OnEnemyDie again, so the count stays at
  // one for each life.
  again->TakeDamage(maxHealth, false, 0.0f);
  EXPECT_EQ(deaths, 2) << "each life dies once";
  // One and not two, although the shark has died twice: the animator's record from the first life
  // was cleared when the shark came back.
  EXPECT_EQ(animator->CountEvents(engine::AnimatorEventKind::Trigger, "Die"), 1);
}

}  // namespace
}  // namespace game::testing
