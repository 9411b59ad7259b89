/*
 * Feeds mouse, touch and key events to the pointer router and checks what they do to engine
 * widgets: button clicks, the slider's value and the on-screen stick. The fixture builds a small
 * scene in a real runtime; tests send events, run frames where the engine has to catch up, then
 * read the widgets or the input service. A press on an interface element belongs to that element,
 * while a press anywhere else steers the stick.
 */
#include "app/desktop/PointerRouter.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/input/Joystick.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiSystem.h"

namespace desktop {
namespace {

using engine::KeyCode;
using engine::Vector2;

// A portrait screen at one pixel per unit: a button at (100, 100) 200 x 100, a slider across
// (100, 400) 400 x 50, and the floating "Movement" stick with 100 px of travel.
class DesktopPointer : public ::testing::Test {
 protected:
  DesktopPointer() {
    canvas.AddComponent<engine::Canvas>();
    engine::GameObject& b = Widget("Button", {100, 100}, {200, 100});
    // The count lives in the fixture and adds up over a test, so a test that loops over cases has
    // to reset it.
    b.AddComponent<engine::Button>().AddListener([this] { ++clicks; });
    engine::GameObject& s = Widget("Slider", {100, 400}, {400, 50});
    slider = &s.AddComponent<engine::Slider>();
    stick.SetHandleRange(100.0f);
  }
  // Anchored at (0, 0), so `at` and `size` read directly as screen units: the slider spans x from
  // 100 to 500.
  engine::GameObject& Widget(const char* name, Vector2 at, Vector2 size) {
    engine::GameObject& object = runtime.GetScene().CreateObject(name, &canvas.transform());
    object.AddComponent<engine::RectTransform>().SetAnchoredRect({0, 0}, size, at);
    object.AddComponent<engine::Image>();
    return object;
  }
  void Frame() { runtime.Frame(0.02f); }

