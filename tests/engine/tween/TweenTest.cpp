/*
 * Checks single tweens from creation to their end: start and end values, easing, delays, loops,
 * time scale, kills, handles, targets and scene loads. Most tests make a tween on the fixture's
 * float, step frames of 0.25 s and compare the value with one worked out by hand. Counters for
 * setter calls and completions show that nothing runs twice or after the end. The test suite names
 * are aliases of one fixture, so they all share its runtime, manager and helpers.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/core/LogCapture.h"
#include "engine/scene/GameObject.h"
#include "engine/time/FrameClock.h"
#include "tests/engine/tween/TweenFixture.h"

namespace engine::test {
namespace {

using TweenValue = TweenFixture;
using TweenTime = TweenFixture;
using TweenLoops = TweenFixture;
using TweenKill = TweenFixture;
using TweenHandle = TweenFixture;
using TweenTarget = TweenFixture;
using TweenScene = TweenFixture;

TEST_F(TweenValue, ReachesTheEndValueExactlyAndCompletesOnce) {
  int completed = 0;
  Tween t = LinearTo(10.0f, 1.0f).OnComplete([&] { ++completed; });
  const float expected[] = {2.5f, 5.0f, 7.5f, 10.0f};
  for (float e : expected) {
    EXPECT_EQ(completed, 0);
    Step();
    // Compared exactly: quarter-second steps add up without rounding, and the last frame must give
    // the end value itself.
    EXPECT_EQ(value, e);
  }
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(t.IsActive());
  const int setsAtEnd = sets;
  Step(3);
  // A finished tween must not call its setter again, even with the same value.
  EXPECT_EQ(sets, setsAtEnd);
  EXPECT_EQ(completed, 1);
}

TEST_F(TweenValue, EasesWithTheDefaultUnlessTheTweenHasItsOwn) {
  struct Case {
    const char* what;
    Ease defaultEase;                // the manager's default when the tween is made
    std::function<void(Tween)> own;  // the tween's own settings
    float atHalf;                    // value of a 0 -> 10 tween halfway
  };
  const AnimationCurve sCurve = AnimationCurve::EaseInOut(0, 0, 1, 1);
  // Halfway from 0 to 10, OutQuad gives 7.5, InQuad gives 2.5, and both the linear ease and the
  // symmetric curve give 5.
  const Case cases[] = {
      {"default OutQuad", Ease::OutQuad, [](Tween) {}, 7.5f},
      {"default changed to linear", Ease::Linear, [](Tween) {}, 5.0f},
      {"own ease beats the default", Ease::Linear, [](Tween t) { t.SetEase(Ease::InQuad); }, 2.5f},
      {"curve as ease", Ease::OutQuad, [&](Tween t) { t.SetEase(sCurve); }, 5.0f},
  };
  EXPECT_EQ(tweens.DefaultEase(), Ease::OutQuad);
  for (const Case& c : cases) {
    // Has to come before the tween is made, which is when the default applies.
    tweens.SetDefaultEase(c.defaultEase);
    value = 0.0f;
    // Made without LinearTo, because that helper sets an ease of its own and would hide the
    // default.
    Tween t = Tweens::To([this] { return value; }, [this](float v) { value = v; }, 10.0f, 1.0f);
    c.own(t);
    Step(2);
    EXPECT_FLOAT_EQ(value, c.atHalf) << c.what;
    // The tween is only half done and would go on writing to the shared value during the next
    // case.
    t.Kill();
  }
}

TEST_F(TweenValue, CurveEaseShapesTheProgress) {
  LinearTo(10.0f, 1.0f).SetEase(AnimationCurve::EaseInOut(0, 0, 1, 1));
  Step();
  // With s = 0.25 this is 0.1875 - 0.03125 = 0.15625 of the way to 10.
  EXPECT_FLOAT_EQ(value, 1.5625f);  // 3s^2 - 2s^3 at a quarter
}

TEST_F(TweenValue, ReadsItsStartValueWhenItStartsAfterTheDelay) {
  LinearTo(10.0f, 1.0f).SetDelay(0.5f);
  Step();
  EXPECT_EQ(sets, 0);  // waiting
  value = 4.0f;        // someone else moved it meanwhile
  Step(2);             // 0.75 s: a quarter second played
  // The start is read as 4 when the delay ends, so a quarter of the remaining 6 gives 5.5.
  EXPECT_FLOAT_EQ(value, 5.5f);
  Step(3);
  EXPECT_FLOAT_EQ(value, 10.0f);
}

TEST_F(TweenValue, FromAndValueStartWhereTheyAreTold) {
  value = 100.0f;
  LinearTo(4.0f, 1.0f).From(2.0f);
  float progress = -1.0f;
  Tweens::Value(0.0f, 1.0f, 0.5f, [&](float v) { progress = v; }).SetEase(Ease::Linear);
  Step();
  // From replaces the current 100 as the start: 2 + (4 - 2) * 0.25 = 2.5.
  EXPECT_FLOAT_EQ(value, 2.5f);
  EXPECT_FLOAT_EQ(progress, 0.5f);
  Step();
  EXPECT_FLOAT_EQ(progress, 1.0f);
}

TEST_F(TweenValue, FromOfAnotherTypeIsRefused) {
  LogCapture log;
  LinearTo(4.0f, 1.0f).From(Vector3{1, 2, 3});
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "From refused"));
  Step();
  // The refused call leaves the tween usable, and a quarter of the way from 0 to 4 is 1.
  EXPECT_FLOAT_EQ(value, 1.0f);  // from the current 0
}

class StartsTweenInUpdate : public Component {
 public:
  std::function<void()> start;
  void Update() override {
    // The function is taken out before it is called, so it runs in one update only and stays alive
    // for the length of its own call.
    if (start) std::exchange(start, nullptr)();
  }
};

TEST_F(TweenValue, TweenMadeDuringUpdateStartsInThatFrameWithoutAdvancing) {
  auto& starter = rt.GetScene().CreateObject("starter").AddComponent<StartsTweenInUpdate>();
  Tween t;
  starter.start = [&] { t = LinearTo(10.0f, 1.0f); };
  Step();
  EXPECT_TRUE(t.IsActive());
  EXPECT_EQ(sets, 1);  // shown at its start value in its first frame
  EXPECT_EQ(value, 0.0f);
  Step(3);
  // The first frame only showed the start, so three further frames make 0.75 s and the end comes
  // one frame later.
  EXPECT_FLOAT_EQ(value, 7.5f);
  Step();
  EXPECT_FLOAT_EQ(value, 10.0f);
  EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenValue, ZeroDurationSetsTheEndValueInTheFirstPass) {
  int completed = 0;
  LinearTo(3.0f, 0.0f).OnComplete([&] { ++completed; });
  LinearTo(3.0f, -1.0f);  // negative counts as 0
  Step();
  EXPECT_EQ(value, 3.0f);
  EXPECT_EQ(completed, 1);
  // Both tweens are gone after a single frame, the one with the negative duration included.
  EXPECT_EQ(tweens.ActiveCount(), 0);
}

TEST_F(TweenValue, VectorAndColourValuesBlendPerComponent) {
  Vector2 v2;
  Vector3 v3{1, 1, 1};
  Color c = Color::Black();
  Tweens::To([&] { return v2; }, [&](Vector2 v) { v2 = v; }, Vector2{4, -4}, 1.0f)
      .SetEase(Ease::Linear);
  Tweens::To([&] { return v3; }, [&](Vector3 v) { v3 = v; }, Vector3{3, 5, -1}, 1.0f)
      .SetEase(Ease::Linear);
  Tweens::To([&] { return c; }, [&](Color v) { c = v; }, Color::White().WithAlpha(0.0f), 1.0f)
      .SetEase(Ease::Linear);
  Step(2);
  // Halfway, each component is the mean of its start and end; for the second vector these are (1 +
  // 3) / 2, (1 + 5) / 2 and (1 - 1) / 2.
  EXPECT_EQ(v2, (Vector2{2, -2}));
  EXPECT_EQ(v3, (Vector3{2, 3, 0}));
  EXPECT_EQ(c, (Color{0.5f, 0.5f, 0.5f, 0.5f}));
}

TEST_F(TweenTime, TimeScaleZeroFreezesGameTimeTweensButNotUnscaledOnes) {
  float real = 0.0f;
  LinearTo(10.0f, 1.0f);
  Tweens::To([&] { return real; }, [&](float v) { real = v; }, 10.0f, 1.0f)
      .SetEase(Ease::Linear)
      .SetUnscaled();
  Step();
  rt.Clock().SetTimeScale(0.0f);
  Step(2);
  // The game-time tween holds the 2.5 of the first frame, while the unscaled one has seen three
  // frames of 0.25 s.
  EXPECT_FLOAT_EQ(value, 2.5f);
  EXPECT_FLOAT_EQ(real, 7.5f);
  rt.Clock().SetTimeScale(0.5f);
  Step(2);
  // Two frames at half speed add 0.25 s of game time, which takes the value from 2.5 to 5.
  EXPECT_FLOAT_EQ(value, 5.0f);
  EXPECT_FLOAT_EQ(real, 10.0f);
}

TEST_F(TweenLoops, RestartAndYoyoPlayTheirLoopsAndEndOnTheLastPass) {
  struct Case {
    const char* what;
    int loops;
    LoopType type;
    std::vector<float> values;  // after each quarter-second frame
  };
  // Where one restart pass meets the next, the frame shows 0 rather than 1, and only the final
  // frame shows the end. A yoyo ends where its last pass leads: at 0 after two loops and at 1
  // after three.
  const Case cases[] = {
      {"restart twice", 2, LoopType::Restart, {0.25f, 0.5f, 0.75f, 0.0f, 0.25f, 0.5f, 0.75f, 1.0f}},
      {"yoyo twice", 2, LoopType::Yoyo, {0.25f, 0.5f, 0.75f, 1.0f, 0.75f, 0.5f, 0.25f, 0.0f}},
      {"yoyo three times",
       3,
       LoopType::Yoyo,
       {0.25f, 0.5f, 0.75f, 1.0f, 0.75f, 0.5f, 0.25f, 0.0f, 0.25f, 0.5f, 0.75f, 1.0f}},
      {"0 loops is once", 0, LoopType::Yoyo, {0.25f, 0.5f, 0.75f, 1.0f}},
  };
  for (const Case& c : cases) {
    value = 0.0f;
    int completed = 0;
    Tween t = LinearTo(1.0f, 1.0f).SetLoops(c.loops, c.type).OnComplete([&] { ++completed; });
    for (size_t i = 0; i < c.values.size(); ++i) {
      EXPECT_EQ(completed, 0) << c.what << " frame " << i;
      Step();
      EXPECT_FLOAT_EQ(value, c.values[i]) << c.what << " frame " << i;
    }
    EXPECT_EQ(completed, 1) << c.what;
    EXPECT_FALSE(t.IsActive()) << c.what;
  }
}

TEST_F(TweenLoops, EndlessLoopsRunUntilKilledAndCompleteOnAForwardEnd) {
  for (LoopType type : {LoopType::Restart, LoopType::Yoyo}) {
    value = 0.0f;
    int completed = 0;
    Tween t = LinearTo(1.0f, 1.0f).SetLoops(-1, type).OnComplete([&] { ++completed; });
    // 25 passes are complete and the 26th is half done. It runs backwards for the yoyo, yet both
    // loop types show 0.5 at this point.
    Step(102);  // 25.5 s: half way into a backward pass of the yoyo
    EXPECT_TRUE(t.IsActive());
    EXPECT_FLOAT_EQ(value, 0.5f);
    EXPECT_FLOAT_EQ(t.Elapsed(), 25.5f);
    t.Kill(true);
    // An endless tween has no last pass, so completing it goes to the forward end, even from a
    // backward pass.
    EXPECT_FLOAT_EQ(value, 1.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(t.IsActive());
  }
}

TEST_F(TweenKill, PlainKillStopsWhereItIsWithoutCompleting) {
  int completed = 0;
  Tween t = LinearTo(10.0f, 1.0f).OnComplete([&] { ++completed; });
  Step(2);
  t.Kill();
  EXPECT_FALSE(t.IsActive());
  Step(4);
  EXPECT_FLOAT_EQ(value, 5.0f);
  EXPECT_EQ(completed, 0);
  // The first kill has already used up the handle, so asking for completion now must not move the
  // value.
  t.Kill(true);  // a spent handle: nothing happens
  EXPECT_FLOAT_EQ(value, 5.0f);
  EXPECT_EQ(completed, 0);
}

TEST_F(TweenKill, KillWithCompleteJumpsToTheEndFromAnyState) {
  struct Case {
    const char* what;
    // Brings the fresh tween into the state from which it is then killed.
    std::function<void(Tween)> before;
  };
  const Case cases[] = {
      {"playing", [this](Tween) { Step(1); }},
      {"still in its delay",
       [this](Tween t) {
         t.SetDelay(5.0f);
         Step(1);
       }},
      {"paused",
       [this](Tween t) {
         Step(1);
         t.Pause();
       }},
      {"never played", [](Tween) {}},
  };
  for (const Case& c : cases) {
    value = 0.0f;
    int completed = 0;
    Tween t = LinearTo(10.0f, 1.0f).OnComplete([&] { ++completed; });
    c.before(t);
    t.Kill(true);
    EXPECT_EQ(value, 10.0f) << c.what;
    EXPECT_EQ(completed, 1) << c.what;
    EXPECT_FALSE(t.IsActive()) << c.what;
    Step();
    // A further frame shows that the completion is not reported again by the regular pass.
    EXPECT_EQ(completed, 1) << c.what;
  }
}

TEST_F(TweenKill, KillFromItsOwnCallbacks) {
  int completed = 0;
  // Declared ahead of the tween because its callback reaches the handle through this variable,
  // which is assigned only after the chain has returned.
  Tween t;
  t = LinearTo(10.0f, 1.0f).OnUpdate([&] {
    if (value >= 5.0f) t.Kill();
  });
  Step(4);
  // The update callback sees the value just set, so the kill takes effect at 5 and the two
  // remaining frames change nothing.
  EXPECT_FLOAT_EQ(value, 5.0f);
  EXPECT_FALSE(t.IsActive());

  value = 0.0f;
  t = LinearTo(10.0f, 1.0f)
          .OnUpdate([&] {
            // Completes the tween in the middle of its own update at 2.5. The value must jump to
            // 10, and the completion must come once although the frame is still being processed.
            if (value >= 2.5f) t.Kill(true);
          })
          .OnComplete([&] { ++completed; });
  Step();
  EXPECT_FLOAT_EQ(value, 10.0f);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(t.IsActive());
  Step(4);
  EXPECT_EQ(completed, 1);
}

TEST_F(TweenKill, OnCompleteMayStartTheNextTweenFromTheEndValue) {
  Tween next;
  LinearTo(4.0f, 0.5f).OnComplete([&] { next = LinearTo(0.0f, 0.5f); });
  Step(2);
  // The new tween does not advance in the frame that creates it, so the value is still the 4 at
  // which the first one ended.
  EXPECT_FLOAT_EQ(value, 4.0f);
  EXPECT_TRUE(next.IsActive());
  Step();  // starts from where the first one ended
  EXPECT_FLOAT_EQ(value, 2.0f);
  Step();
  EXPECT_FLOAT_EQ(value, 0.0f);
}

TEST_F(TweenKill, KillAllAndKillByTarget) {
  GameObject& a = rt.GetScene().CreateObject("a");
  GameObject& b = rt.GetScene().CreateObject("b");
  float other = 0.0f;
  int completedA = 0;
  LinearTo(10.0f, 1.0f).SetTarget(a).OnComplete([&] { ++completedA; });
  Tweens::To([&] { return other; }, [&](float v) { other = v; }, 10.0f, 1.0f).SetTarget(b);
  Tweens::Sequence().AppendInterval(1.0f).SetTarget(b);
  EXPECT_EQ(tweens.ActiveCount(), 3);
  EXPECT_TRUE(tweens.IsTweening(a));
  // The return value counts the tweens killed; passing true also completes them, so the value
  // jumps to 10.
  EXPECT_EQ(tweens.KillTarget(a, true), 1);
  EXPECT_EQ(value, 10.0f);
  EXPECT_EQ(completedA, 1);
  EXPECT_FALSE(tweens.IsTweening(a));
  EXPECT_TRUE(tweens.IsTweening(b));
  // The two left are the tween and the sequence bound to b.
  EXPECT_EQ(tweens.KillAll(), 2);
  EXPECT_EQ(tweens.ActiveCount(), 0);
  Step();
  // A plain kill leaves the value alone, and this tween never had a frame to play.
  EXPECT_EQ(other, 0.0f);
}

TEST_F(TweenHandle, PauseAndPlayHoldTheTweenInPlace) {
  Tween t = LinearTo(10.0f, 2.0f);
  EXPECT_FLOAT_EQ(t.Duration(), 2.0f);
  Step(2);
  t.Pause();
  EXPECT_TRUE(t.IsActive());
  EXPECT_FALSE(t.IsPlaying());
  Step(4);
  EXPECT_FLOAT_EQ(value, 2.5f);
  // The four paused frames add nothing to the elapsed time, so playing resumes from 0.5 s.
  EXPECT_FLOAT_EQ(t.Elapsed(), 0.5f);
  t.Play();
  EXPECT_TRUE(t.IsPlaying());
  Step();
  EXPECT_FLOAT_EQ(value, 3.75f);
}

TEST_F(TweenHandle, SpentHandleNeverReachesTheTweenThatReusesItsRecord) {
  Tween old = LinearTo(1.0f, 0.25f);
  Step();
  ASSERT_FALSE(old.IsActive());
  int completed = 0;
  // May take over the record of the finished tween, so the old handle must be told apart from the
  // new one by more than its place.
  Tween fresh = LinearTo(5.0f, 1.0f).OnComplete([&] { ++completed; });
  old.Kill();
  old.OnComplete([] { FAIL() << "a spent handle changed a live tween"; });
  old.SetLoops(-1).Pause();
  EXPECT_FALSE(old == fresh);
  EXPECT_TRUE(fresh.IsPlaying());
  // A spent handle reads as zero instead of showing the times of the live tween.
  EXPECT_FLOAT_EQ(old.Elapsed(), 0.0f);
  EXPECT_FLOAT_EQ(old.Duration(), 0.0f);
  Step(4);
  // The live tween still has its own completion callback and a single loop, so the calls through
  // the old handle had no effect.
  EXPECT_EQ(completed, 1);
}

TEST_F(TweenHandle, HandlesOfNoTweenOrOfAGoneRuntimeReadAsInactive) {
  Tween none;
  EXPECT_FALSE(none.IsActive());
  EXPECT_FALSE(none);
  none.Kill(true);

  Tween orphan;
  {
    Runtime other;
    float x = 0.0f;
    // Made while the second runtime exists, so the tween belongs to that runtime's manager and not
    // to the fixture's.
    orphan = Tweens::To([&] { return x; }, [&](float v) { x = v; }, 1.0f, 1.0f);
    EXPECT_TRUE(orphan.IsActive());
    EXPECT_FALSE(tweens.IsTweening(nullptr));
    EXPECT_EQ(tweens.ActiveCount(), 0);  // made on the other runtime's manager
  }
  EXPECT_FALSE(orphan.IsActive());
  // The manager is gone by now; calls through the handle must do nothing instead of reaching for
  // it.
  orphan.Kill(true);
  orphan.OnComplete([] {});
}

TEST_F(TweenTarget, DestroyedTargetStopsTheTweenQuietly) {
  struct Case {
    const char* what;
    // Gives the reference to bind: either the object itself or a component on it, which goes away
    // together with its object.
    std::function<Ref<Object>(GameObject&)> targetOf;
  };
  class Marker : public Component {};
  const Case cases[] = {
      {"object", [](GameObject& go) { return Ref<Object>(go); }},
      {"component", [](GameObject& go) { return Ref<Object>(go.AddComponent<Marker>()); }},
  };
  for (const Case& c : cases) {
    GameObject& go = rt.GetScene().CreateObject("target");
    int completed = 0;
    sets = 0;
    Tween t = LinearTo(10.0f, 1.0f).SetTarget(c.targetOf(go)).OnComplete([&] { ++completed; });
    Step();
    rt.GetScene().Destroy(go);
    Step();  // the object lives to the end of this frame
    const int setsBeforeDeath = sets;
    // Enough frames for the tween to have completed had it gone on playing.
    Step(6);
    EXPECT_EQ(sets, setsBeforeDeath) << c.what;
    EXPECT_EQ(completed, 0) << c.what;
    EXPECT_FALSE(t.IsActive()) << c.what;
  }
}

TEST_F(TweenTarget, BindingToAnObjectAlreadyGoneNeverRunsTheSetter) {
  GameObject& go = rt.GetScene().CreateObject("gone");
  Ref<Object> ref(go);
  rt.GetScene().Destroy(go);
  Step();
  ASSERT_FALSE(ref);
  // This reference once had an object and lost it, which ends the tween; a reference that never
  // had one, as further down, leaves the tween free to run.
  Tween t = LinearTo(10.0f, 1.0f).SetTarget(ref);
  Step();
  EXPECT_EQ(sets, 0);
  EXPECT_FALSE(t.IsActive());
  t = LinearTo(10.0f, 1.0f).SetTarget(nullptr);  // an empty reference unbinds
  Step();
  EXPECT_TRUE(t.IsActive());
}

TEST_F(TweenScene, SceneLoadKeepsOnlyTweensBoundToPersistentObjects) {
  rt.SetSceneBuilder(1, [](Scene& scene) { scene.CreateObject("island"); });
  GameObject& keeper = rt.GetScene().CreateObject("keeper");
  rt.GetScene().DontDestroyOnLoad(keeper);
  // Not marked itself: it survives the load because its parent does.
  GameObject& child = rt.GetScene().CreateObject("fade", &keeper.transform());
  GameObject& local = rt.GetScene().CreateObject("local");

  float kept = 0.0f;
  float keptChild = 0.0f;
  Tween onKeeper =
      Tweens::To([&] { return kept; }, [&](float v) { kept = v; }, 1.0f, 1.0f).SetTarget(keeper);
  Tween onChild = Tweens::To([&] { return keptChild; }, [&](float v) { keptChild = v; }, 1.0f, 1.0f)
                      .SetTarget(child);
  Tween onLocal = LinearTo(1.0f, 1.0f).SetTarget(local);
  Tween unbound = LinearTo(1.0f, 1.0f);
  Step();
  ASSERT_TRUE(rt.LoadSceneNow(1));
  EXPECT_TRUE(onKeeper.IsActive());
  EXPECT_TRUE(onChild.IsActive());
  EXPECT_FALSE(onLocal.IsActive());
  // A tween without a target has nothing to tie it to a persistent object, so the load removes it.
  EXPECT_FALSE(unbound.IsActive());
  Step(3);
  // With the frame before the load these make up the full second, so the kept tweens carried on
  // and did not start over.
  EXPECT_FLOAT_EQ(kept, 1.0f);
  EXPECT_FLOAT_EQ(keptChild, 1.0f);
}

}  // namespace
}  // namespace engine::test
