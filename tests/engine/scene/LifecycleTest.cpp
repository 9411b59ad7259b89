/*
 * Drives a Runtime frame by frame and checks which component hooks run, and in what order, as
 * objects are created, switched on and off, and destroyed. Recorder components append to the
 * shared list calls, which the fixture empties before each test, so a test can compare its whole
 * history as one vector. Killer and Spawner change the scene from inside an Update, while the
 * frame is still running. The last tests leave the list alone and check lookups, Ref validity and
 * parenting directly.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

using namespace engine;

namespace {

// One list for all recorders, so the order between objects shows as well as the order within one.
std::vector<std::string> calls;

// Records every hook it gets as "<name>.<Hook>".
class Recorder : public Component {
 public:
  // The label comes in through the constructor because Awake can run inside AddComponent, before a
  // caller could set a field.
  explicit Recorder(std::string name) : label(std::move(name)) {}
  std::string label;
  void Awake() override { calls.push_back(label + ".Awake"); }
  void OnEnable() override { calls.push_back(label + ".OnEnable"); }
  void Start() override { calls.push_back(label + ".Start"); }
  void Update() override { calls.push_back(label + ".Update"); }
  void LateUpdate() override { calls.push_back(label + ".LateUpdate"); }
  void FixedUpdate() override { calls.push_back(label + ".FixedUpdate"); }
  void OnDisable() override { calls.push_back(label + ".OnDisable"); }
  void OnDestroy() override { calls.push_back(label + ".OnDestroy"); }
};

Recorder& AddRecorder(GameObject& object, std::string label) {
  return object.AddComponent<Recorder>(std::move(label));
}

class SceneLifecycle : public ::testing::Test {
 protected:
  // The list outlives the fixture, unlike runtime, so entries from the previous test have to be
  // dropped by hand.
  void SetUp() override { calls.clear(); }
  Runtime runtime;
  // Must stay declared after runtime: members are initialised in declaration order, and this one
  // calls into it.
  Scene& scene = runtime.GetScene();
};

TEST_F(SceneLifecycle, CreationRunsAwakeAndEnableAtOnceThenStartBeforeFirstUpdate) {
  auto& object = scene.CreateObject("a");
  AddRecorder(object, "a");
  EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
  runtime.Frame(0.02f);
  EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.FixedUpdate",
                                             "a.Update", "a.LateUpdate"}))
      << "Start precedes the first FixedUpdate and Update";
}

TEST_F(SceneLifecycle, InactiveObjectsGetNoCallsUntilActivated) {
  // Created inactive, so AddComponent holds back Awake and OnEnable until the first activation.
  auto& object = scene.CreateObject("a", nullptr, /*active=*/false);
  AddRecorder(object, "a");
  runtime.Frame(0.02f);
  EXPECT_TRUE(calls.empty());
  object.SetActive(true);
  EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.OnEnable"}));
  // Switching off and on adds one OnDisable and one OnEnable, but no second Awake.
  object.SetActive(false);
  object.SetActive(true);
  EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.OnDisable", "a.OnEnable"}))
      << "Awake runs once only";
}

TEST_F(SceneLifecycle, ParentDeactivationReachesChildren) {
  auto& parent = scene.CreateObject("p");
  auto& child = scene.CreateObject("c", &parent.transform());
  AddRecorder(child, "c");
  // Drops the child's Awake and OnEnable, so that the single entry expected below can only be its
  // OnDisable.
  calls.clear();
  parent.SetActive(false);
  // The child's own flag stays true; only the state that takes the parents into account turns
  // false.
  EXPECT_FALSE(child.ActiveInHierarchy());
  EXPECT_TRUE(child.ActiveSelf());
  EXPECT_EQ(calls, (std::vector<std::string>{"c.OnDisable"}));
  runtime.Frame(0.02f);
  EXPECT_EQ(calls.size(), 1u) << "no frame calls while inactive";
}

