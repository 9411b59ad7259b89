// A destroyed copy of a reusable template comes back from the scene's pool for the next copy of
// that template. Nothing the game can see may tell it from a new one: identity and handles,
// fields, lifecycle, physics triggers; copies that cannot come back are deleted as before.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/content/FieldVisitor.h"
#include "engine/content/Template.h"
#include "engine/core/Ref.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/ComponentReuse.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

using namespace engine;

namespace {

std::vector<std::string> calls;
int enters = 0;

// Carries both kinds of state a reused copy has to get back: the members listed in Fields return
// to the template's values, and hits, which is not listed, is cleared by ResetForReuse.
class Shell : public Component {
 public:
  int damage = 1;
  std::string label = "ball";
  Ref<GameObject> trail;
  int hits = 0;  // runtime state, not a field

  void Fields(FieldVisitor& v) override {
    v.Field("damage", damage);
    v.Field("label", label);
    // Listed as a field so that a copy's reference can be pointed at the copy's own child rather
    // than at some other trail.
    v.Field("trail", trail);
  }
  // Without this, the hits of one life would be carried into the next.
  void ResetForReuse() { hits = 0; }
  void Awake() override { calls.push_back("Awake"); }
  void OnEnable() override { calls.push_back("OnEnable"); }
  void Start() override { calls.push_back("Start"); }
  void OnDisable() override { calls.push_back("OnDisable"); }
  void OnDestroy() override { calls.push_back("OnDestroy"); }
  void OnTriggerEnter(Collider&) override { ++hits; }
};

// Has no state to reset, but still declares the hook, as the other types registered through
// AllowReuse do.
class Marker : public Component {
 public:
  void ResetForReuse() {}
};

class Target : public Component {
 public:
  void OnTriggerEnter(Collider&) override { ++enters; }
};

// Removes itself once awake, its work done.
int builderAwakes = 0;
class Builder : public Component {
 public:
  void ResetForReuse() {}
  void Awake() override {
    ++builderAwakes;
    // Destroy is deferred, so the component stays valid until Awake returns and goes during the
    // next frame.
    scene().Destroy(*this);
  }
};

// A type that did not opt in: counts how often it is built.
int unopenedBuilt = 0;
class Unopened : public Component {
 public:
  // Counting in the constructor tells a newly built component from one that was brought back,
  // which does not run it again.
  Unopened() { ++unopenedBuilt; }
};

class TemplateReuse : public ::testing::Test {
 protected:
  // Reuse is allowed per type, so once for the suite is enough. Unopened is left out on purpose: a
  // template that contains it must not have its copies kept.
  static void SetUpTestSuite() {
    AllowReuse<Shell>();
    AllowReuse<Marker>();
    AllowReuse<Builder>();
    AllowReuseAsIs<SphereCollider>();
  }
  // These two are globals that outlast a test. The counters builderAwakes and unopenedBuilt are
  // set to zero by the tests that read them.
  void SetUp() override {
    calls.clear();
    enters = 0;
  }
  // A ball with a trigger and a trail child it refers to.
  static std::shared_ptr<Template> ShellTemplate(bool withUnopened = false) {
    // The closing true is what lets copies be reused; the "plain" template further down leaves it
    // out and its copies are never kept.
    return Template::FromBuilder(
        "shell",
        [withUnopened](Scene& scene, Transform* parent) {
          GameObject& root = scene.CreateObject("Shell", parent);
          root.SetLayer(3);
          Shell& shell = root.AddComponent<Shell>();
          auto& sphere = root.AddComponent<SphereCollider>();
          sphere.SetTrigger(true);
          sphere.SetRadius(0.5f);
          if (withUnopened) root.AddComponent<Unopened>();
          GameObject& trail = scene.CreateObject("Trail", &root.transform());
          trail.AddComponent<Marker>();
          shell.trail = &trail;
          return &root;
        },
        true);
  }
  GameObject* Spawn(const Template& tmpl, Vector3 at = {}) {
    return scene().Instantiate(tmpl, at, Quaternion::Identity());
  }
  // Destroy only takes effect at the end of a frame, so one is run here. Afterwards the copy is
  // either in the pool or deleted, and the pointer is good only for comparing addresses until a
  // Spawn returns it again.
  void Kill(GameObject* object) {
    scene().Destroy(*object);
    runtime.Frame(0.02f);
  }
  Scene& scene() { return runtime.GetScene(); }

