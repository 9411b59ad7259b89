/*
 * Sets a kraken and its tentacles against a ship and checks how long an arm stands, how often it
 * hurts a hull resting on it, and what becomes of the arms when the kraken dies. A test either
 * places the kraken close enough to fight, so that it raises arms on its cooldown, or far off with
 * a cooldown of 1e9 ms and calls SpawnTentacle itself. Time moves in steps of 20 ms, so frame
 * counts stand for durations: 50 frames are one second.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/SphereCollider.h"
#include "game/enemies/Kraken.h"
#include "game/enemies/Tentacle.h"
#include "tests/game/enemies/CombatFixture.h"

namespace game::testing {
namespace {

using engine::Vector3;

class Krakens : public CombatFixture {
 protected:
  void SetUp() override {
    CombatFixture::SetUp();
    MakeWorld();
  }
  /// A tentacle of radius 3 (no look).
  static std::shared_ptr<engine::Template> TentacleTemplate() {
    return engine::Template::FromBuilder(
        "test/tentacle", [](engine::Scene& scene, engine::Transform* parent) {
          engine::GameObject& arm = scene.CreateObject("Tentacle", parent);
          auto& sphere = arm.AddComponent<engine::SphereCollider>();
          sphere.SetTrigger(true);
          sphere.SetRadius(3.0f);
          arm.AddComponent<Tentacle>();
          return &arm;
        });
  }
  Kraken& MakeKraken(Vector3 at, float cooldownMs, float lifeTimeMs) {
    return MakeEnemy<Kraken>(at, [&](Kraken& k) {
      k.typeEnemy = EnemyType::Kraken;
      k.level = 4;
      k.maxHealth = 500;
      k.damagePerFrame = 5;
      // 500 ms is 25 steps of 20 ms, the smallest gap between two ticks that the parked-ship test
      // accepts.
      k.damageTimeFrameMs = 500.0f;
      k.cooldownMs = cooldownMs;
      k.lifeTimeMs = lifeTimeMs;
      k.Tentacle.value = TentacleTemplate();
      k.Tentacle.name = "test/tentacle";
    });
  }
  size_t Tentacles() { return scene().FindObjectsOfType<Tentacle>().size(); }
  /// The ship never dodges.
  void NoDodging() { health_->addedEvasionChance = -1.0f; }
};

TEST_F(Krakens, ATentacleTheShipSailsOffBeforeItRisesHurtsNoOneAndGoesAfterItsLifetime) {
  MakeShip(Vector3{0, 0, 0});
  NoDodging();
  MakeKraken(Vector3{0, 0, 20}, 200.0f, 1000.0f);  // fights the ship: a tentacle every 0.2 s
  ASSERT_TRUE(rt().RunUntil([&] { return Tentacles() > 0; }, 50, kStep));
  // Away at once, out of the kraken's fight, before the arm's first contact.
  scene().FindObjectOfType<CharacterHealth>()->transform().SetPosition(Vector3{0, 0, -200});
  // Read after the ship has moved, so any later loss could only come from the arm left behind.
  const float full = health_->currentHp;
  Frames(45);  // 0.9 s: the arm still stands
  // Exactly one also shows that the kraken raised no further arm once the ship was out of its
  // fight, although its cooldown of 200 ms ran out several times.
  EXPECT_EQ(Tentacles(), 1u);
  // 45 + 10 frames make 1.1 s, just past the lifetime of 1000 ms.
  Frames(10);
  EXPECT_EQ(Tentacles(), 0u) << "gone after lifeTimeMs";
  EXPECT_EQ(health_->currentHp, full);
}

TEST_F(Krakens, AShipParkedOnATentacleTakesATickAboutEveryHalfSecond) {
  MakeShip(Vector3{0, 0, 0});
  NoDodging();
  // Far off: it does not fight, the test raises the arm itself.
  Kraken& kraken = MakeKraken(Vector3{0, 0, 300}, 1e9f, 3000.0f);
  Frames(1);
  ASSERT_NE(kraken.SpawnTentacle(), nullptr);
  // The step numbers at which the ship lost health; their differences give the time between ticks.
  std::vector<int> tickSteps;
  float last = health_->currentHp;
  for (int step = 1; step <= 125; ++step) {  // 2.5 s
    Frames(1);
    if (health_->currentHp < last) {
      // A loss of exactly damagePerFrame shows that one step never holds two ticks.
      EXPECT_EQ(last - health_->currentHp, 5.0f);
      tickSteps.push_back(step);
      last = health_->currentHp;
    }
  }
  // Four ticks that lie 25 to 27 steps apart span 75 to 81 of the 125 steps; the rest falls before
  // the first tick and after the last.
  ASSERT_EQ(tickSteps.size(), 4u) << "a tick per half second, not per physics step";
  for (size_t i = 1; i < tickSteps.size(); ++i) {
    const int gap = tickSteps[i] - tickSteps[i - 1];
    EXPECT_GE(gap, 25) << "at least damageTimeFrameMs apart";
    EXPECT_LE(gap, 27);
  }
  Tentacle* arm = scene().FindObjectOfType<Tentacle>();
  ASSERT_NE(arm, nullptr);
  EXPECT_TRUE(arm->isNeedToDamage);
  // 40 units away is far outside the arm's radius of 3, so the hull leaves the trigger while the
  // arm is still standing.
  scene().FindObjectOfType<CharacterHealth>()->transform().SetPosition(Vector3{0, 0, -40});
  Frames(2);
  EXPECT_FALSE(arm->isNeedToDamage) << "cleared when the hull leaves";
}

TEST_F(Krakens, ADeadKrakensTentaclesGoAtOnceAndItSinksDeep) {
  MakeShip(Vector3{0, 0, 0});
  NoDodging();
  Kraken& kraken = MakeKraken(Vector3{0, 0, 300}, 1e9f, 3000.0f);
  Frames(1);
  ASSERT_NE(kraken.SpawnTentacle(), nullptr);
  Frames(2);
  const float hp = health_->currentHp;
  // 1000 is twice the kraken's 500 health, so this one blow kills it.
  kraken.TakeDamage(1000, false, 0.0f);
  Frames(2);
  EXPECT_EQ(Tentacles(), 0u);
  Frames(60);
  EXPECT_EQ(health_->currentHp, hp) << "a sinking kraken hurts no one";
  // By now 92 frames, about 1.8 s, have passed since the killing blow, enough for the wreck to
  // sink below -20.
  Frames(30);
  EXPECT_LT(kraken.transform().Position().y, -20.0f) << "monsters sink deeper than ships";
}

}  // namespace
}  // namespace game::testing
