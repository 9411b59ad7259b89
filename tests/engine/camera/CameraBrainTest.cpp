/*
 * Drives the choice among virtual cameras and the blend that carries the main camera from one view
 * to the next. The tests change priorities or enabled states, run frames of fixed length, then
 * read the main camera's transform and the brain's state. A change takes effect in the next frame,
 * and that frame still shows the old view when a blend begins. Blend progress is therefore counted
 * from the frame after the switch, which is why many tests run one frame before the counted ones.
 */
#include "engine/camera/CameraBrain.h"

#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "tests/engine/math/MathExpect.h"

namespace engine {
namespace {

using test::Near;
using test::SameRotation;

// At 0.05 s a frame, a 0.5 s blend takes 10 frames and a 1 s blend 20; the frame counts below
// depend on this value.
constexpr float kDt = 0.05f;

// A main camera and helpers to place fixed virtual cameras.
class CameraBrainTest : public ::testing::Test {
 protected:
  CameraBrainTest() { cameraObject.SetTag(Camera::kMainCameraTag); }

  // Places a virtual camera that neither follows nor looks at anything, so its view stays at the
  // given position. The name matters, because blends are looked up by the names of the two
  // cameras. With active false the object is created switched off and its camera stays out of the
  // running until SetActive(true).
  VirtualCamera& Fixed(const char* name, Vector3 position, int priority, bool active = true) {
    GameObject& object = runtime.GetScene().CreateObject(name, nullptr, active);
    object.transform().SetPosition(position);
    VirtualCamera& cam = object.AddComponent<VirtualCamera>();
    cam.SetPriority(priority);
    return cam;
  }
  Vector3 CameraPosition() const { return cameraObject.transform().Position(); }
  CameraBrain& brain() { return runtime.Service<CameraBrain>(); }