  Runtime runtime;
};

TEST_F(TemplateReuse, AReusedCopyHasAFreshIdentityAndTheOldHandlesReadDestroyed) {
  auto tmpl = ShellTemplate();
  GameObject* first = Spawn(*tmpl);
  runtime.Frame(0.02f);
  // The ids are read while the copy lives, because the same addresses carry new ids in the next
  // life.
  const int oldId = first->GetInstanceID();
  const int oldChildId = first->transform().GetChild(0)->gameObject().GetInstanceID();
  Ref<GameObject> oldObject(first);
  Ref<Shell> oldShell(first->GetComponent<Shell>());
  Ref<GameObject> oldTrail(first->GetComponent<Shell>()->trail);
  Kill(first);
  ASSERT_EQ(scene().KeptCopies(*tmpl), 1u);
  EXPECT_FALSE(oldObject) << "kept, yet destroyed for the game";
  EXPECT_FALSE(oldShell);
  EXPECT_FALSE(oldTrail);

  GameObject* second = Spawn(*tmpl, {4, 0, 0});
  // An ASSERT, since for a copy built elsewhere in memory the identity checks below would hold
  // without proving anything about reuse.
  ASSERT_EQ(second, first) << "the kept copy came back";
  EXPECT_EQ(scene().KeptCopies(*tmpl), 0u);
  EXPECT_NE(second->GetInstanceID(), oldId);
  // Checked a second time because a live object now sits at the old address; a handle that went by
  // address alone would read as alive again.
  EXPECT_FALSE(oldObject);
  EXPECT_FALSE(oldShell);
  EXPECT_FALSE(oldTrail);
  EXPECT_EQ(scene().FindById(oldId), nullptr);
  EXPECT_EQ(scene().FindById(oldChildId), nullptr);
  EXPECT_EQ(scene().FindById(second->GetInstanceID()), second);
  GameObject& child = second->transform().GetChild(0)->gameObject();
  EXPECT_NE(child.GetInstanceID(), oldChildId);
  EXPECT_EQ(scene().FindById(child.GetInstanceID()), &child);
  EXPECT_EQ(second->GetComponent<Shell>()->trail.Get(), &child)
      << "a reference inside the copy points at the copy's own child again";
  EXPECT_FLOAT_EQ(second->transform().Position().x, 4.0f);
  // The type lookup has to find the returned copy too, not only the lookup by id.
  EXPECT_EQ(scene().FindObjectOfType<Shell>(), second->GetComponent<Shell>());
}

TEST_F(TemplateReuse, WhatThePreviousLifeChangedComesBackAsTheTemplateBuiltIt) {
  auto tmpl = ShellTemplate();
  GameObject* first = Spawn(*tmpl);
  runtime.Frame(0.02f);
  Shell& shell = *first->GetComponent<Shell>();
  // From here each kind of state is changed: listed fields, the unlisted hits, the object's own
  // settings, and the child's activity, enabled flag and position.
  shell.damage = 99;
  shell.label = "a label long enough to live on the heap, not inside the string";
  shell.trail = nullptr;
  shell.hits = 5;
  first->SetName("Renamed");
  first->SetTag("Used");
  first->SetLayer(9);
  first->transform().SetLocalScale({2, 2, 2});
  GameObject& trail = first->transform().GetChild(0)->gameObject();
  trail.SetActive(false);
  trail.GetComponent<Marker>()->SetEnabled(false);
  trail.transform().SetLocalPosition({0, 5, 0});
  Kill(first);

  GameObject* second = Spawn(*tmpl);
  ASSERT_EQ(second, first);
  const Shell& again = *second->GetComponent<Shell>();
  EXPECT_EQ(again.damage, 1);
  EXPECT_EQ(again.label, "ball");
  EXPECT_EQ(again.hits, 0) << "the opt-in hook reset the runtime state";
  EXPECT_EQ(second->Name(), "Shell");
  // The builder sets no tag, so the value to come back to is the empty one, while the layer
  // returns to the 3 it did set.
  EXPECT_EQ(second->Tag(), "");
  EXPECT_EQ(second->Layer(), 3);
  EXPECT_FLOAT_EQ(second->transform().LocalScale().x, 1.0f);
  GameObject& trailAgain = second->transform().GetChild(0)->gameObject();
  EXPECT_TRUE(trailAgain.ActiveInHierarchy());
  EXPECT_TRUE(trailAgain.GetComponent<Marker>()->IsEnabled());
  EXPECT_FLOAT_EQ(trailAgain.transform().LocalPosition().y, 0.0f);
  EXPECT_EQ(again.trail.Get(), &trailAgain);
}

TEST_F(TemplateReuse, EachLifeRunsTheLifecycleOfANewObject) {
  auto tmpl = ShellTemplate();
  const std::vector<std::string> life = {"Awake", "OnEnable", "Start", "OnDisable", "OnDestroy"};
  GameObject* copy = nullptr;
  // Round 0 builds the copy and rounds 1 and 2 get it from the pool; the recorded hooks must not
  // differ.
  for (int round = 0; round < 3; ++round) {
    calls.clear();
    copy = Spawn(*tmpl);
    EXPECT_EQ(calls, (std::vector<std::string>{"Awake", "OnEnable"})) << "round " << round;
    runtime.Frame(0.02f);
    // Runs a second frame in this life, so a Start given twice would show up in the comparison.
    Kill(copy);
    EXPECT_EQ(calls, life) << "round " << round;
  }
  // One and not three: the same copy went round each time.
  EXPECT_EQ(scene().KeptCopies(*tmpl), 1u);
}

TEST_F(TemplateReuse, AReusedTriggerIsEnteredAgain) {
  GameObject& target = scene().CreateObject("Target");
  target.AddComponent<SphereCollider>().SetRadius(1.0f);
  target.AddComponent<Target>();
  auto tmpl = ShellTemplate();
  for (int life = 1; life <= 3; ++life) {
    GameObject* shell = Spawn(*tmpl);
    // Two frames of overlap, so an enter reported again in the second frame would be counted
    // twice.
    runtime.Frame(0.02f);
    runtime.Frame(0.02f);
    // The target lives on and its total grows 1, 2, 3, while the shell's own hits begin at 0 in
    // each life and reach 1.
    EXPECT_EQ(enters, life) << "life " << life;
    EXPECT_EQ(shell->GetComponent<Shell>()->hits, 1) << "life " << life;
    Kill(shell);
  }
}

TEST_F(TemplateReuse, CopiesThatCannotComeBackAreDeleted) {
  // A component type that did not opt in: never reused, built afresh each time.
  auto unopened = ShellTemplate(true);
  // Set to zero after the template is made, so only the components built by the two spawns count.
  unopenedBuilt = 0;
  Kill(Spawn(*unopened));
  EXPECT_EQ(scene().KeptCopies(*unopened), 0u);
  Spawn(*unopened);
  EXPECT_EQ(unopenedBuilt, 2);

  // A builder's copies are not reused unless it says so.
  auto plain = Template::FromBuilder("plain", [](Scene& scene, Transform* parent) {
    GameObject& root = scene.CreateObject("Plain", parent);
    root.AddComponent<Marker>();
    return &root;
  });
  Kill(Spawn(*plain));
  EXPECT_EQ(scene().KeptCopies(*plain), 0u);
}

TEST_F(TemplateReuse, AComponentThatRemovedItselfIsBackInItsPlaceNextLife) {
  // A builder that does its work on creation and removes itself, as a ship's hull builder does.
  auto tmpl = Template::FromBuilder(
      "built",
      [](Scene& scene, Transform* parent) {
        GameObject& root = scene.CreateObject("Built", parent);
        root.AddComponent<Marker>();
        root.AddComponent<Builder>();
        // Differs from the class default of 1, so getting 7 back shows that the template's value
        // was restored and not the default.
        root.AddComponent<Shell>().damage = 7;
        return &root;
      },
      true);
  builderAwakes = 0;
  GameObject* first = Spawn(*tmpl);
  // Carries out the removal the builder asked for in its Awake.
  runtime.Frame(0.02f);
  ASSERT_EQ(first->GetComponent<Builder>(), nullptr) << "removed itself";
  // Set to the class default on purpose: a copy that was merely reset to defaults would keep 1 and
  // fail the check for 7.
  first->GetComponent<Shell>()->damage = 1;
  Kill(first);
  ASSERT_EQ(scene().KeptCopies(*tmpl), 1u);

  GameObject* again = Spawn(*tmpl);
  ASSERT_EQ(again, first);
  // One Awake from the first life and one from the second.
  EXPECT_EQ(builderAwakes, 2) << "the builder ran again in the new life";
  EXPECT_EQ(again->GetComponent<Shell>()->damage, 7);
  runtime.Frame(0.02f);
  ASSERT_EQ(again->Components().size(), 2u) << "and removed itself again";
  // The Marker was built first and has to stay first, with the Shell after it.
  EXPECT_NE(dynamic_cast<Marker*>(again->Components()[0].get()), nullptr);
  Kill(again);
  EXPECT_EQ(scene().KeptCopies(*tmpl), 1u) << "and can come back once more";

  // One removed from outside, with a component gained in the same life: the gained one goes,
  // the removed one is back in its place, before the ones after it.
  GameObject* third = Spawn(*tmpl);
  runtime.Frame(0.02f);
  // The Marker sits at index 0, so putting it back at the end of the list would fail the order
  // checks below.
  scene().Destroy(*third->GetComponent<Marker>());
  third->AddComponent<Unopened>();
  runtime.Frame(0.02f);
  Kill(third);
  GameObject* fourth = Spawn(*tmpl);
  ASSERT_EQ(fourth, third);
  runtime.Frame(0.02f);
  // The frame before has let the builder remove itself again, which leaves Marker and Shell; the
  // gained Unopened must not be a third.
  ASSERT_EQ(fourth->Components().size(), 2u);
  EXPECT_NE(dynamic_cast<Marker*>(fourth->Components()[0].get()), nullptr);
  EXPECT_NE(dynamic_cast<Shell*>(fourth->Components()[1].get()), nullptr);
  EXPECT_EQ(scene().FindObjectOfType<Unopened>(), nullptr);
}

TEST_F(TemplateReuse, AComponentGainedInALifeGoesWithIt) {
  auto tmpl = ShellTemplate();
  GameObject* copy = Spawn(*tmpl);
  copy->AddComponent<Unopened>();  // even one of a type that could not be reused itself
  runtime.Frame(0.02f);
  Kill(copy);
  ASSERT_EQ(scene().KeptCopies(*tmpl), 1u);
  GameObject* again = Spawn(*tmpl);
  ASSERT_EQ(again, copy);
  EXPECT_EQ(again->GetComponent<Unopened>(), nullptr);
  // The Shell and the SphereCollider, as the template built them.
  EXPECT_EQ(again->Components().size(), 2u);
  EXPECT_EQ(scene().FindObjectOfType<Unopened>(), nullptr);
}

TEST_F(TemplateReuse, AChildDestroyedOnItsOwnCountsWhenItGoes) {
  auto tmpl = ShellTemplate();
  GameObject* shell = Spawn(*tmpl);
  runtime.Frame(0.02f);
  GameObject& trail = shell->transform().GetChild(0)->gameObject();
  // Outside the tree the trail is not reached by destroying the shell, and a copy is kept only
  // once its separated child has gone as well.
  trail.transform().SetParent(nullptr);  // left behind to fade
  Kill(shell);
  EXPECT_EQ(scene().KeptCopies(*tmpl), 0u) << "the trail still lives";
  scene().Destroy(trail, 0.5f);
  // The delay of 0.5 s is 25 frames of 0.02 s; 30 leave some to spare.
  for (int i = 0; i < 30; ++i) runtime.Frame(0.02f);
  ASSERT_EQ(scene().KeptCopies(*tmpl), 1u);

  GameObject* again = Spawn(*tmpl);
  ASSERT_EQ(again->transform().ChildCount(), 1);
  EXPECT_EQ(&again->transform().GetChild(0)->gameObject(), &trail) << "back under its ball";
  EXPECT_EQ(trail.transform().Parent(), &again->transform());
  // Only the shell is a root: the trail, a root of its own in the last life, must have left that
  // list.
  EXPECT_EQ(scene().Roots().size(), 1u);
}

TEST_F(TemplateReuse, SceneUnloadLeavesNothingBehind) {
  auto tmpl = ShellTemplate();
  std::vector<GameObject*> copies;
  for (int i = 0; i < 5; ++i) copies.push_back(Spawn(*tmpl));
  runtime.Frame(0.02f);
  for (int i = 0; i < 3; ++i) scene().Destroy(*copies[static_cast<size_t>(i)]);
  runtime.Frame(0.02f);
  // Leaves copy 3 half gone, its root destroyed and its trail alive, so the count stays at 3. With
  // copy 4 untouched, the unload meets kept, partly destroyed and living copies at once.
  copies[3]->transform().GetChild(0)->SetParent(nullptr);
  scene().Destroy(*copies[3]);
  runtime.Frame(0.02f);
  ASSERT_EQ(scene().KeptCopies(*tmpl), 3u);
  scene().DestroyNonPersistent();
  // Copies destroyed by the unload must not land in the pool either, and the ones already there
  // are let go.
  EXPECT_EQ(scene().KeptCopies(*tmpl), 0u);
  EXPECT_EQ(scene().ObjectCount(), 0u);
  // A fresh scene's first copy is built anew and can be kept again.
  GameObject* fresh = Spawn(*tmpl);
  runtime.Frame(0.02f);
  Kill(fresh);
  EXPECT_EQ(scene().KeptCopies(*tmpl), 1u);
}

}  // namespace
