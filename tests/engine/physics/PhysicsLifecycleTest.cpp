// Pairs whose collider is disabled, deactivated or destroyed mid-overlap, and handlers that
// change the world while calls are being delivered.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/physics/PhysicsWorld.h"
#include "tests/engine/physics/PhysicsTestScene.h"

namespace {

using engine::GameObject;
using physics_test::PhysicsTestScene;
using physics_test::TriggerRecorder;
using Log = std::vector<std::string>;

// A zone with a ship inside, after the step that delivered the enters.
struct ZoneAndShip : PhysicsTestScene {
  GameObject& zone = Ball("zone", {0, 0, 0}, 3);
  GameObject& ship = Ball("ship", {1, 0, 0}, 1);
  ZoneAndShip() {
    Step();
    TakeLog();
  }
};

TEST(PhysicsLifecycle, VanishingColliderGivesTheOtherSideItsExitAtOnce) {
  struct Way {
    const char* name;
    void (*vanish)(ZoneAndShip&);
    void (*comeBack)(ZoneAndShip&);
  };
  const Way ways[] = {
      {"collider disabled",
       [](ZoneAndShip& t) { t.ship.GetComponent<engine::Collider>()->SetEnabled(false); },
       [](ZoneAndShip& t) { t.ship.GetComponent<engine::Collider>()->SetEnabled(true); }},
      {"object deactivated", [](ZoneAndShip& t) { t.ship.SetActive(false); },
       [](ZoneAndShip& t) { t.ship.SetActive(true); }},
  };
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    ZoneAndShip t;
    way.vanish(t);
    EXPECT_EQ(t.TakeLog(), Log{"zone exit ship"});  // before any further frame
    EXPECT_EQ(t.world().LastStepStats().pairs, 1);  // the step's figure stays as it was
    std::vector<engine::ColliderPair> pairs;
    t.world().GetOverlappingPairs(pairs);
    EXPECT_TRUE(pairs.empty());
    t.Step();
    EXPECT_TRUE(t.TakeLog().empty());

    way.comeBack(t);
    EXPECT_TRUE(t.TakeLog().empty());
    t.Step();
    EXPECT_EQ(t.TakeLog(), (Log{"zone enter ship", "ship enter zone"}));
  }
}

// A collider that takes over a freed slot before the next step must not inherit the old
// collider's pairs: ending it tells nobody, and the pairs of others stay as they were.
TEST(PhysicsLifecycle, ReusedSlotDoesNotEndThePairsOfItsFormerHolder) {
  ZoneAndShip t;
  GameObject& buoy = t.Ball("buoy", {-1.5f, 0, 0}, 1);
  t.Step();
  t.TakeLog();
  auto* ship = t.ship.GetComponent<engine::Collider>();
  auto* buoyCollider = buoy.GetComponent<engine::Collider>();
  ship->SetEnabled(false);
  EXPECT_EQ(t.TakeLog(), Log{"zone exit ship"});
  GameObject& gull = t.Ball("gull", {50, 0, 0}, 1);  // far away, in the ship's old slot
  gull.GetComponent<engine::Collider>()->SetEnabled(false);
  EXPECT_TRUE(t.TakeLog().empty());
  ASSERT_TRUE(t.world().AreOverlapping(*t.zone.GetComponent<engine::Collider>(), *buoyCollider));
  buoyCollider->SetEnabled(false);
  EXPECT_EQ(t.TakeLog(), Log{"zone exit buoy"});
  t.Step();
  EXPECT_TRUE(t.TakeLog().empty());
}

TEST(PhysicsLifecycle, DisablingTheZoneSideTellsTheShip) {
  ZoneAndShip t;
  t.zone.GetComponent<engine::Collider>()->SetEnabled(false);
  EXPECT_EQ(t.TakeLog(), Log{"ship exit zone"});
}

TEST(PhysicsLifecycle, DeactivatedParentEndsTheChildsPairs) {
  PhysicsTestScene t;
  GameObject& parent = t.scene().CreateObject("parent");
  GameObject& sensor = t.Ball("sensor", {0, 0, 0}, 1);
  sensor.transform().SetParent(&parent.transform());
  t.Ball("zone", {0, 0, 0}, 3);
  t.Step();
  t.TakeLog();
  parent.SetActive(false);
  EXPECT_EQ(t.TakeLog(), Log{"zone exit sensor"});
}

TEST(PhysicsLifecycle, DestroyedBetweenFramesEndsAtTheNextStep) {
  ZoneAndShip t;
  t.scene().Destroy(t.ship);
  t.Step();  // the step no longer sees the ship; its OnDisable at the end of the frame finds
             // nothing
  EXPECT_EQ(t.TakeLog(), Log{"zone exit ship"});
  EXPECT_EQ(t.scene().Find("ship"), nullptr);
  t.Step();
  EXPECT_TRUE(t.TakeLog().empty());
}

