/*
 * Puts a Godzilla with a laser beam against the player's ship and checks when a beam appears, how
 * it burns and what ends it. The beam and its burning end come from templates built in code, and a
 * beam's life is followed by counting LaserEffect objects. The reptile stands at z 20 and the ship
 * starts at the origin, so moving the ship along -Z takes it out of the fight or drags the beam's
 * end along.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/SphereCollider.h"
#include "game/enemies/Godzilla.h"
#include "game/enemies/LaserDamageObject.h"
#include "game/enemies/LaserEffect.h"
#include "tests/game/enemies/CombatFixture.h"

namespace game::testing {
namespace {

using engine::Vector3;

class GiantReptiles : public CombatFixture {
 protected:
  void SetUp() override {
    CombatFixture::SetUp();
    MakeWorld();
  }
  /// A beam whose burning end is a sphere of radius 2.
  static std::shared_ptr<engine::Template> BeamTemplate() {
    auto end = engine::Template::FromBuilder(
        "test/beam_end", [](engine::Scene& scene, engine::Transform* parent) {
          engine::GameObject& object = scene.CreateObject("BeamEnd", parent);
          auto& sphere = object.AddComponent<engine::SphereCollider>();
          sphere.SetTrigger(true);
          sphere.SetRadius(2.0f);
          object.AddComponent<LaserDamageObject>();
          return &object;
        });
    // The lambda holds `end` by value, so the end's template lives as long as the beam's. The beam
    // is created inactive and activated once it knows what to put at its tip.
    return engine::Template::FromBuilder(
        "test/beam", [end](engine::Scene& scene, engine::Transform* parent) {
          engine::GameObject& object = scene.CreateObject("Beam", parent, false);
          LaserEffect& beam = object.AddComponent<LaserEffect>();
          beam.rayDamageObject.value = end;
          beam.rayDamageObject.name = "test/beam_end";
          object.SetActive(true);
          return &object;
        });
  }
  Godzilla& MakeReptile(const std::function<void(Godzilla&)>& configure) {
    return MakeEnemy<Godzilla>(Vector3{0, 0, 20}, [&](Godzilla& g) {
      g.typeEnemy = EnemyType::Godzilla;
      g.level = 15;
      g.maxHealth = 2000;
      g.laserEffect.value = BeamTemplate();
      g.laserEffect.name = "test/beam";
      g.rayDamage = 6;
      g.raySpeed = 5.0f;
      g.laserRange = 70.0f;
      g.timeDurationLaserMs = 1e6f;
      g.timeBetweenActivateLaserMs = 1e9f;  // no beam while fighting unless a case wants one
      // Runs last, so a case can override the defaults above; an empty function is allowed and
      // keeps them.
      if (configure) configure(g);
    });
  }
  size_t Beams() { return scene().FindObjectsOfType<LaserEffect>().size(); }
  void NoDodging() {
    // Takes chance out of the burns, so that the health checks can expect exact numbers.
    health_->addedEvasionChance = -1.0f;
    health_->isAttak = true;
  }
};

TEST_F(GiantReptiles, LeavingTheFightDrawsOnePartingBeamUnlessOneIsLive) {
  struct Case {
    const char* name;
    float betweenBeamsMs;
    size_t beamsWhileFighting;
  };
  // 1e9 ms never falls due in the test, while 100 ms is 5 steps and puts a beam in the air within
  // the 20 steps of fighting.
  const Case cases[] = {{"no beam live", 1e9f, 0}, {"a beam already live", 100.0f, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Boot(std::nullopt);
    MakeWorld();
    engine::GameObject& ship = MakeShip(Vector3{0, 0, 0});
    NoDodging();
    Godzilla& reptile =
        MakeReptile([&](Godzilla& g) { g.timeBetweenActivateLaserMs = c.betweenBeamsMs; });
    Frames(20);
    ASSERT_TRUE(reptile.isAttak);
    EXPECT_EQ(Beams(), c.beamsWhileFighting);
    // The ship is now 60 from the reptile, within the laserRange of 70.
    ship.transform().SetPosition(Vector3{0, 0, -40});  // out of the fight, inside the beam's reach
    Frames(3);
    EXPECT_FALSE(reptile.isAttak);
    EXPECT_EQ(Beams(), 1u);
    EXPECT_FALSE(reptile.needSpawnRay);
    Frames(20);
    EXPECT_EQ(Beams(), 1u) << "one beam at a time";
    EXPECT_TRUE(shooting_->enemiesInRange.empty());
  }
}

TEST_F(GiantReptiles, AReptileBeyondTheRangeFiresNoPartingBeamButLeavesTheGunsList) {
  engine::GameObject& ship = MakeShip(Vector3{0, 0, 0}, 15.0f);  // the reptile at 20 is beyond
  NoDodging();
  Godzilla& reptile = MakeReptile({});
  Frames(5);
  ASSERT_TRUE(reptile.isEntered);
  EXPECT_FALSE(reptile.isAttak) << "it does not fight from beyond the range";
  // Again 60 away and within the beam's 70, so it is the missing fight, not the distance, that
  // rules out a parting beam.
  ship.transform().SetPosition(Vector3{0, 0, -40});
  Frames(3);
  EXPECT_EQ(Beams(), 0u);
  EXPECT_FALSE(reptile.isEntered);
  // Kept in the list, it would be shot at from afar once the lighthouse widens the range.
  EXPECT_TRUE(shooting_->enemiesInRange.empty());
}

TEST_F(GiantReptiles, TheBeamBurnsChasesAndEndsOnceDraggedPastItsReach) {
  engine::GameObject& ship = MakeShip(Vector3{0, 0, 0});
  NoDodging();
  Godzilla& reptile = MakeReptile([](Godzilla& g) {
    g.laserRange = 40.0f;
    g.timeBetweenActivateLaserMs = 100.0f;
    g.timeBetweenDamageMs = 400.0f;
  });
  ASSERT_TRUE(rt().RunUntil([&] { return Beams() == 1; }, 50, kStep));
  Frames(2);
  EXPECT_EQ(health_->currentHp, 100.0f - 6.0f) << "the first touch burns";
  // With 400 ms between burns, the second falls inside this stretch and a third would need 0.8 s,
  // so health goes from 94 to 88.
  Frames(23);  // 0.46 s on the ship: one more burn
  EXPECT_EQ(health_->currentHp, 100.0f - 12.0f);
  // The end sits 20 from the mouth; the ship runs far off and the end follows at 5 a second,
  // past the 40 of reach after 4 s.
  ship.transform().SetPosition(Vector3{0, 0, -150});
  // The end covers 3.8 * 5 = 19 units on top of its first 20, so it stands near 39, just inside
  // the reach of 40.
  Frames(190);  // 3.8 s
  ASSERT_EQ(Beams(), 1u);
  LaserEffect* beam = scene().FindObjectOfType<LaserEffect>();
  ASSERT_NE(beam, nullptr);
  LaserDamageObject* end = beam->target.Get();
  ASSERT_NE(end, nullptr);
  const float reach = (end->transform().Position() - reptile.transform().Position()).Magnitude();
  EXPECT_GT(reach, 38.0f);
  EXPECT_LE(reach, 40.0f);
  EXPECT_NEAR(beam->transform().LocalScale().z, reach, 0.5f) << "the ray spans mouth to end";
  // Another 0.3 s adds 1.5 units, which takes the end past 40 and finishes the beam.
  Frames(15);
  EXPECT_EQ(Beams(), 0u);
  EXPECT_EQ(scene().FindObjectOfType<LaserDamageObject>(), nullptr);
  // The reptile is ready for another beam, but its wait starts again from zero.
  EXPECT_TRUE(reptile.needSpawnRay);
  EXPECT_EQ(reptile.laserTimer, 0.0f);
}

TEST_F(GiantReptiles, ADyingReptileEndsItsBeam) {
  MakeShip(Vector3{0, 0, 0});
  NoDodging();
  Godzilla& reptile = MakeReptile([](Godzilla& g) { g.timeBetweenActivateLaserMs = 100.0f; });
  ASSERT_TRUE(rt().RunUntil([&] { return Beams() == 1; }, 50, kStep));
  reptile.TakeDamage(5000, false, 0.0f);
  Frames(1);
  EXPECT_EQ(Beams(), 0u);
  // The burning end is an object of its own, so its removal is checked apart from the beam's.
  EXPECT_EQ(scene().FindObjectOfType<LaserDamageObject>(), nullptr);
}

}  // namespace
}  // namespace game::testing
