// Lookups that the scene remembers or indexes: a component's type lookup answers from memory
// until the object's components change, and destroys take objects and components out of the
// scene's lists without searching them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "tests/engine/physics/PhysicsTestScene.h"

using namespace engine;

namespace {

class Hull : public Component {
 public:
  int hits = 0;
};
class ArmouredHull : public Hull {};
class Sail : public Component {};

// Asks for a sibling's Hull from its own OnDestroy, as tear-down code often does.
class HullWatcher : public Component {
 public:
  Hull** seen = nullptr;
  void OnDestroy() override { *seen = GetComponent<Hull>(); }
};

class ComponentLookup : public ::testing::Test {
 protected:
  Runtime runtime;
  Scene& scene = runtime.GetScene();
};

TEST_F(ComponentLookup, RememberedAnswersFollowAddedAndDestroyedComponents) {
  GameObject& ship = scene.CreateObject("ship");
  EXPECT_EQ(ship.GetComponent<Hull>(), nullptr);  // a remembered miss ...
  auto& armoured = ship.AddComponent<ArmouredHull>();
  EXPECT_EQ(ship.GetComponent<Hull>(), &armoured) << "... forgotten once a Hull arrives";
  EXPECT_EQ(ship.GetComponent<Sail>(), nullptr);
  auto& plain = ship.AddComponent<Hull>();
  EXPECT_EQ(ship.GetComponent<Hull>(), &armoured) << "the first one still answers";

  scene.Destroy(armoured);
  runtime.Frame(0.02f);
  EXPECT_EQ(ship.GetComponent<Hull>(), &plain);
  EXPECT_EQ(ship.GetComponent<ArmouredHull>(), nullptr);
  scene.Destroy(plain);
  runtime.Frame(0.02f);
  EXPECT_EQ(ship.GetComponent<Hull>(), nullptr);
}

TEST_F(ComponentLookup, AnOnDestroyDoesNotFindASiblingAlreadyTornDown) {
  GameObject& ship = scene.CreateObject("ship");
  ship.AddComponent<Hull>();
  Hull* seen = reinterpret_cast<Hull*>(&ship);  // anything but nullptr
  ship.AddComponent<HullWatcher>().seen = &seen;
  EXPECT_NE(ship.GetComponent<Hull>(), nullptr);  // remembered before the tear-down
  scene.Destroy(ship);
  runtime.Frame(0.02f);
  EXPECT_EQ(seen, nullptr) << "the Hull got its OnDestroy first and counts as gone";
}

// A trigger handler that looks up the hull above the collider it meets, every physics step.
TEST(ComponentLookupInTriggers, AParentsHullIsMetOnlyWhileItLives) {
  physics_test::PhysicsTestScene world;
  GameObject& hullObject = world.scene().CreateObject("hull");
  Hull& hull = hullObject.AddComponent<Hull>();
  GameObject& mast = world.Ball("mast", {0, 0, 0}, 1.0f);
  mast.transform().SetParent(&hullObject.transform());
  GameObject& reef = world.Ball("reef", {0.5f, 0, 0}, 1.0f);
  reef.GetComponent<physics_test::TriggerRecorder>()->onStay = [](Collider& other) {
    if (Hull* found = other.gameObject().GetComponentInParent<Hull>()) ++found->hits;
  };
  world.runtime.Frame(0.1f);
  const int hitsWhileAlive = hull.hits;
  EXPECT_GT(hitsWhileAlive, 0);

  // The hull goes; the mast moves under a new parent with a hull of its own.
  world.scene().Destroy(hull);
  world.runtime.Frame(0.1f);
  GameObject& other = world.scene().CreateObject("other");
  Hull& otherHull = other.AddComponent<Hull>();
  world.runtime.Frame(0.1f);
  EXPECT_EQ(otherHull.hits, 0) << "not its child yet";
  mast.transform().SetParent(&other.transform());
  world.runtime.Frame(0.1f);
  EXPECT_GT(otherHull.hits, 0);
}

// Objects made and destroyed in a shuffled order over many frames: the update order, lookups
// by type and by id and the object count keep matching what is alive.
class Counter : public Component {
 public:
  std::vector<int>* order = nullptr;
  int number = 0;
  void Update() override { order->push_back(number); }
};

TEST_F(ComponentLookup, ChurnKeepsListsAndLookupsInStep) {
  std::vector<int> order;
  std::vector<GameObject*> alive;
  std::vector<int> aliveNumbers;
  std::vector<int> goneIds;
  int next = 0;
  uint32_t seed = 7;
  auto roll = [&seed](uint32_t n) {
    seed = seed * 1664525u + 1013904223u;
    return (seed >> 8) % n;
  };
  for (int frame = 0; frame < 60; ++frame) {
    for (int i = 0; i < 6; ++i) {
      GameObject& object = scene.CreateObject("n" + std::to_string(next));
      auto& counter = object.AddComponent<Counter>();
      counter.order = &order;
      counter.number = next++;
      alive.push_back(&object);
      aliveNumbers.push_back(counter.number);
    }
    for (int i = 0; i < 4 && !alive.empty(); ++i) {
      const size_t pick = roll(static_cast<uint32_t>(alive.size()));
      goneIds.push_back(alive[pick]->GetInstanceID());
      scene.Destroy(*alive[pick]);
      alive.erase(alive.begin() + static_cast<std::ptrdiff_t>(pick));
      aliveNumbers.erase(aliveNumbers.begin() + static_cast<std::ptrdiff_t>(pick));
    }
    order.clear();
    runtime.Frame(0.02f);
    // Made between frames, objects start and update in the next one, in creation order;
    // destroyed ones get no more calls.
    ASSERT_EQ(order, aliveNumbers) << "frame " << frame;
  }
  std::vector<Counter*> found;
  scene.FindObjectsOfType(found);
  ASSERT_EQ(found.size(), aliveNumbers.size());
  for (size_t i = 0; i < found.size(); ++i) EXPECT_EQ(found[i]->number, aliveNumbers[i]);
  EXPECT_EQ(scene.FindObjectOfType<Counter>()->number, aliveNumbers.front());
  EXPECT_EQ(scene.ObjectCount(), alive.size());
  for (GameObject* object : alive) EXPECT_EQ(scene.FindById(object->GetInstanceID()), object);
  for (int id : goneIds) EXPECT_EQ(scene.FindById(id), nullptr);
}

}  // namespace