TEST(PhysicsLifecycle, DestroyedWithoutAStepEndsAtTheEndOfTheFrame) {
  ZoneAndShip t;
  t.scene().Destroy(t.ship);
  EXPECT_TRUE(t.TakeLog().empty());
  t.runtime.Frame(0.0f);  // no physics step in this frame
  EXPECT_EQ(t.TakeLog(), Log{"zone exit ship"});
}

TEST(PhysicsLifecycle, DestroyingOnlyTheColliderTellsOnlyTheOtherSide) {
  ZoneAndShip t;
  t.scene().Destroy(*t.ship.GetComponent<engine::Collider>());
  t.Step();
  EXPECT_EQ(t.TakeLog(),
            Log{"zone exit ship"});  // the ship's recorder, still enabled, hears nothing
  EXPECT_EQ(t.ship.GetComponent<engine::Collider>(), nullptr);
}

TEST(PhysicsLifecycle, PendingDestroyIsInvisibleToNewPairs) {
  PhysicsTestScene t;
  t.Ball("zone", {0, 0, 0}, 3);
  GameObject& ball = t.Ball("ball", {1, 0, 0}, 1);
  t.scene().Destroy(ball);
  t.Step();
  EXPECT_TRUE(t.TakeLog().empty());
}

TEST(PhysicsLifecycle, DelayedDestroyKeepsThePairUntilItHappens) {
  ZoneAndShip t;
  t.scene().Destroy(t.ship, 0.05f);
  t.Step();
  EXPECT_EQ(t.TakeLog(), (Log{"zone stay ship", "ship stay zone"}));
  t.Step();
  t.TakeLog();
  t.Step();  // 0.08 s: destroyed at the end of this frame
  EXPECT_EQ(t.TakeLog().back(), "zone exit ship");
  EXPECT_EQ(t.scene().Find("ship"), nullptr);
}

// ---------------------------------------------------------------------------------------------
// Handlers that change the world during delivery

TEST(PhysicsLifecycle, HandlerDisablingTheOtherColliderDuringEnter) {
  PhysicsTestScene t;
  GameObject& zone = t.Ball("zone", {0, 0, 0}, 3);
  GameObject& coin = t.Ball("coin", {1, 0, 0}, 1);
  zone.GetComponent<TriggerRecorder>()->onEnter = [](engine::Collider& other) {
    other.SetEnabled(false);  // picked up
  };
  t.Step();
  // The coin's collider went before the coin heard of the pair: it gets nothing.
  EXPECT_EQ(t.TakeLog(), (Log{"zone enter coin", "zone exit coin"}));
  t.Step();
  EXPECT_TRUE(t.TakeLog().empty());
  EXPECT_FALSE(coin.GetComponent<engine::Collider>()->IsRegistered());
}

TEST(PhysicsLifecycle, HandlerDisablingItsOwnColliderBeforeTheOtherSideHeard) {
  PhysicsTestScene t;
  GameObject& first = t.Ball("first", {0, 0, 0}, 3);
  t.Ball("second", {1, 0, 0}, 1);
  first.GetComponent<TriggerRecorder>()->onEnter = [&first](engine::Collider&) {
    first.GetComponent<engine::Collider>()->SetEnabled(false);
  };
  t.Step();
  // "second" never got its enter, so it gets no exit either.
  EXPECT_EQ(t.TakeLog(), Log{"first enter second"});
}

TEST(PhysicsLifecycle, HandlerCollectingEveryPickUpAtOnce) {
  PhysicsTestScene t;
  GameObject& hold = t.Ball("hold", {0, 0, 0}, 5);
  std::vector<GameObject*> coins = {&t.Ball("c1", {1, 0, 0}, 0.5f), &t.Ball("c2", {0, 1, 0}, 0.5f),
                                    &t.Ball("c3", {0, 0, 1}, 0.5f)};
  hold.GetComponent<TriggerRecorder>()->onEnter = [&coins](engine::Collider&) {
    for (GameObject* c : coins) c->SetActive(false);
  };
  t.Step();
  // c1 heard nothing yet when it went; c2 and c3 never reach delivery.
  EXPECT_EQ(t.TakeLog(), (Log{"hold enter c1", "hold exit c1"}));
  EXPECT_EQ(t.world().ColliderCount(), 1);
}

TEST(PhysicsLifecycle, HandlerDestroyingDuringStay) {
  ZoneAndShip t;
  t.zone.GetComponent<TriggerRecorder>()->onStay = [&t](engine::Collider& other) {
    t.scene().Destroy(other.gameObject());
  };
  t.Step();
  // The ship is waiting for destruction: no stay for it, and the zone's exit comes with the
  // destruction at the end of the same frame.
  EXPECT_EQ(t.TakeLog(), (Log{"zone stay ship", "zone exit ship"}));
}

