/*
 * Checks how sequences place tweens, intervals and callbacks on one timeline and play them. The
 * fixture keeps named floats and a shared log, so a test can compare both the values and the exact
 * order of completions and callbacks. Most tests build a sequence, step quarter-second frames and
 * then look at the log. Others kill, loop or nest sequences, destroy their targets, or try
 * additions that have to be refused with a warning.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/LogCapture.h"
#include "engine/scene/GameObject.h"
#include "tests/engine/tween/TweenFixture.h"

namespace engine::test {
namespace {

// A sequence over named floats that writes down what happens, in order.
class TweenSequence : public TweenFixture {
 protected:
  // The setter count tells a tween that has not begun from one that has begun but still shows its
  // start value.
  struct Track {
    float value = 0.0f;
    int sets = 0;
  };
  Tween Linear(const std::string& name, float end, float duration) {
    // Creates the track on first use. The tween's lambdas hold this reference, which stays valid
    // while other names are added because std::map does not move its elements.
    Track& track = tracks_[name];
    return Tweens::To([&track] { return track.value; },
                      [&track](float v) {
                        track.value = v;
                        ++track.sets;
                      },
                      end, duration)
        .SetEase(Ease::Linear)
        .OnComplete([this, name] { log.push_back(name + " done"); });
  }
  std::function<void()> Note(const std::string& what) {
    return [this, what] { log.push_back(what); };
  }
  // Reading a name that has no track yet creates one at 0, so a test may ask about a tween that
  // has not run.
  float Value(const std::string& name) { return tracks_[name].value; }
  void SetValue(const std::string& name, float v) { tracks_[name].value = v; }
  int Sets(const std::string& name) { return tracks_[name].sets; }
  // Destroys the floats that tweens from Linear refer to, so call it only once those tweens have
  // finished or been killed.
  void ResetTracks() { tracks_.clear(); }

  // [Append(A 1s), Join(B 0.5s), AppendInterval(0.25), AppendCallback(c), Append(D 1s)]
  Tween Example() {
    // On the timeline A runs from 0 to 1 s, B from 0 to 0.5 s, the interval from 1 to 1.25 s, c
    // fires at 1.25 s and D runs from there to 2.25 s.
    return Tweens::Sequence()
        .Append(Linear("A", 1.0f, 1.0f))
        .Join(Linear("B", 1.0f, 0.5f))
        .AppendInterval(0.25f)
        .AppendCallback(Note("c"))
        .Append(Linear("D", 1.0f, 1.0f))
        .OnComplete(Note("sequence done"));
  }

  std::vector<std::string> log;

 private:
  std::map<std::string, Track> tracks_;
};

TEST_F(TweenSequence, JoinsIntervalsAndCallbacksKeepExactTimes) {
  Tween seq = Example();
  EXPECT_FLOAT_EQ(seq.Duration(), 2.25f);
  struct Frame {
    float a, b, d;
    int dSets;
    std::vector<std::string> log;  // everything logged so far
  };
  // One row per quarter-second frame. In the fifth, at 1.25 s, D is set once but still shows 0,
  // because its own time is just beginning; from then on it gains 0.25 per frame.
  const Frame frames[] = {
      {0.25f, 0.5f, 0.0f, 0, {}},
      {0.5f, 1.0f, 0.0f, 0, {"B done"}},
      {0.75f, 1.0f, 0.0f, 0, {"B done"}},
      {1.0f, 1.0f, 0.0f, 0, {"B done", "A done"}},
      {1.0f, 1.0f, 0.0f, 1, {"B done", "A done", "c"}},  // 1.25: c, then D starts
      {1.0f, 1.0f, 0.25f, 2, {"B done", "A done", "c"}},
      {1.0f, 1.0f, 0.5f, 3, {"B done", "A done", "c"}},
      {1.0f, 1.0f, 0.75f, 4, {"B done", "A done", "c"}},
      {1.0f, 1.0f, 1.0f, 5, {"B done", "A done", "c", "D done", "sequence done"}},
  };
  for (size_t i = 0; i < std::size(frames); ++i) {
    // Checked before the step, so the sequence must stay active right up to its ninth and last
    // frame.
    EXPECT_TRUE(seq.IsActive()) << "frame " << i;
    Step();
    EXPECT_FLOAT_EQ(Value("A"), frames[i].a) << "frame " << i;
    EXPECT_FLOAT_EQ(Value("B"), frames[i].b) << "frame " << i;
    EXPECT_FLOAT_EQ(Value("D"), frames[i].d) << "frame " << i;
    EXPECT_EQ(Sets("D"), frames[i].dSets) << "frame " << i;
    EXPECT_EQ(log, frames[i].log) << "frame " << i;
  }
  EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenSequence, LaterTweensReadTheirStartWhenTheirTurnComes) {
  Example();
  Step(3);
  SetValue("D", 5.0f);  // changed before D's turn at 1.25 s
  Step(2);
  EXPECT_FLOAT_EQ(Value("D"), 5.0f);
  Step();
  // D now runs from 5 to 1, so a quarter of the way is 5 - 4 * 0.25 = 4. Had the start been read
  // when the sequence was built, the value would be 0.25.
  EXPECT_FLOAT_EQ(Value("D"), 4.0f);
  Step(3);
  EXPECT_FLOAT_EQ(Value("D"), 1.0f);
}

TEST_F(TweenSequence, OneLongFrameRunsEverythingInTimeOrder) {
  // This callback is added last yet belongs between the ends of B at 0.5 s and A at 1 s, so the
  // log shows that time decides the order, not the order of adding.
  Tween seq = Example().InsertCallback(0.75f, Note("at 0.75"));
  // A single frame of 10 s covers the whole 2.25 s, and no item may be skipped because of it.
  rt.Frame(10.0f);
  const std::vector<std::string> expected = {"B done", "at 0.75", "A done",
                                             "c",      "D done",  "sequence done"};
  EXPECT_EQ(log, expected);
  EXPECT_FLOAT_EQ(Value("D"), 1.0f);
  EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenSequence, InsertAndJoinPlaceItemsWhereAsked) {
  Tweens::Sequence()
      .Append(Linear("A", 1.0f, 0.5f))
      .AppendInterval(0.5f)
      .Join(Linear("J", 1.0f, 0.25f))  // with the interval, at 0.5
      .Insert(0.25f, Linear("I", 1.0f, 0.25f))
      .InsertCallback(0.0f, Note("start"));
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"start"}));
  EXPECT_EQ(Sets("I"), 1);  // began at 0.25
  EXPECT_EQ(Sets("J"), 0);
  Step();
  // Items ending at the same moment report in the order they were added.
  EXPECT_EQ(log, (std::vector<std::string>{"start", "A done", "I done"}));
  EXPECT_EQ(Sets("J"), 1);
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"start", "A done", "I done", "J done"}));
}

TEST_F(TweenSequence, NestedSequencesPlayOnTheParentsClock) {
  // The inner sequence keeps its own completion callback, which fires after its last item and
  // before the outer one ends.
  Tween inner = Tweens::Sequence()
                    .Append(Linear("x", 1.0f, 0.5f))
                    .AppendCallback(Note("inner end"))
                    .OnComplete(Note("inner done"));
  Tween outer = Tweens::Sequence().Append(Linear("y", 1.0f, 1.0f)).Append(inner);
  EXPECT_FLOAT_EQ(outer.Duration(), 1.5f);
  Step(4);
  // Four frames reach 1.0 s, the moment when y ends and x is shown at its start.
  EXPECT_EQ(Sets("x"), 1);  // starts at 1.0
  EXPECT_FLOAT_EQ(Value("x"), 0.0f);
  Step();
  EXPECT_FLOAT_EQ(Value("x"), 0.5f);
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"y done", "x done", "inner end", "inner done"}));
  EXPECT_FALSE(outer.IsActive());
  // The inner handle is spent together with the outer one.
  EXPECT_FALSE(inner.IsActive());
}

TEST_F(TweenSequence, LoopsReplayItemsAndCallbacks) {
  struct Case {
    const char* what;
    LoopType type;
    std::vector<float> values;  // of "v" after each frame
    std::vector<std::string> log;
  };
  // A pass lasts 0.5 s, so each takes two frames. With Restart the callback and the completion are
  // logged again in the second pass. With Yoyo the second pass runs backwards and logs neither, so
  // each appears once before the final completion.
  const Case cases[] = {
      {"restart",
       LoopType::Restart,
       {0.5f, 0.0f, 0.5f, 1.0f},  // landing exactly on a loop's end shows the next start
       {"start", "v done", "start", "v done", "loops done"}},
      {"yoyo", LoopType::Yoyo, {0.5f, 1.0f, 0.5f, 0.0f}, {"start", "v done", "loops done"}},
  };
  for (const Case& c : cases) {
    // The log and the tracks are shared by the cases. Clearing the tracks is allowed here because
    // the sequence of the previous case has run to its end.
    log.clear();
    ResetTracks();
    Tween seq = Tweens::Sequence()
                    .AppendCallback(Note("start"))
                    .Append(Linear("v", 1.0f, 0.5f))
                    .SetLoops(2, c.type)
                    .OnComplete(Note("loops done"));
    for (size_t i = 0; i < c.values.size(); ++i) {
      Step();
      EXPECT_FLOAT_EQ(Value("v"), c.values[i]) << c.what << " frame " << i;
    }
    EXPECT_EQ(log, c.log) << c.what;
    EXPECT_FALSE(seq.IsActive()) << c.what;
  }
}

TEST_F(TweenSequence, KillWithCompleteRunsWhatIsLeftOnceAndInOrder) {
  Tween seq = Example();
  Step(2);
  ASSERT_EQ(log, (std::vector<std::string>{"B done"}));
  // At 0.5 s only B has finished. The kill plays the remaining 1.75 s at once, including c and D,
  // which had not begun.
  seq.Kill(true);
  const std::vector<std::string> expected = {"B done", "A done", "c", "D done", "sequence done"};
  EXPECT_EQ(log, expected);
  EXPECT_FLOAT_EQ(Value("A"), 1.0f);
  EXPECT_FLOAT_EQ(Value("D"), 1.0f);
  // Further frames must not replay what the kill has already run.
  Step(10);
  EXPECT_EQ(log, expected);
}

TEST_F(TweenSequence, CallbacksMayKillTheirOwnSequence) {
  // Declared first and assigned afterwards, because the callback captures the variable by
  // reference and needs the finished handle when it fires.
  Tween seq;
  seq = Example().InsertCallback(0.5f, [&] { seq.Kill(); });
  Step(8);
  // The callback shares the moment 0.5 s with the end of B but was added later, so B still reports
  // first.
  EXPECT_EQ(log, (std::vector<std::string>{"B done"}));
  EXPECT_FLOAT_EQ(Value("A"), 0.5f);
  EXPECT_EQ(Sets("D"), 0);

  log.clear();
  seq = Example().InsertCallback(0.5f, [&] { seq.Kill(true); });
  Step();
  // Completing from within playback must neither run the remaining items twice nor let the
  // interrupted frame carry on after the kill.
  Step();  // the kill comes from inside the sequence's own playback
  const std::vector<std::string> expected = {"B done", "A done", "c", "D done", "sequence done"};
  EXPECT_EQ(log, expected);
  EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenSequence, ItemWhoseTargetDiesIsSkippedAndTheRestPlaysOn) {
  GameObject& coin = rt.GetScene().CreateObject("coin");
  Tween seq = Tweens::Sequence()
                  .Append(Linear("coin", 1.0f, 1.0f).SetTarget(coin))
                  .Join(Linear("other", 1.0f, 1.0f))
                  .AppendCallback(Note("landed"))
                  .OnComplete(Note("sequence done"));
  Step();
  rt.GetScene().Destroy(coin);
  Step();
  // Sampled after the frame in which the coin was destroyed, since the object lives until the end
  // of that frame and may be set once more.
  const int coinSets = Sets("coin");
  Step(4);
  EXPECT_EQ(Sets("coin"), coinSets);
  EXPECT_FLOAT_EQ(Value("other"), 1.0f);
  // There is no "coin done": a skipped item does not complete, but the items around it keep their
  // times.
  EXPECT_EQ(log, (std::vector<std::string>{"other done", "landed", "sequence done"}));
  EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenSequence, SequenceBoundToADeadTargetStopsAsAWhole) {
  GameObject& chest = rt.GetScene().CreateObject("chest");
  Tween seq = Example().SetTarget(chest);
  Step();
  rt.GetScene().Destroy(chest);
  Step(10);
  // B ends at 0.5 s, in the same frame in which the chest goes away; after that nothing more is
  // logged, not even the sequence's completion.
  EXPECT_EQ(log, (std::vector<std::string>{"B done"}));
  EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenSequence, TweensInsideASequenceAreControlledThroughIt) {
  LogCapture capture;
  Tween a = Linear("A", 1.0f, 1.0f);
  Tween seq = Tweens::Sequence().Append(a);
  a.Kill();
  a.Pause();
  a.SetDelay(3.0f);
  a.SetLoops(2);
  // One warning for each of the four refused calls above.
  EXPECT_EQ(capture.Count(LogLevel::Warning), 4);
  EXPECT_TRUE(a.IsActive());
  EXPECT_TRUE(a.IsPlaying());
  // Still 1 s, so neither the delay nor the second loop took effect.
  EXPECT_FLOAT_EQ(seq.Duration(), 1.0f);
  seq.Pause();
  // A tween inside a sequence reports the playing state of the sequence that holds it.
  EXPECT_FALSE(a.IsPlaying());
  seq.Kill();
  EXPECT_FALSE(a.IsActive());
}

TEST_F(TweenSequence, RefusedAdditionsWarnAndLeaveTheSequenceAsItWas) {
  struct Case {
    const char* what;
    // Returns the handle that the refused call gave back, so the loop can check its duration.
    std::function<Tween(Tween seq)> change;  // gets a fresh sequence holding one 0.5 s tween
    float duration;                          // of the tween returned
  };
  const Case cases[] = {
      {"a tween already in another sequence",
       [this](Tween seq) {
         Tween a = Linear("a", 1.0f, 1.0f);
         Tweens::Sequence().Append(a);
         return seq.Append(a);
       },
       0.5f},
      {"an endless tween", [this](Tween seq) { return seq.Append(Linear("e", 1, 1).SetLoops(-1)); },
       0.5f},
      {"the sequence itself", [](Tween seq) { return seq.Append(seq); }, 0.5f},
      {"a tween that has started",
       [this](Tween seq) {
         Tween a = Linear("a", 1.0f, 1.0f);
         // Pausing keeps the sequence from starting while the step starts the loose tween. The
         // refusal is then due to the tween alone and not to a sequence that has already begun.
         seq.Pause();
         Step();
         seq.Play();
         return seq.Join(a);
       },
       0.5f},
      {"a tween that is gone",
       [this](Tween seq) {
         Tween a = Linear("a", 1.0f, 1.0f);
         a.Kill();
         return seq.Insert(0.0f, a);
       },
       0.5f},
      {"a sequence that has started",
       [this](Tween seq) {
         // The step starts the sequence, after which its contents are fixed.
         Step();
         return seq.AppendInterval(1.0f);
       },
       0.5f},
      {"a sequence inside another",
       [this](Tween seq) {
         Tweens::Sequence().Append(seq);
         return seq.AppendCallback(Note("never"));
       },
       0.5f},
      {"a value tween is no sequence",
       [this](Tween) { return Linear("v", 1.0f, 1.0f).Join(Linear("w", 1.0f, 1.0f)); }, 1.0f},
      {"sequences play linearly", [](Tween seq) { return seq.SetEase(Ease::InQuad); }, 0.5f},
  };
  for (const Case& c : cases) {
    Tween seq = Tweens::Sequence().Append(Linear("k", 1.0f, 0.5f));
    // Created after the sequence, so that only warnings from the change under test are counted.
    LogCapture capture;
    Tween result = c.change(seq);
    EXPECT_EQ(capture.Count(LogLevel::Warning), 1) << c.what;
    EXPECT_FLOAT_EQ(result.Duration(), c.duration) << c.what;
    // Also removes the helper tweens and sequences that a case leaves behind, so they cannot run
    // during the next one.
    tweens.KillAll();
  }
  Step(4);
  EXPECT_EQ(std::count(log.begin(), log.end(), "never"), 0);
}

TEST_F(TweenSequence, DelayedCallAndUnscaledSequences) {
  int called = 0;
  Tweens::DelayedCall(0.5f, [&] { ++called; });
  Tweens::DelayedCall(0.5f, [&] { ++called; }).SetUnscaled();
  rt.Clock().SetTimeScale(0.0f);
  Step(2);
  // With game time stopped, only the unscaled call has seen its half second pass; the other needs
  // the two frames that follow at normal speed.
  EXPECT_EQ(called, 1);
  rt.Clock().SetTimeScale(1.0f);
  Step(2);
  EXPECT_EQ(called, 2);
}

}  // namespace
}  // namespace engine::test
