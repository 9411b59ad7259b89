/*
 * Checks the animator as a store of triggers, parameters and a current state that also keeps a
 * record of what was done to it and in which frame. Callers set values, whoever draws consumes the
 * triggers, and the tests read the record back. The later tests build animators from JSON and from
 * a template, where a destroyed copy is handed out again and has to start as new.
 */
#include "engine/anim/Animator.h"

#include <gtest/gtest.h>

#include "engine/anim/RegisterAnim.h"
#include "engine/content/ContentLoader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "tests/support/ContentFolderTest.h"

namespace engine {
namespace {

class AnimatorTest : public ::testing::Test {
 protected:
  // The runtime is declared first because the reference below is bound to a component inside its
  // scene.
  Runtime rt;
  Animator& anim = rt.GetScene().CreateObject("model").AddComponent<Animator>();
};

TEST_F(AnimatorTest, TriggerStaysSetUntilConsumedOrReset) {
  anim.SetTrigger("Trigger");
  // Passing frames do not clear a trigger; it waits until somebody consumes or resets it.
  rt.RunFrames(3, 0.02f);
  EXPECT_TRUE(anim.IsTriggerSet("Trigger"));
  EXPECT_TRUE(anim.ConsumeTrigger("Trigger"));
  EXPECT_FALSE(anim.ConsumeTrigger("Trigger"));  // the drawing reacts once
  EXPECT_FALSE(anim.IsTriggerSet("Trigger"));

  // A trigger is a flag and not a count, so one reset clears it however often it was set.
  anim.SetTrigger("Trigger");
  anim.SetTrigger("Trigger");  // still one trigger
  anim.ResetTrigger("Trigger");
  EXPECT_FALSE(anim.IsTriggerSet("Trigger"));
  EXPECT_FALSE(anim.ConsumeTrigger("Trigger"));
}

TEST_F(AnimatorTest, ParametersReadBackWithDefaultsWhenNeverSet) {
  EXPECT_FALSE(anim.GetBool("Moved"));
  EXPECT_EQ(anim.GetFloat("Speed"), 0.0f);
  EXPECT_EQ(anim.GetInteger("Level"), 0);

  anim.SetBool("Moved", true);
  anim.SetFloat("Speed", 1.25f);
  anim.SetInteger("Level", 3);
  anim.SetBool("Switch", false);
  EXPECT_TRUE(anim.GetBool("Moved"));
  EXPECT_FALSE(anim.GetBool("Switch"));
  EXPECT_EQ(anim.GetFloat("Speed"), 1.25f);
  EXPECT_EQ(anim.GetInteger("Level"), 3);
  // Different kinds keep their own names.
  EXPECT_FALSE(anim.IsTriggerSet("Moved"));
}

TEST_F(AnimatorTest, PlayChangesTheCurrentStateFromTheDefault) {
  // The default counts as the current state as long as Play has not been called, even when it is
  // assigned after the component was made.
  anim.defaultState = "Idle";
  EXPECT_EQ(anim.CurrentState(), "Idle");
  anim.Play("FADE");
  EXPECT_EQ(anim.CurrentState(), "FADE");
  anim.Play("MOVE_NEXT");
  EXPECT_EQ(anim.CurrentState(), "MOVE_NEXT");
}

TEST_F(AnimatorTest, RecordsEventsWithFrameNumbersAndOnlyRealValueChanges) {
  // One frame first, so the events below carry frame 1 and not the starting value 0.
  rt.Frame(0.02f);
  anim.SetTrigger("Trigger");
  anim.SetBool("Moved", true);
  rt.Frame(0.02f);
  anim.SetBool("Moved", true);  // every physics step sets it: only changes are recorded
  anim.SetBool("Moved", false);
  anim.SetFloat("CircleOffset", 0.5f);
  anim.SetFloat("CircleOffset", 0.5f);
  anim.SetInteger("Level", 2);
  anim.Play("IN");
  anim.ResetTrigger("Trigger");

  struct Expected {
    AnimatorEventKind kind;
    const char* name;
    float value;
    int64_t frame;
  };
  // Nine calls leave seven events, since the repeated SetBool and the repeated SetFloat change
  // nothing. Values of every kind are kept as a float: 1 or 0 for a bool, 1 for a set trigger, and
  // 0 for Play and ResetTrigger, which have no value.
  const Expected expected[] = {
      {AnimatorEventKind::Trigger, "Trigger", 1.0f, 1},
      {AnimatorEventKind::Bool, "Moved", 1.0f, 1},
      {AnimatorEventKind::Bool, "Moved", 0.0f, 2},
      {AnimatorEventKind::Float, "CircleOffset", 0.5f, 2},
      {AnimatorEventKind::Integer, "Level", 2.0f, 2},
      {AnimatorEventKind::Play, "IN", 0.0f, 2},
      {AnimatorEventKind::ResetTrigger, "Trigger", 0.0f, 2},
  };
  // The sizes must match before the loop indexes both lists.
  ASSERT_EQ(anim.Events().size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    const AnimatorEvent& e = anim.Events()[i];
    EXPECT_EQ(e.kind, expected[i].kind) << i;
    EXPECT_EQ(e.name, expected[i].name) << i;
    EXPECT_EQ(e.value, expected[i].value) << i;
    EXPECT_EQ(e.frame, expected[i].frame) << i;
  }
  EXPECT_EQ(anim.CountEvents(AnimatorEventKind::Bool, "Moved"), 2);
  anim.ClearEvents();
  EXPECT_TRUE(anim.Events().empty());
}

TEST_F(AnimatorTest, EventRecordStaysBoundedAndKeepsTheNewest) {
  // Each value differs from the one before; a repeated value would not be recorded.
  for (int i = 0; i < 10000; ++i) anim.SetInteger("Counter", i);
  const auto& events = anim.Events();
  EXPECT_GE(events.size(), Animator::kEventHistory);
  // The record may grow to twice the history before old events are dropped, so its size is checked
  // as a range.
  EXPECT_LE(events.size(), 2 * Animator::kEventHistory);
  EXPECT_EQ(events.back().value, 9999.0f);
  // The values count up by one and end at 9999, so with n events kept the oldest must be 10000 -
  // n. Any other number would mean a gap.
  EXPECT_EQ(events.front().value, static_cast<float>(10000 - events.size()));
}

TEST_F(AnimatorTest, AWrappedRecordKeepsEachEventsOwnName) {
  // Dropped events' names are reused for new ones of other lengths.
  auto name = [](int i) {
    // Odd numbers give a name short enough to sit inside the string object, even ones a name that
    // needs its own memory.
    return (i % 2 ? "Fire" : "AVeryLongTriggerNameBeyondTheBuffer") + std::to_string(i);
  };
  for (int i = 0; i < 2000; ++i) anim.SetTrigger(name(i));
  const auto& events = anim.Events();
  // The number of the oldest event still kept; from there the names must follow one another
  // without a gap.
  const int first = 2000 - static_cast<int>(events.size());
  for (size_t k = 0; k < events.size(); ++k)
    ASSERT_EQ(events[k].name, name(first + static_cast<int>(k))) << k;
}

TEST(AnimatorContent, RegisteredAnimatorIsBuiltFromContentWithItsFields) {
  RegisterAnimComponents();
  RegisterAnimComponents();  // harmless twice
  Runtime rt;
  GameObject* ship = rt.Content().BuildFromText(
      R"({"objects": [{"name": "ship", "components": [
          {"type": "Animator", "controller": "ship_level1", "defaultState": "Idle", "speed": 1.5}]}]})",
      "test", rt.GetScene());
  ASSERT_NE(ship, nullptr);
  EXPECT_TRUE(rt.Content().Reports().empty());
  auto* anim = ship->GetComponent<Animator>();
  ASSERT_NE(anim, nullptr);
  EXPECT_EQ(anim->controller, "ship_level1");
  EXPECT_EQ(anim->CurrentState(), "Idle");
  EXPECT_EQ(anim->speed, 1.5f);
}

