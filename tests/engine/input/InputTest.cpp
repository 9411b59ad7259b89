/*
 * Feeds fingers, mouse and key events into the Input service and checks what game code reads
 * afterwards. Fed changes become visible when runtime.Frame runs, which turns them into touch
 * phases and one-frame button edges, so the tests feed, run a frame and then read. A mouse press
 * also appears as a touch until that is switched off. The later tests cover an app pause, which
 * cancels whatever is held, and the callback that tells whether a point is covered by the
 * interface.
 */
#include "engine/input/Input.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/Runtime.h"
#include "tests/engine/math/MathExpect.h"

namespace engine {
namespace {

using test::Near;

class InputTest : public ::testing::Test {
 protected:
  // The list is the whole set of fingers now down: an id missing from it has been lifted, and an
  // empty list lifts them all. Running the frame is left to the caller.
  void Fingers(std::vector<TouchPoint> points) { input.SetTouches(points); }
  Runtime runtime;
  // Refers to the service inside runtime, so runtime has to be declared first.
  Input& input = runtime.Service<Input>();
};

TEST_F(InputTest, TouchPhasesFollowAFingerAcrossFrames) {
  struct Step {
    std::vector<TouchPoint> fed;
    int count;
    TouchPhase phase;
    Vector2 position;
    Vector2 delta;
  };
  // Finger 7 goes down, rests, moves and lifts. Moving from (100, 200) to (130, 160) gives the
  // delta (30, -40); the lift keeps the last position and has no delta.
  const Step steps[] = {
      {{{7, {100, 200}}}, 1, TouchPhase::Began, {100, 200}, {0, 0}},
      {{{7, {100, 200}}}, 1, TouchPhase::Stationary, {100, 200}, {0, 0}},
      {{{7, {130, 160}}}, 1, TouchPhase::Moved, {130, 160}, {30, -40}},
      {{}, 1, TouchPhase::Ended, {130, 160}, {0, 0}},
  };
  for (size_t i = 0; i < std::size(steps); ++i) {
    const Step& s = steps[i];
    Fingers(s.fed);
    runtime.Frame(0.02f);
    // A lifted finger stays listed for the one frame in which it reads as Ended, so the count is 1
    // even in the last step. The frame after the loop drops it.
    ASSERT_EQ(input.TouchCount(), s.count) << "step " << i;
    const Touch& t = input.GetTouch(0);
    EXPECT_EQ(t.fingerId, 7) << "step " << i;
    EXPECT_EQ(t.phase, s.phase) << "step " << i;
    EXPECT_TRUE(Near(t.position, s.position)) << "step " << i;
    EXPECT_TRUE(Near(t.deltaPosition, s.delta)) << "step " << i;
  }
  runtime.Frame(0.02f);
  EXPECT_EQ(input.TouchCount(), 0);
  EXPECT_EQ(input.GetTouch(3).phase, TouchPhase::Began) << "out of range gives a default touch";
}

TEST_F(InputTest, FeedingShowsAtTheNextFrameOnly) {
  Fingers({{1, {5, 5}}, {2, {9, 9}}});
  EXPECT_EQ(input.TouchCount(), 0);
  runtime.Frame(0.02f);
  EXPECT_EQ(input.TouchCount(), 2);
  ASSERT_NE(input.FindTouch(2), nullptr);
  EXPECT_EQ(input.FindTouch(3), nullptr);
}

TEST_F(InputTest, ATapBetweenFramesIsStillSeen) {
  Fingers({{4, {50, 60}}});
  // The finger is down and up again before a frame runs, so comparing only the latest set with the
  // previous frame would miss it. The press shows as Began first and the lift is held back to the
  // following frame.
  Fingers({});
  runtime.Frame(0.02f);
  ASSERT_EQ(input.TouchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
  runtime.Frame(0.02f);
  ASSERT_EQ(input.TouchCount(), 1);
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);

  input.PressMouse({10, 20});
  input.ReleaseMouse();
  runtime.Frame(0.02f);
  // A click within one frame raises both edges at once while the button already reads as up. Its
  // touch has only one phase per frame, so it shows Began here.
  EXPECT_TRUE(input.GetMouseButtonDown(0));
  EXPECT_TRUE(input.GetMouseButtonUp(0));
  EXPECT_FALSE(input.GetMouseButton(0));
  ASSERT_NE(input.FindTouch(Input::kMouseFingerId), nullptr);
  EXPECT_EQ(input.FindTouch(Input::kMouseFingerId)->phase, TouchPhase::Began);
}

TEST_F(InputTest, MouseButtonIsAFingerUnlessSwitchedOff) {
  input.PressMouse({300, 400});
  runtime.Frame(0.02f);
  EXPECT_TRUE(input.GetMouseButton(0));
  EXPECT_TRUE(input.GetMouseButtonDown(0));
  EXPECT_EQ(input.TouchCount(), 1);
  input.MoveMouse({310, 400});
  runtime.Frame(0.02f);
  EXPECT_FALSE(input.GetMouseButtonDown(0));
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_TRUE(Near(input.MousePosition(), {310, 400}));
  input.ReleaseMouse();
  runtime.Frame(0.02f);
  EXPECT_TRUE(input.GetMouseButtonUp(0));
  EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);

