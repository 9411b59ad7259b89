/*
 * Exercises the joystick from three sides: direct Press, Drag and Release calls, axes set by
 * script or keyboard, and touches fed through the Input service. A pointer's offset from the base
 * is divided by the handle range, limited to length 1, and read as zero inside the dead zone.
 * Pointer, script and keyboard values are kept side by side, and the first active one in that
 * order is reported. Disabling the stick clears all three. The last tests cover lookup by object
 * name and loading from JSON.
 */
#include "engine/input/Joystick.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/content/ContentLoader.h"
#include "engine/input/Input.h"
#include "engine/input/RegisterInput.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "tests/engine/math/MathExpect.h"

namespace engine {
namespace {

using test::Near;

// The "Movement" stick: 100 px of travel, a 10% dead zone, floating.
class InputJoystick : public ::testing::Test {
 protected:
  InputJoystick() {
    stick.SetHandleRange(100.0f);
    stick.SetDeadZone(0.1f);
  }
  // Feeds the whole set of fingers now down and runs a frame, so the stick has already reacted
  // when this returns.
  void Fingers(std::vector<TouchPoint> points) {
    runtime.Service<Input>().SetTouches(points);
    runtime.Frame(0.02f);
  }
  Runtime runtime;
  // Members are built in the order declared: the runtime, an object in its scene, then the stick
  // that the constructor body configures.
  GameObject& object = runtime.GetScene().CreateObject("Movement");
  Joystick& stick = object.AddComponent<Joystick>();
};

TEST_F(InputJoystick, DragGivesAxesAndDeflection) {
  struct Case {
    const char* what;
    Vector2 to;
    Vector2 axes;
    float deflection;
  };
  // About 0.707, the size of each axis of a unit vector at 45 degrees.
  const float h = std::sqrt(0.5f);
  // The press at (500, 500) puts the floating base there, so axes are the offset over 100: (470,
  // 460) gives (-0.3, -0.4) with length 0.5, and (800, 500) is 3 long and cut to 1. The offset (5,
  // 5) has length 0.07, under the dead zone of 0.1. Values past the dead zone are not rescaled, as
  // the plain 0.5 for a half drag shows.
  const Case cases[] = {
      {"half right", {550, 500}, {0.5f, 0}, 0.5f},
      {"full up", {500, 600}, {0, 1}, 1.0f},
      {"past the rim is clamped", {800, 500}, {1, 0}, 1.0f},
      {"diagonal beyond the rim", {600, 600}, {h, h}, 1.0f},
      {"down left inside", {470, 460}, {-0.3f, -0.4f}, 0.5f},
      {"inside the dead zone", {505, 505}, {0, 0}, 0.0f},
  };
  ASSERT_TRUE(stick.Press({500, 500}));
  for (const Case& c : cases) {
    stick.Drag(c.to);
    EXPECT_TRUE(Near(stick.Direction(), c.axes, 1e-4f)) << c.what;
    EXPECT_NEAR(stick.Horizontal(), c.axes.x, 1e-4f) << c.what;
    EXPECT_NEAR(stick.Vertical(), c.axes.y, 1e-4f) << c.what;
    EXPECT_NEAR(stick.Deflection(), c.deflection, 1e-4f) << c.what;
    EXPECT_TRUE(stick.IsHeld()) << c.what;
  }
  // The last case left the finger at (505, 505). The handle still follows it by 5 px while the
  // axes read zero, so the dead zone affects the values and not the handle.
  EXPECT_TRUE(Near(stick.HandlePosition(), stick.BasePosition() + Vector2{5, 5}));
  stick.Release();
  EXPECT_FALSE(stick.IsHeld());
  EXPECT_FLOAT_EQ(stick.Deflection(), 0.0f);
  // A floating base goes back to its rest position once released.
  EXPECT_TRUE(Near(stick.BasePosition(), stick.RestPosition()));
}

TEST_F(InputJoystick, FixedStickKeepsItsBaseAndItsArea) {
  stick.SetFloating(false);
  stick.SetRestPosition({200, 300});
  stick.SetArea({0, 0, 540, 960});
  EXPECT_FALSE(stick.Press({800, 300})) << "outside the area";
  EXPECT_FALSE(stick.IsHeld());
  ASSERT_TRUE(stick.Press({250, 300}));
  // The base stays at its rest position, so an off-centre press deflects at once, without a drag:
  // (250 - 200) / 100 = 0.5.
  EXPECT_TRUE(Near(stick.BasePosition(), {200, 300}));
  EXPECT_NEAR(stick.Horizontal(), 0.5f, 1e-4f);
  // The point lies inside the area, so being held is the only reason to refuse it.
  EXPECT_FALSE(stick.Press({100, 100})) << "already held";
}

TEST_F(InputJoystick, DisablingDropsTheTouchAndZeroesTheAxes) {
  struct Case {
    const char* what;
    void (*off)(Joystick&);
    void (*on)(Joystick&);
  };
  // Disabling the component and deactivating its object must act alike, so both go through the
  // same steps. The lambdas capture nothing, which lets them convert to plain function pointers.
  const Case cases[] = {
      {"component", [](Joystick& j) { j.SetEnabled(false); },
       [](Joystick& j) { j.SetEnabled(true); }},
      {"object", [](Joystick& j) { j.gameObject().SetActive(false); },
       [](Joystick& j) { j.gameObject().SetActive(true); }},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(stick.Press({500, 500})) << c.what;
    // All three sources are filled before switching off, so a zero deflection shows that none of
    // them was left behind.
    stick.Drag({600, 500});
    stick.SetAxes(0.0f, 1.0f);
    stick.SetKeyboardAxes(-1.0f, 0.0f);
    c.off(stick);
    EXPECT_FALSE(stick.IsHeld()) << c.what;
    EXPECT_FLOAT_EQ(stick.Deflection(), 0.0f) << c.what;
    EXPECT_FALSE(stick.Press({500, 500})) << c.what << ": disabled refuses presses";
    c.on(stick);
    EXPECT_FALSE(stick.IsHeld()) << c.what << ": nothing comes back on enable";
    // A drag without a new press has no effect, because the earlier press was forgotten.
    stick.Drag({600, 500});
    EXPECT_FLOAT_EQ(stick.Horizontal(), 0.0f) << c.what;
  }
}

TEST_F(InputJoystick, SourcesTakeTurnsPointerThenScriptThenKeyboard) {
  stick.SetKeyboardAxes(-1.0f, 0.0f);
  EXPECT_TRUE(stick.IsHeld());
  EXPECT_FLOAT_EQ(stick.Horizontal(), -1.0f);
  stick.SetAxes(0.0f, 0.6f);
  EXPECT_FLOAT_EQ(stick.Horizontal(), 0.0f);
  EXPECT_FLOAT_EQ(stick.Vertical(), 0.6f);
  stick.Press({500, 500});
  // Lower sources stay stored beneath the pointer. Dragging 50 px down gives -0.5, Release brings
  // back the script's 0.6 without setting it again, and zero script axes then uncover the
  // keyboard's -1.
  stick.Drag({500, 450});
  EXPECT_FLOAT_EQ(stick.Vertical(), -0.5f);
  stick.Release();
  EXPECT_FLOAT_EQ(stick.Vertical(), 0.6f);
  stick.SetAxes(0.0f, 0.0f);
  EXPECT_FLOAT_EQ(stick.Horizontal(), -1.0f);
  stick.SetKeyboardAxes(0.0f, 0.0f);
  EXPECT_FALSE(stick.IsHeld());

  stick.SetAxes(3.0f, 4.0f);  // scripts are clamped like drags
  // (3, 4) has length 5 and is scaled down to length 1.
  EXPECT_NEAR(stick.Deflection(), 1.0f, 1e-5f);
  // One NaN component discards the whole vector, including the valid 1.0 beside it.
  stick.SetAxes(std::nanf(""), 1.0f);
  EXPECT_FLOAT_EQ(stick.Deflection(), 0.0f) << "broken input reads as centred";
}

TEST_F(InputJoystick, TouchesAreRoutedThroughInput) {
  Fingers({{3, {400, 400}}});
  EXPECT_TRUE(stick.IsPointerHeld());
  EXPECT_EQ(stick.TouchFingerId(), 3);
  Fingers({{3, {400, 480}}, {4, {100, 100}}});  // a second finger does not steal it
  EXPECT_NEAR(stick.Vertical(), 0.8f, 1e-4f);
  EXPECT_EQ(stick.TouchFingerId(), 3);
  // Finger 3 is gone, so the stick lets go. Finger 4 has been down since an earlier frame and
  // cannot take over; only a touch that has just begun can, as finger 5 does below.
  Fingers({{4, {100, 100}}});
  EXPECT_FALSE(stick.IsHeld());
  Fingers({{4, {100, 150}}});
  EXPECT_FALSE(stick.IsHeld()) << "a finger already down does not grab it";
  Fingers({{4, {100, 150}}, {5, {700, 700}}});
  EXPECT_EQ(stick.TouchFingerId(), 5);
}

TEST_F(InputJoystick, PressesOverTheInterfaceAreIgnored) {
  runtime.Service<Input>().SetPointerBlocker([](Vector2 p) { return p.y > 1800; });
  Fingers({{1, {500, 1850}}});
  EXPECT_FALSE(stick.IsHeld());
  // Finger 1 is still down over the blocked strip, but it was never accepted and so does not keep
  // finger 2 from taking the stick.
  Fingers({{1, {500, 1850}}, {2, {500, 500}}});
  EXPECT_EQ(stick.TouchFingerId(), 2);
}

TEST_F(InputJoystick, AppPauseReleasesAHeldTouch) {
  Fingers({{1, {500, 500}}});
  Fingers({{1, {560, 500}}});
  EXPECT_NEAR(stick.Horizontal(), 0.6f, 1e-4f);
  // Pause and resume happen with no frame between them, so the release must not depend on a frame
  // being run while paused.
  runtime.SetApplicationPaused(true);
  runtime.SetApplicationPaused(false);
  runtime.Frame(0.02f);
  EXPECT_FALSE(stick.IsHeld());
  EXPECT_FLOAT_EQ(stick.Deflection(), 0.0f);
}

TEST_F(InputJoystick, FindByObjectName) {
  EXPECT_EQ(Joystick::Find("Movement"), &stick);
  EXPECT_EQ(Joystick::Find("Aim"), nullptr);
  object.SetActive(false);
  EXPECT_EQ(Joystick::Find("Movement"), &stick) << "found while hidden";
  Joystick& other = runtime.GetScene().CreateObject("Movement").AddComponent<Joystick>();
  EXPECT_EQ(Joystick::Find("Movement"), &other) << "an active one comes first";
}

TEST(InputContent, JoystickReadsItsFields) {
  RegisterInputComponents();
  Runtime runtime;
  runtime.Content().BuildFromText(R"({"objects": [{"id": 1, "name": "Movement", "components": [
      {"type": "Joystick", "handleRange": 80, "deadZone": 2, "floating": false,
       "restPosition": [150, 250], "areaMin": [0, 0], "areaSize": [540, 900]}]}]})",
                                  "test.json", runtime.GetScene());
  EXPECT_TRUE(runtime.Content().Reports().empty());
  Joystick* stick = Joystick::Find("Movement");
  ASSERT_NE(stick, nullptr);
  EXPECT_FLOAT_EQ(stick->HandleRange(), 80.0f);
  EXPECT_FLOAT_EQ(stick->DeadZone(), 1.0f) << "clamped";
  EXPECT_FALSE(stick->IsFloating());
  EXPECT_TRUE(Near(stick->BasePosition(), {150, 250}));
  // The area starts at (0, 0) and is 540 wide, so x = 600 falls outside.
  EXPECT_FALSE(stick->AreaContains({600, 100}));
  EXPECT_TRUE(stick->AreaContains({100, 100}));
}

}  // namespace
}  // namespace engine