TEST_F(SceneLifecycle, DisabledComponentAwakesButGetsNoEnableOrStartUntilEnabled) {
  // Starts inactive because on an active object OnEnable would already have run inside
  // AddComponent, before SetEnabled(false).
  auto& object = scene.CreateObject("a", nullptr, false);
  auto& r = AddRecorder(object, "a");
  r.SetEnabled(false);
  object.SetActive(true);
  runtime.Frame(0.02f);
  EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake"}));
  r.SetEnabled(true);
  runtime.Frame(0.02f);
  EXPECT_EQ(calls, (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.FixedUpdate",
                                             "a.Update", "a.LateUpdate"}));
}

TEST_F(SceneLifecycle, DestroyIsDeferredDisableBeforeDestroyParentsFirst) {
  auto& parent = scene.CreateObject("p");
  AddRecorder(parent, "p");
  auto& child = scene.CreateObject("c", &parent.transform());
  AddRecorder(child, "c");
  runtime.Frame(0.02f);
  calls.clear();
  Ref<GameObject> parentRef = &parent;
  Ref<GameObject> childRef = &child;
  // Only the parent is named, yet the child goes with it: both get OnDisable before either gets
  // OnDestroy.
  scene.Destroy(parent);
  EXPECT_TRUE(parentRef) << "still there until the end of the frame";
  EXPECT_TRUE(parent.IsPendingDestroy());
  runtime.Frame(0.02f);
  EXPECT_EQ(calls,
            (std::vector<std::string>{"p.OnDisable", "c.OnDisable", "p.OnDestroy", "c.OnDestroy"}))
      << "no frame hooks once destroy was asked";
  EXPECT_FALSE(parentRef);
  EXPECT_FALSE(childRef);
  EXPECT_EQ(scene.ObjectCount(), 0u);
}

// Destroys another object from its Update.
class Killer : public Component {
 public:
  Ref<GameObject> victim;
  void Update() override {
    // The Ref reads as none once the victim is gone, so Updates in later frames do nothing.
    if (victim) scene().Destroy(*victim);
  }
};

TEST_F(SceneLifecycle, ObjectDestroyedByAnotherUpdateGetsNoFurtherHooks) {
  auto& killer = scene.CreateObject("k");
  auto& victim = scene.CreateObject("v");
  killer.AddComponent<Killer>().victim = &victim;
  AddRecorder(victim, "v");
  // Copied out while the victim lives; the reference must not be used after the frame.
  const int victimId = victim.GetInstanceID();
  calls.clear();
  // Start and FixedUpdate come before any Update, so the victim still gets them. Its Update and
  // LateUpdate are skipped, and the tear-down hooks run at the end of this same frame.
  runtime.Frame(0.02f);
  // The killer comes first in creation order: the victim's Update of this frame never runs.
  EXPECT_EQ(calls,
            (std::vector<std::string>{"v.Start", "v.FixedUpdate", "v.OnDisable", "v.OnDestroy"}));
  EXPECT_EQ(scene.FindById(victimId), nullptr);
}

// Creates a child object with a recorder during its first Update.
class Spawner : public Component {
 public:
  int spawned = 0;
  void Update() override {
    // The count was 0 only on the first Update, so the second frame does not spawn another "n".
    if (spawned++ == 0) AddRecorder(scene().CreateObject("n"), "n");
  }
};

TEST_F(SceneLifecycle, ObjectCreatedDuringUpdateStartsNextFrame) {
  scene.CreateObject("s").AddComponent<Spawner>();
  runtime.Frame(0.02f);
  // Awake and OnEnable ran inside the spawner's Update; not even this frame's LateUpdate reaches
  // the newcomer.
  EXPECT_EQ(calls, (std::vector<std::string>{"n.Awake", "n.OnEnable"}));
  runtime.Frame(0.02f);
  EXPECT_EQ(calls, (std::vector<std::string>{"n.Awake", "n.OnEnable", "n.Start", "n.FixedUpdate",
                                             "n.Update", "n.LateUpdate"}));
}