  // With this off the button state still follows the mouse, but no touch is made from it.
  input.SetMouseTouches(false);
  input.PressMouse({1, 1}, 1);  // right button never counts as a finger anyway
  input.PressMouse({1, 1}, 0);
  // The touch that ended in the previous frame has to drop out before the count can read 0.
  runtime.RunFrames(2, 0.02f);
  EXPECT_TRUE(input.GetMouseButton(0));
  EXPECT_TRUE(input.GetMouseButton(1));
  EXPECT_EQ(input.TouchCount(), 0);
  EXPECT_FALSE(input.GetMouseButton(7)) << "unknown buttons read as up";
}

TEST_F(InputTest, KeysHaveEdgesForOneFrame) {
  input.SetKey(KeyCode::Space, true);
  runtime.Frame(0.02f);
  EXPECT_TRUE(input.GetKey(KeyCode::Space));
  EXPECT_TRUE(input.GetKeyDown(KeyCode::Space));
  input.SetKey(KeyCode::Space, true);  // repeats are not new presses
  runtime.Frame(0.02f);
  EXPECT_TRUE(input.GetKey(KeyCode::Space));
  EXPECT_FALSE(input.GetKeyDown(KeyCode::Space));
  input.SetKey(KeyCode::Space, false);
  runtime.Frame(0.02f);
  EXPECT_FALSE(input.GetKey(KeyCode::Space));
  EXPECT_TRUE(input.GetKeyUp(KeyCode::Space));
  input.SetKey(KeyCode::Count, true);  // not a key: ignored
  EXPECT_FALSE(input.GetKey(KeyCode::Count));
}

TEST_F(InputTest, KeyboardAxesFromWasdAndArrows) {
  struct Case {
    std::vector<KeyCode> keys;
    Vector2 axes;
  };
  // Opposite keys cancel, and two keys for the same direction count once: D with RightArrow gives
  // 1, not 2. Diagonals are not normalised, so A with UpArrow gives (-1, 1).
  const Case cases[] = {
      {{}, {0, 0}},
      {{KeyCode::W}, {0, 1}},
      {{KeyCode::DownArrow}, {0, -1}},
      {{KeyCode::A, KeyCode::UpArrow}, {-1, 1}},
      {{KeyCode::D, KeyCode::RightArrow}, {1, 0}},
      {{KeyCode::A, KeyCode::D}, {0, 0}},
  };
  for (const Case& c : cases) {
    // Releases what the previous case held, since keys stay down across frames. The loop stops
    // before Count, which is not a key.
    for (int k = 1; k < static_cast<int>(KeyCode::Count); ++k)
      input.SetKey(static_cast<KeyCode>(k), false);
    for (KeyCode key : c.keys) input.SetKey(key, true);
    runtime.Frame(0.02f);
    EXPECT_TRUE(Near(input.KeyboardAxes(), c.axes)) << c.keys.size() << " keys";
  }
}

TEST_F(InputTest, PausingTheAppCancelsFingersAndReleasesKeys) {
  Fingers({{1, {5, 5}}});
  input.SetKey(KeyCode::W, true);
  input.PressMouse({2, 2});
  runtime.Frame(0.02f);
  runtime.SetApplicationPaused(true);
  runtime.Frame(0.02f);
  // The two touches are finger 1 and the one made from the mouse button. Both read Canceled and
  // not Ended, so a reader can tell an interruption from a lift.
  ASSERT_EQ(input.TouchCount(), 2);
  for (const Touch& t : input.Touches()) EXPECT_EQ(t.phase, TouchPhase::Canceled);
  EXPECT_FALSE(input.GetKey(KeyCode::W));
  // The pause produces an ordinary key-up edge although SetKey was never called with false.
  EXPECT_TRUE(input.GetKeyUp(KeyCode::W));
  EXPECT_FALSE(input.GetMouseButton(0));
  runtime.SetApplicationPaused(false);
  runtime.Frame(0.02f);
  // Finger 1 was never fed as lifted, yet it does not come back on resume.
  EXPECT_EQ(input.TouchCount(), 0);
}

TEST_F(InputTest, PointerBlockerAnswersForTheInterface) {
  EXPECT_FALSE(input.IsPointerBlocked({10, 10}));
  input.SetPointerBlocker([](Vector2 p) { return p.y > 1800; });
  EXPECT_TRUE(input.IsPointerBlocked({10, 1900}));
  EXPECT_FALSE(input.IsPointerBlocked({10, 10}));
  // An empty function removes the blocker, after which the point blocked above is free again.
  input.SetPointerBlocker({});
  EXPECT_FALSE(input.IsPointerBlocked({10, 1900}));
}

}  // namespace
}  // namespace engine