// Makes boats from a template on disk. The template sets no speed, so the component's own default
// shows.
class ReusedAnimator : public tests::ContentFolderTest {
 protected:
  // The component type and the template file both have to exist before Spawn loads the boat.
  void SetUp() override {
    ContentFolderTest::SetUp();
    RegisterAnimComponents();
    Write("templates/boat.json", R"({"name": "Boat", "components": [
        {"type": "Animator", "controller": "boat", "defaultState": "Idle"}]})");
  }
  // Gives null if the template does not load or no object comes of it, so callers assert on the
  // result.
  Animator* Spawn() {
    auto tmpl = rt().Content().LoadTemplate("boat");
    GameObject* boat =
        tmpl ? rt().GetScene().Instantiate(*tmpl, {}, Quaternion::Identity()) : nullptr;
    return boat ? boat->GetComponent<Animator>() : nullptr;
  }
};

TEST_F(ReusedAnimator, StartsInItsDefaultStateWithNoLeftoverTriggerParameterOrRecord) {
  Animator* used = Spawn();
  ASSERT_NE(used, nullptr);
  rt().Frame(0.02f);
  used->SetTrigger("Die");
  used->SetBool("Sinking", true);
  used->SetFloat("Speed", 2.0f);
  used->SetInteger("Level", 3);
  used->Play("Dead");
  used->speed = 0.5f;
  rt().GetScene().Destroy(used->gameObject());
  // The destroyed boat becomes available again once a frame has passed. Until the next Spawn
  // returns it, the old pointer must not be used.
  rt().Frame(0.02f);

  Animator* again = Spawn();
  // Without this the checks below would pass on a brand new object and prove nothing about reuse.
  ASSERT_EQ(again, used) << "the destroyed copy is handed out again";
  EXPECT_EQ(again->CurrentState(), "Idle");
  EXPECT_FALSE(again->IsTriggerSet("Die"));
  EXPECT_FALSE(again->ConsumeTrigger("Die"));
  EXPECT_FALSE(again->GetBool("Sinking"));
  EXPECT_EQ(again->GetFloat("Speed"), 0.0f);
  EXPECT_EQ(again->GetInteger("Level"), 0);
  EXPECT_EQ(again->speed, 1.0f);
  EXPECT_TRUE(again->Events().empty());
  // Values are compared with the new life's (unset) ones, so setting the old value records again.
  again->SetBool("Sinking", true);
  // "Sinking" was true in the previous life. Had that value survived, setting it to true would be
  // no change and the count would be 0.
  EXPECT_EQ(again->CountEvents(AnimatorEventKind::Bool, "Sinking"), 1);
  again->SetTrigger("Die");
  EXPECT_EQ(again->Events().back().name, "Die");
}

}  // namespace
}  // namespace engine