  // The runtime must stay declared first: the two references below are initialised from its scene,
  // in declaration order. The constructor body, which sets the tag, runs after all three.
  Runtime runtime;
  GameObject& cameraObject = runtime.GetScene().CreateObject("Main Camera");
  Camera& camera = cameraObject.AddComponent<Camera>();
};

TEST_F(CameraBrainTest, FirstLiveCameraIsCutTo) {
  VirtualCamera& a = Fixed("A", {1, 2, 3}, 10);
  runtime.Frame(kDt);
  EXPECT_EQ(brain().ActiveVirtualCamera(), &a);
  EXPECT_FALSE(brain().IsBlending());
  EXPECT_TRUE(Near(CameraPosition(), {1, 2, 3}));
}

TEST_F(CameraBrainTest, HigherPriorityWinsAndTiesGoToTheLatestEnabled) {
  VirtualCamera& high = Fixed("High", {0, 0, 0}, 20);
  VirtualCamera& low = Fixed("Low", {5, 0, 0}, 10);
  runtime.Frame(kDt);
  EXPECT_EQ(brain().ActiveVirtualCamera(), &high);

  VirtualCamera& tie = Fixed("Tie", {9, 0, 0}, 20);
  runtime.Frame(kDt);
  EXPECT_EQ(brain().ActiveVirtualCamera(), &tie);

  // Re-enabling makes a camera the latest again.
  high.SetEnabled(false);
  high.SetEnabled(true);
  runtime.Frame(kDt);
  EXPECT_EQ(brain().ActiveVirtualCamera(), &high);

  // A priority raised at run time switches at once.
  low.SetPriority(30);
  runtime.Frame(kDt);
  EXPECT_EQ(brain().ActiveVirtualCamera(), &low);
  // Unlike the very first camera, which is cut to, a switch from one live camera to another starts
  // the default blend.
  EXPECT_TRUE(brain().IsBlending());
}

TEST_F(CameraBrainTest, DefaultBlendEasesInAndOutWithAKnownMidpoint) {
  Fixed("A", {0, 0, 0}, 10);
  runtime.Frame(kDt);
  VirtualCamera& b = Fixed("B", {10, 0, 0}, 20);

  // Frame of the switch shows the old view; then 0.5 s ease-in-out (3t^2 - 2t^3).
  struct Step {
    int frames;  // frames after the switch frame
    float x;
  };
  // Two frames in, t = 0.1 / 0.5 = 0.2, so the eased share is 3 * 0.04 - 2 * 0.008 = 0.104 and x
  // is 1.04. At t = 0.5 the share is exactly one half.
  const Step steps[] = {{0, 0.0f}, {2, 1.04f}, {5, 5.0f}, {8, 8.96f}, {10, 10.0f}};
  runtime.Frame(kDt);
  EXPECT_EQ(brain().ActiveVirtualCamera(), &b);
  int ran = 0;
  for (const Step& s : steps) {
    // The counter carries over between steps, so each entry gives the total frames since the
    // switch, not a further amount.
    for (; ran < s.frames; ++ran) runtime.Frame(kDt);
    EXPECT_NEAR(CameraPosition().x, s.x, 1e-3f) << s.frames << " frames in";
    EXPECT_EQ(brain().IsBlending(), s.frames < 10) << s.frames;
  }
}

TEST_F(CameraBrainTest, BlendsFieldOfViewAndRotationToo) {
  VirtualCamera& a = Fixed("A", {0, 0, 0}, 10);
  a.SetFieldOfView(40.0f);
  runtime.Frame(kDt);
  EXPECT_FLOAT_EQ(camera.FieldOfView(), 40.0f);

  VirtualCamera& b = Fixed("B", {0, 0, 0}, 20);
  b.gameObject().transform().SetRotation(Quaternion::Euler(0, 90, 0));
  b.SetFieldOfView(80.0f);
  brain().SetBlend("A", "B", 1.0f, CameraBlendStyle::Linear);
  runtime.Frame(kDt);
  // Ten frames after the switch frame make 0.5 s of a 1 s linear blend: 40 to 80 degrees is at 60,
  // and a yaw of 0 to 90 is at 45.
  runtime.RunFrames(10, kDt);
  EXPECT_NEAR(camera.FieldOfView(), 60.0f, 1e-3f);
  EXPECT_TRUE(SameRotation(cameraObject.transform().Rotation(), Quaternion::Euler(0, 45, 0)));
}

TEST_F(CameraBrainTest, PairBlendsBeatWildcardsWhichBeatTheDefault) {
  CameraBrain& b = brain();
  b.SetBlend("", "Overview", 2.0f);
  b.SetBlend("Base", "", 1.5f);
  b.SetBlend("Base", "Overview", 3.0f);
  b.SetBlend("Move", "Base", 0.0f, CameraBlendStyle::EaseInOut);  // zero time is a cut
  struct Case {
    const char* from;
    const char* to;
    float seconds;
  };
  // Base to Overview has an entry of its own, so 3 s wins over the broader ones; Other to Move
  // matches none and gets the default 0.5 s.
  const Case cases[] = {
      {"Base", "Overview", 3.0f}, {"Move", "Overview", 2.0f}, {"Base", "Move", 1.5f},
      {"Move", "Base", 0.0f},     {"Other", "Move", 0.5f},
  };
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(b.BlendDuration(c.from, c.to), c.seconds) << c.from << "->" << c.to;
  // The entry was set as EaseInOut, but its zero time makes the lookup report a cut.
  EXPECT_EQ(b.FindBlend("Move", "Base").style, CameraBlendStyle::Cut);

  b.SetBlend("Base", "Overview", 4.0f);  // replaces, does not add
  EXPECT_FLOAT_EQ(b.BlendDuration("Base", "Overview"), 4.0f);
}

TEST_F(CameraBrainTest, DeactivatingTheOverviewBlendsBackOverThePairTime) {
  // The lighthouse flow: raise an overview camera, then take it away again.
  Fixed("Base", {0, 0, 0}, 10);
  // Created inactive, so Base is picked in the first frame in spite of the overview's higher
  // priority.
  VirtualCamera& overview = Fixed("Overview", {0, 100, 0}, 50, false);
  brain().SetBlend("Base", "Overview", 1.0f, CameraBlendStyle::Linear);
  brain().SetBlend("Overview", "Base", 0.5f, CameraBlendStyle::Linear);
  runtime.Frame(kDt);

  overview.gameObject().SetActive(true);
  runtime.Frame(kDt);
  EXPECT_FLOAT_EQ(brain().BlendDuration("Base", overview.Name()), 1.0f);
  runtime.RunFrames(20, kDt);
  EXPECT_FALSE(brain().IsBlending());
  EXPECT_NEAR(CameraPosition().y, 100.0f, 1e-3f);

  overview.gameObject().SetActive(false);
  runtime.Frame(kDt);
  EXPECT_TRUE(brain().IsBlending());
  runtime.RunFrames(5, kDt);  // half of 0.5 s
  EXPECT_NEAR(CameraPosition().y, 50.0f, 1e-3f);
  runtime.RunFrames(5, kDt);
  EXPECT_NEAR(CameraPosition().y, 0.0f, 1e-3f);
  EXPECT_FALSE(brain().IsBlending());
}

TEST_F(CameraBrainTest, ASwitchDuringABlendStartsFromTheCurrentView) {
  VirtualCamera& a = Fixed("A", {0, 0, 0}, 10);
  runtime.Frame(kDt);
  brain().SetDefaultBlend({1.0f, CameraBlendStyle::Linear});
  VirtualCamera& b = Fixed("B", {10, 0, 0}, 20);
  runtime.RunFrames(6, kDt);  // switch frame + 5: a quarter of the way
  // Five counted frames are 0.25 s of a 1 s blend over 10 units, hence 2.5.
  EXPECT_NEAR(CameraPosition().x, 2.5f, 1e-3f);

  b.SetEnabled(false);  // back to A, from x = 2.5
  runtime.Frame(kDt);
  EXPECT_EQ(brain().ActiveVirtualCamera(), &a);
  EXPECT_NEAR(CameraPosition().x, 2.5f, 1e-3f);
  // The new blend runs from 2.5 back to 0, so half its time leaves 1.25. Starting from B's own
  // position would give 5 here, with a visible jump at the switch.
  runtime.RunFrames(10, kDt);
  EXPECT_NEAR(CameraPosition().x, 1.25f, 1e-3f);
}

TEST_F(CameraBrainTest, OutgoingCameraDestroyedMidBlendLeavesItsLastView) {
  VirtualCamera& a = Fixed("A", {0, 0, 0}, 10);
  runtime.Frame(kDt);
  brain().SetDefaultBlend({1.0f, CameraBlendStyle::Linear});
  Fixed("B", {10, 0, 0}, 20);
  runtime.Frame(kDt);
  // The reference to A must not be used after this. The blend goes on from A's last view at x = 0,
  // so half way to 10 is 5.
  runtime.GetScene().Destroy(a.gameObject());
  runtime.RunFrames(10, kDt);
  EXPECT_NEAR(CameraPosition().x, 5.0f, 1e-3f);
  runtime.RunFrames(10, kDt);
  EXPECT_NEAR(CameraPosition().x, 10.0f, 1e-3f);
}

TEST_F(CameraBrainTest, NoLiveCameraLeavesTheMainCameraAlone) {
  VirtualCamera& a = Fixed("A", {4, 0, 0}, 10);
  runtime.Frame(kDt);
  a.SetEnabled(false);
  // Moved by hand after the last live camera went away: if the brain still wrote a view, this
  // position would be lost in the next frame.
  cameraObject.transform().SetPosition({-7, 0, 0});
  runtime.Frame(kDt);
  EXPECT_EQ(brain().ActiveVirtualCamera(), nullptr);
  EXPECT_TRUE(Near(CameraPosition(), {-7, 0, 0}));
}

TEST_F(CameraBrainTest, SceneLoadCutsToTheNewScenesCamera) {
  // The new scene brings its own main camera, so the test looks it up through Camera::Main() after
  // the load; the fixture's references belong to the earlier scene.
  runtime.SetSceneBuilder(1, [](Scene& scene) {
    GameObject& cam = scene.CreateObject("Main Camera");
    cam.SetTag(Camera::kMainCameraTag);
    cam.AddComponent<Camera>();
    GameObject& island = scene.CreateObject("Island");
    island.transform().SetPosition({0, 30, 0});
    island.AddComponent<VirtualCamera>();
  });
  Fixed("A", {0, 0, 0}, 10);
  runtime.Frame(kDt);
  ASSERT_TRUE(runtime.LoadSceneNow(1));
  runtime.Frame(kDt);
  // A was active before the load, yet nothing is blended: the first frame already stands at the
  // island camera's height of 30.
  EXPECT_FALSE(brain().IsBlending());
  EXPECT_NEAR(Camera::Main()->gameObject().transform().Position().y, 30.0f, 1e-4f);
}

}  // namespace
}  // namespace engine