  // Has to stay the first member: the initialisers below create objects in its scene, and members
  // are built in the order they are declared.
  engine::Runtime runtime;
  engine::GameObject& canvas = runtime.GetScene().CreateObject("Canvas");
  engine::Joystick& stick =
      runtime.GetScene().CreateObject("Movement").AddComponent<engine::Joystick>();
  engine::Slider* slider = nullptr;
  PointerRouter router{runtime};
  int clicks = 0;
};

TEST_F(DesktopPointer, ButtonsClickWhenReleasedOnThem) {
  struct Case {
    const char* what;
    Vector2 down, up;
    int clicks;
  };
  // Both ends of a click must be on the button. The first case also moves 5 px on each axis, which
  // must not spoil it.
  const Case cases[] = {
      {"press and release on the button", {150, 150}, {155, 145}, 1},
      {"released elsewhere", {150, 150}, {700, 900}, 0},
      {"pressed elsewhere", {700, 900}, {150, 150}, 0},
  };
  for (const Case& c : cases) {
    clicks = 0;
    router.MouseDown(c.down);
    Frame();
    router.MouseMove(c.up);
    router.MouseUp(c.up);
    Frame();
    EXPECT_EQ(clicks, c.clicks) << c.what;
  }
  // A touch presses the same way.
  clicks = 0;
  // No frame runs between these events and the check, so the click has to be delivered by the
  // release itself.
  router.TouchDown(3, {150, 150});
  router.TouchUp(3, {150, 150});
  EXPECT_EQ(clicks, 1);
}

TEST_F(DesktopPointer, PressOutsideTheInterfaceSteers) {
  // The mouse round comes first, so the touch round also shows that the stick was let go properly
  // and can float to a new press.
  for (bool touch : {false, true}) {
    const char* how = touch ? "touch" : "mouse";
    if (touch)
      router.TouchDown(1, {600, 1000});
    else
      router.MouseDown({600, 1000});
    Frame();
    ASSERT_TRUE(stick.IsPointerHeld()) << how;
    EXPECT_EQ(stick.BasePosition(), Vector2(600, 1000)) << "the stick floats to the press, " << how;
    if (touch)
      router.TouchMove(1, {650, 1000});
    else
      router.MouseMove({650, 1000});
    Frame();
    // 50 px of the 100 px travel gives 0.5.
    EXPECT_NEAR(stick.Horizontal(), 0.5f, 1e-4f) << how;
    EXPECT_NEAR(stick.Vertical(), 0.0f, 1e-4f) << how;
    if (touch)
      router.TouchUp(1, {650, 1000});
    else
      router.MouseUp({650, 1000});
    Frame();
    EXPECT_FALSE(stick.IsHeld()) << how;
    EXPECT_EQ(stick.Deflection(), 0.0f) << how;
  }
  EXPECT_EQ(clicks, 0);
}

TEST_F(DesktopPointer, PressOnTheInterfaceLeavesTheStickAlone) {
  router.MouseDown({150, 150});
  Frame();
  router.MouseMove({180, 150});
  Frame();
  EXPECT_FALSE(stick.IsPointerHeld());
  // (180, 150) is still on the button, which spans x from 100 to 300, so only the 30 px travelled
  // can rule out the click.
  router.MouseUp({180, 150});
  EXPECT_EQ(clicks, 0) << "moved too far for a click";
}

TEST_F(DesktopPointer, DraggingMovesSlidersAndCancelsThePress) {
  router.MouseDown({150, 425});
  router.MouseMove({400, 425});
  router.MouseUp({400, 425});
  // The value follows the pointer's place on the slider, not the 250 px it moved: (400 - 100) /
  // 400 = 0.75.
  EXPECT_NEAR(slider->Value(), 0.75f, 0.01f);

  // A press that wandered off and came back is a drag, not a click.
  router.MouseDown({150, 150});
  router.MouseMove({150, 250});
  router.MouseMove({150, 150});
  router.MouseUp({150, 150});
  // Small jitter stays a click.
  router.MouseDown({150, 150});
  router.MouseMove({155, 152});
  router.MouseUp({155, 152});
  // One count covers both presses above: the detour to y = 250, outside the button, adds nothing
  // and the jitter adds one.
  EXPECT_EQ(clicks, 1);
}

TEST_F(DesktopPointer, KeysSteerThroughTheStick) {
  struct Case {
    const char* what;
    std::vector<KeyCode> held;
    Vector2 axes;
  };
  // Each axis of a diagonal of length 1, about 0.707.
  const float d = std::sqrt(0.5f);
  const Case cases[] = {
      {"nothing", {}, {0, 0}},
      {"W", {KeyCode::W}, {0, 1}},
      {"down arrow", {KeyCode::DownArrow}, {0, -1}},
      {"A and left arrow count once", {KeyCode::A, KeyCode::LeftArrow}, {-1, 0}},
      {"W and D: a diagonal of full length", {KeyCode::W, KeyCode::D}, {d, d}},
      {"opposites cancel", {KeyCode::A, KeyCode::D}, {0, 0}},
  };
  for (const Case& c : cases) {
    for (KeyCode k : c.held) router.Key(k, true);
    // Comes after the key events and before the frame. The last case follows the diagonal, so the
    // old axes must also be replaced by zero.
    router.ApplyKeyboardAxes();
    Frame();
    EXPECT_NEAR(stick.Horizontal(), c.axes.x, 1e-4f) << c.what;
    EXPECT_NEAR(stick.Vertical(), c.axes.y, 1e-4f) << c.what;
    // Released again before the next case, or held keys would pile up from one case to the next.
    for (KeyCode k : c.held) {
      EXPECT_TRUE(runtime.Service<engine::Input>().GetKey(k)) << c.what;
      router.Key(k, false);
    }
  }
}

TEST_F(DesktopPointer, CancelDropsEverythingHeld) {
  router.Key(KeyCode::W, true);
  router.MouseDown({600, 1000});
  router.TouchDown(2, {800, 800});
  Frame();
  // Makes sure something really is held; otherwise the checks after the cancel would prove
  // nothing.
  ASSERT_TRUE(stick.IsPointerHeld());
  router.CancelAll();
  // Applied again to show that the W key is forgotten and does not push the stick once more.
  router.ApplyKeyboardAxes();
  Frame();
  Frame();  // lifted fingers show as ended for one frame
  EXPECT_EQ(router.PointerCount(), 0);
  EXPECT_FALSE(stick.IsHeld());
  EXPECT_EQ(router.KeyboardAxes(), Vector2(0, 0));
  EXPECT_FALSE(runtime.Service<engine::Input>().GetKey(KeyCode::W));
  EXPECT_EQ(runtime.Service<engine::Input>().TouchCount(), 0);
  // A release that arrives after the cancel clicks nothing.
  router.MouseUp({150, 150});
  EXPECT_EQ(clicks, 0);
}

TEST_F(DesktopPointer, DeveloperMenuAsksOnF1OrAThirdFinger) {
  EXPECT_FALSE(router.TakeDevMenuRequest());
  router.Key(KeyCode::F1, true);
  router.Key(KeyCode::F1, true);  // held, not pressed again
  EXPECT_TRUE(router.TakeDevMenuRequest());
  EXPECT_FALSE(router.TakeDevMenuRequest()) << "taken once";
  router.Key(KeyCode::F1, false);

  router.MouseDown({700, 700});  // the mouse is no finger
  router.TouchDown(1, {600, 600});
  router.TouchDown(2, {650, 600});
  // Two fingers and the mouse are down. If the mouse counted as a finger, the second touch would
  // already have asked for the menu.
  EXPECT_FALSE(router.TakeDevMenuRequest());
  router.TouchDown(3, {700, 600});
  router.TouchDown(4, {750, 600});
  EXPECT_TRUE(router.TakeDevMenuRequest());
  EXPECT_FALSE(router.TakeDevMenuRequest()) << "a fourth finger asks nothing more";
}

}  // namespace
}  // namespace desktop