TEST(PhysicsLifecycle, HandlerDisablingAColliderThatHasAnExitQueued) {
  PhysicsTestScene t;
  GameObject& zone = t.Ball("zone", {0, 0, 0}, 3);
  GameObject& a = t.Ball("a", {1.5f, 0, 0}, 1);
  GameObject& b = t.Ball("b", {-1.5f, 0, 0}, 1);
  t.Step();
  t.TakeLog();
  a.transform().SetPosition({20, 0, 0});
  b.transform().SetPosition({-20, 0, 0});
  zone.GetComponent<TriggerRecorder>()->onExit = [&b](engine::Collider& other) {
    if (other.gameObject().Name() == "a") b.SetActive(false);
  };
  t.Step();
  // b's exit was queued before it went: the zone still hears it once, b (inactive) does not.
  EXPECT_EQ(t.TakeLog(), (Log{"zone exit a", "a exit zone", "zone exit b"}));
}

TEST(PhysicsLifecycle, HandlerReEnablingGivesAFreshEnterNextStep) {
  ZoneAndShip t;
  engine::Collider* shipCollider = t.ship.GetComponent<engine::Collider>();
  t.zone.GetComponent<TriggerRecorder>()->onStay = [shipCollider](engine::Collider&) {
    shipCollider->SetEnabled(false);
    shipCollider->SetEnabled(true);
  };
  t.Step();
  EXPECT_EQ(t.TakeLog(), (Log{"zone stay ship", "zone exit ship"}));
  t.zone.GetComponent<TriggerRecorder>()->onStay = nullptr;
  t.Step();
  EXPECT_EQ(t.TakeLog(), (Log{"zone enter ship", "ship enter zone"}));
}

TEST(PhysicsLifecycle, NoStepFromInsideATriggerCall) {
  ZoneAndShip t;
  engine::LogCapture capture;
  t.zone.GetComponent<TriggerRecorder>()->onStay = [&t](engine::Collider&) {
    t.world().PhysicsStep(0.02f);
  };
  t.Step();
  EXPECT_EQ(t.TakeLog(), (Log{"zone stay ship", "ship stay zone"}));
  EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "cannot run from inside a trigger call"));
}

// ---------------------------------------------------------------------------------------------
// Scene loads

TEST(PhysicsLifecycle, SceneUnloadTellsOnlyObjectsKeptAcrossTheLoad) {
  PhysicsTestScene t;
  t.runtime.SetSceneBuilder(1, [&t](engine::Scene&) {
    t.Ball("zone", {0, 0, 0}, 3);
    t.Ball("buoy", {2, 0, 0}, 1);
  });
  t.runtime.SetSceneBuilder(2, [](engine::Scene&) {});
  ASSERT_TRUE(t.runtime.LoadSceneNow(1));
  GameObject& ship = t.Ball("ship", {-1, 0, 0}, 1);
  t.scene().DontDestroyOnLoad(ship);
  t.Step();
  t.TakeLog();

  ASSERT_TRUE(t.runtime.LoadSceneNow(2));
  EXPECT_EQ(t.TakeLog(), Log{"ship exit zone"});
  t.Step();
  EXPECT_TRUE(t.TakeLog().empty());
  EXPECT_EQ(t.world().ColliderCount(), 1);

  // Life goes on after the load.
  t.Ball("dock", {-1, 0, 0}, 1);
  t.Step();
  EXPECT_EQ(t.TakeLog(), (Log{"ship enter dock", "dock enter ship"}));
}

TEST(PhysicsLifecycle, SceneLoadAskedFromATriggerCall) {
  PhysicsTestScene t;
  t.runtime.SetSceneBuilder(1, [&t](engine::Scene&) {
    GameObject& portal = t.Ball("portal", {0, 0, 0}, 3);
    t.Ball("p1", {1, 0, 0}, 1);
    portal.GetComponent<TriggerRecorder>()->onEnter = [&t](engine::Collider&) {
      t.runtime.LoadScene(2);
    };
  });
  t.runtime.SetSceneBuilder(2, [&t](engine::Scene&) { t.Ball("arrival", {0, 0, 0}, 1); });
  ASSERT_TRUE(t.runtime.LoadSceneNow(1));
  t.Step();  // the step's calls all go out; the load at the end of the frame tells no one
  EXPECT_EQ(t.TakeLog(), (Log{"portal enter p1", "p1 enter portal"}));
  EXPECT_EQ(t.runtime.ActiveSceneNumber(), 2);
  EXPECT_EQ(t.world().ColliderCount(), 1);
  t.Step();
  EXPECT_TRUE(t.TakeLog().empty());
}

TEST(PhysicsLifecycle, RuntimeShutdownWithOverlapsLeavesNothingBehind) {
  auto t = std::make_unique<ZoneAndShip>();
  t->Ball("third", {0, 1, 0}, 1);
  t->Step();
  t.reset();  // ASan reports any slot or pair left pointing at a deleted collider
  SUCCEED();
}

}  // namespace
