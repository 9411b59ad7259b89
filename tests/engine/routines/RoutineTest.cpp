/*
 * Drives coroutines through a Runtime frame by frame and compares the lines they append to the
 * host's log. StartRoutine runs a routine up to its first real suspension; later frames resume it
 * once its time, condition or child is done. Stopping a routine, or disabling or destroying its
 * owner, ends it, and a stopped routine's frame goes to a pool from which the next one can draw.
 * Pool and scheduler counts are read beside the log to see this.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/routines/RoutineFramePool.h"
#include "engine/routines/RoutineScheduler.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

using namespace engine;

namespace {

class Host : public Component {
 public:
  std::vector<std::string> log;
  bool flag = false;

  Routine Seconds(float s) {
    co_await WaitForSeconds(s);
    log.push_back("game");
  }
  Routine Realtime(float s) {
    co_await WaitForSecondsRealtime(s);
    log.push_back("real");
  }
  Routine Until() {
    co_await WaitUntil{[this] { return flag; }};
    log.push_back("until");
  }
  Routine Child() {
    log.push_back("child start");
    co_await WaitForNextFrame{};
    log.push_back("child end");
  }
  Routine Parent() {
    log.push_back("parent start");
    co_await Child();
    log.push_back("parent end");
  }
  Routine Instant() {
    log.push_back("instant");
    // Makes the function a coroutine although it never waits.
    co_return;
  }
  Routine ParentOfInstant() {
    co_await Instant();
    log.push_back("after instant");
  }
  Routine EndOfFrame() {
    co_await WaitForEndOfFrame{};
    log.push_back("end of frame");
  }
  struct Guard {
    // Refers to the host's log instead of a copy, so the line written on destruction outlives the
    // routine's frame.
    std::vector<std::string>& log;
    ~Guard() { log.push_back("guard gone"); }
  };
  // The loop never ends, so "guard gone" can appear just when the frame is destroyed from outside.
  Routine Guarded(int n) {
    Guard guard{log};
    log.push_back("start " + std::to_string(n));
    for (;;) {
      co_await WaitForNextFrame{};
      log.push_back("tick " + std::to_string(n));
    }
  }
  Routine While() {
    // Negated, so setting flag to true releases this routine just as it releases Until.
    co_await WaitWhile{[this] { return !flag; }};
    log.push_back("while");
  }
  Routine Forever() {
    for (;;) {
      co_await WaitForNextFrame{};
      log.push_back("tick");
    }
  }
};

class Routines : public ::testing::Test {
 protected:
  // Has to stay declared before host, whose initializer uses it; members are built in this order.
  Runtime runtime;
  Host& host = runtime.GetScene().CreateObject("host").AddComponent<Host>();
};

TEST_F(Routines, GameSecondsStandStillAtTimeScaleZeroRealSecondsDoNot) {
  // Binary fractions keep the sums exact.
  host.StartRoutine(host.Seconds(0.125f));
  host.StartRoutine(host.Realtime(0.125f));
  runtime.Clock().SetTimeScale(0.0f);
  // Ten frames of 0.03125 s make 0.3125 s of real time, well past the 0.125 s wait, while game
  // time stands at 0.
  runtime.RunFrames(10, 0.03125f);
  EXPECT_EQ(host.log, (std::vector<std::string>{"real"}));
  runtime.Clock().SetTimeScale(1.0f);
  runtime.RunFrames(3, 0.03125f);
  EXPECT_EQ(host.log.size(), 1u) << "0.09375 s of game time is not enough";
  // The fourth frame brings game time to 4 * 0.03125 = 0.125 s, exactly the wait.
  runtime.RunFrames(1, 0.03125f);
  EXPECT_EQ(host.log, (std::vector<std::string>{"real", "game"}));
}

TEST_F(Routines, WaitUntilIsTestedOnceAFrame) {
  host.StartRoutine(host.Until());
  runtime.RunFrames(3, 0.02f);
  EXPECT_TRUE(host.log.empty());
  host.flag = true;
  runtime.Frame(0.02f);
  EXPECT_EQ(host.log, (std::vector<std::string>{"until"}));
}

TEST_F(Routines, ARoutineWaitsForTheRoutineItStarts) {
  host.StartRoutine(host.Parent());
  // No frame has run yet: parent and child both start inside StartRoutine and stop at the child's
  // wait.
  EXPECT_EQ(host.log, (std::vector<std::string>{"parent start", "child start"}));
  runtime.Frame(0.02f);
  EXPECT_EQ(host.log,
            (std::vector<std::string>{"parent start", "child start", "child end", "parent end"}))
      << "the parent goes on in the same pass its child finished";
  host.StartRoutine(host.ParentOfInstant());
  EXPECT_EQ(host.log.back(), "after instant") << "a child that never waits does not suspend";
}

TEST_F(Routines, WaitWhileResumesOnceTheConditionNoLongerHolds) {
  host.StartRoutine(host.While());
  runtime.RunFrames(3, 0.02f);
  EXPECT_TRUE(host.log.empty());
  host.flag = true;
  runtime.Frame(0.02f);
  EXPECT_EQ(host.log, (std::vector<std::string>{"while"}));
}

TEST_F(Routines, ARoutineStoppedMidwayGivesItsFrameAndSlotToTheNextWithoutMixingThem) {
  RoutineHandle first = host.StartRoutine(host.Guarded(1));
  runtime.Frame(0.02f);
  // The pool may already hold blocks from earlier tests, so the checks compare with this count
  // instead of a fixed number.
  const size_t keptBefore = RoutineFramePool::KeptBlocks();
  host.StopRoutine(first);
  runtime.Frame(0.02f);
  EXPECT_EQ(host.log, (std::vector<std::string>{"start 1", "tick 1", "guard gone"}))
      << "stopping destroys the frame's locals at once";
  EXPECT_EQ(RoutineFramePool::KeptBlocks(), keptBefore + 1) << "the frame is kept for reuse";

  host.log.clear();
  RoutineHandle second = host.StartRoutine(host.Guarded(2));
  EXPECT_EQ(RoutineFramePool::KeptBlocks(), keptBefore) << "the next routine takes it";
  EXPECT_NE(first, second);
  EXPECT_FALSE(runtime.Routines().IsRunning(first));
  host.StopRoutine(first);  // a stale handle must not reach the routine now in its slot
  runtime.RunFrames(2, 0.02f);
  EXPECT_TRUE(runtime.Routines().IsRunning(second));
  EXPECT_EQ(host.log, (std::vector<std::string>{"start 2", "tick 2", "tick 2"}))
      << "the reused frame starts from the beginning with its own locals";
}

TEST_F(Routines, EndOfFrameWaitsResumeAfterTheFramesRoutinePass) {
  host.StartRoutine(host.EndOfFrame());
  EXPECT_TRUE(host.log.empty());
  runtime.Frame(0.02f);
  EXPECT_EQ(host.log, (std::vector<std::string>{"end of frame"}));
}

TEST_F(Routines, DisablingOrDestroyingTheOwnerStopsItsRoutines) {
  host.StartRoutine(host.Forever());
  runtime.RunFrames(2, 0.02f);
  EXPECT_EQ(host.log.size(), 2u);
  // Switched off and on again with no frame in between, so the stop has to happen on disabling
  // itself and not in the next pass.
  host.SetEnabled(false);
  host.SetEnabled(true);
  runtime.RunFrames(2, 0.02f);
  EXPECT_EQ(host.log.size(), 2u) << "re-enabling does not restart a stopped routine";

  host.StartRoutine(host.Forever());
  runtime.GetScene().Destroy(host.gameObject());
  runtime.RunFrames(2, 0.02f);
  EXPECT_EQ(runtime.Routines().Count(), 0u);
}

TEST_F(Routines, StoppingOneRoutineLeavesOthers) {
  RoutineHandle forever = host.StartRoutine(host.Forever());
  host.StartRoutine(host.Seconds(0.05f));
  host.StopRoutine(forever);
  // The 0.05 s wait is over by the third 0.02 s frame. The other routine was stopped before a
  // frame ran, so it leaves no "tick".
  runtime.RunFrames(5, 0.02f);
  EXPECT_EQ(host.log, (std::vector<std::string>{"game"}));
}

TEST_F(Routines, RefusedOnAnInactiveOwner) {
  host.gameObject().SetActive(false);
  // A refused start gives a handle that tests false, and nothing stays registered with the
  // scheduler.
  EXPECT_FALSE(host.StartRoutine(host.Forever()));
  EXPECT_EQ(runtime.Routines().Count(), 0u);
}

}  // namespace