TEST_F(SceneLifecycle, DelayedDestroyWaitsForGameTime) {
  auto& object = scene.CreateObject("a");
  Ref<GameObject> ref = &object;
  scene.Destroy(object, 0.1f);
  // Four frames make 0.08 s, short of the 0.1 s delay; the two further down bring it to 0.12 s.
  runtime.RunFrames(4, 0.02f);
  EXPECT_TRUE(ref);
  // While the delay runs the object is not yet pending, so it still counts as alive.
  EXPECT_FALSE(object.IsPendingDestroy());
  runtime.RunFrames(2, 0.02f);
  EXPECT_FALSE(ref);
}

TEST_F(SceneLifecycle, DestroyingASingleComponentKeepsTheObject) {
  auto& object = scene.CreateObject("a");
  auto& r = AddRecorder(object, "a");
  Ref<Recorder> ref = &r;
  scene.Destroy(r);
  runtime.Frame(0.02f);
  EXPECT_FALSE(ref);
  EXPECT_EQ(object.GetComponent<Recorder>(), nullptr);
  EXPECT_EQ(scene.FindById(object.GetInstanceID()), &object);
}

class Base : public Component {};
class Derived : public Base {};

TEST_F(SceneLifecycle, FindByTypeFollowsCreationOrderAndSkipsInactiveAndDestroyed) {
  auto& first = scene.CreateObject("first", nullptr, false);
  auto& firstDerived = first.AddComponent<Derived>();
  auto& second = scene.CreateObject("second");
  auto& secondBase = second.AddComponent<Base>();
  auto& third = scene.CreateObject("third");
  auto& thirdDerived = third.AddComponent<Derived>();

  EXPECT_EQ(scene.FindObjectOfType<Base>(), &secondBase) << "inactive skipped";
  // With inactive objects included, the earlier "first" wins, and a Derived answers a search for
  // Base.
  EXPECT_EQ(scene.FindObjectOfType<Base>(true), &firstDerived) << "unless asked";
  EXPECT_EQ(scene.FindObjectOfType<Derived>(), &thirdDerived);
  EXPECT_EQ(scene.FindObjectsOfType<Base>(true),
            (std::vector<Base*>{&firstDerived, &secondBase, &thirdDerived}));
  scene.Destroy(second);
  EXPECT_EQ(scene.FindObjectOfType<Base>(), &thirdDerived) << "pending destroy is gone for lookups";
  runtime.Frame(0.02f);
  // Only "third" is left: "second" is destroyed and "first" is still skipped as inactive.
  EXPECT_EQ(scene.FindObjectsOfType<Base>().size(), 1u);
}

TEST_F(SceneLifecycle, RefsOfDestroyedObjectsReadAsNoneEvenWhenTheSlotIsReused) {
  auto* object = &scene.CreateObject("a");
  Ref<GameObject> stale = object;
  scene.Destroy(*object);
  runtime.Frame(0.02f);
  auto& fresh = scene.CreateObject("b");  // may take the freed slot
  EXPECT_FALSE(stale);
  EXPECT_EQ(stale.Get(), nullptr);
  EXPECT_TRUE(Ref<GameObject>(&fresh));
}

TEST_F(SceneLifecycle, TransformWorldValuesFollowTheParent) {
  auto& parent = scene.CreateObject("p");
  auto& child = scene.CreateObject("c", &parent.transform());
  child.transform().SetLocalPosition({0, 0, 2});
  parent.transform().SetPosition({10, 0, 0});
  // A 90 degree turn about y carries the child's local +z onto world +x, so its offset of 2 gives
  // x = 10 + 2 = 12 and z = 0.
  parent.transform().SetRotation(Quaternion::Euler(0, 90, 0));
  Vector3 p = child.transform().Position();
  EXPECT_NEAR(p.x, 12.0f, 1e-4f);
  EXPECT_NEAR(p.z, 0.0f, 1e-4f);
  child.transform().SetParent(nullptr);  // world pose stays
  p = child.transform().Position();
  EXPECT_NEAR(p.x, 12.0f, 1e-4f);
  EXPECT_EQ(parent.transform().ChildCount(), 0);
}

}  // namespace
