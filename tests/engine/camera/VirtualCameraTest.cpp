/*
 * Checks how a virtual camera places itself: framing a followed object at a distance, easing after
 * it, turning to a target, and reading its settings from content. A frame moves the virtual camera
 * first and then carries its view to the main camera, so most checks change a setting, run a frame
 * and read the main camera. The framing position is the target plus the offset, minus the camera's
 * forward axis times the distance.
 */
#include "engine/camera/VirtualCamera.h"

#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/RegisterCamera.h"
#include "engine/content/ContentLoader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "tests/engine/math/MathExpect.h"

namespace engine {
namespace {

using test::Near;
using test::SameRotation;

constexpr float kDt = 0.05f;

// A ship, a main camera and a framing camera looking down at 45 degrees from behind.
class CameraFollow : public ::testing::Test {
 protected:
  // The main camera has no tag here and is found as the only enabled one. The follow target is the
  // ship, whose reference is already bound, as members are initialised before this body runs.
  CameraFollow() {
    runtime.GetScene().CreateObject("Main Camera").AddComponent<Camera>();
    ship.transform().SetPosition({10, 0, 5});
    GameObject& object = runtime.GetScene().CreateObject("Base");
    object.transform().SetRotation(Quaternion::Euler(45, 0, 0));
    cam = &object.AddComponent<VirtualCamera>();
    cam->SetBody(VirtualCameraBody::Framing);
    cam->SetFollow(&ship);
    cam->SetCameraDistance(20.0f);
  }
  // Repeats the rotation given to the camera in the constructor; the two must change together or
  // the expected positions go wrong.
  Vector3 Forward() const { return Quaternion::Euler(45, 0, 0) * Vector3::Forward(); }
  Vector3 MainPosition() { return Camera::Main()->gameObject().transform().Position(); }

  // Must come before the ship, which is created in this runtime's scene.
  Runtime runtime;
  GameObject& ship = runtime.GetScene().CreateObject("Ship");
  VirtualCamera* cam = nullptr;
};

TEST_F(CameraFollow, StandsAtTheFramingDistanceBehindTheTarget) {
  runtime.Frame(kDt);
  // Forward is (0, -0.707, 0.707), so 20 units back from (10, 0, 5) is about (10, 14.14, -9.14).
  const Vector3 expected = Vector3{10, 0, 5} - Forward() * 20.0f;
  EXPECT_TRUE(Near(MainPosition(), expected, 1e-3f));
  EXPECT_TRUE(Near(cam->gameObject().transform().Position(), expected, 1e-3f));
  EXPECT_TRUE(SameRotation(Camera::Main()->gameObject().transform().Rotation(),
                           Quaternion::Euler(45, 0, 0)));
  // The target sits mid-screen.
  const Vector3 screen = Camera::Main()->WorldToScreenPoint(ship.transform().Position());
  // On the default 1080 by 1920 screen the centre is (540, 960), and the depth equals the framing
  // distance of 20.
  EXPECT_TRUE(Near(screen, {540, 960, 20}, 1e-2f));
}

TEST_F(CameraFollow, DistanceTargetAndOffsetChangeAtRunTime) {
  runtime.Frame(kDt);
  cam->SetCameraDistance(35.0f);  // the ship grew
  ship.transform().SetPosition({-4, 0, 12});
  runtime.Frame(kDt);
  // No damping is set in this test, so one frame is enough to reach the new place in full.
  EXPECT_TRUE(Near(MainPosition(), Vector3{-4, 0, 12} - Forward() * 35.0f, 1e-3f));

  cam->SetFollowOffset({0, 2, 0});
  runtime.Frame(kDt);
  EXPECT_TRUE(Near(MainPosition(), Vector3{-4, 2, 12} - Forward() * 35.0f, 1e-3f));

  GameObject& other = runtime.GetScene().CreateObject("Building");
  other.transform().SetPosition({50, 0, 50});
  cam->SetFollow(&other);
  runtime.Frame(kDt);
  // The distance and the offset belong to the camera, not the target: the 35 and the raised y of 2
  // carry over to the new object.
  EXPECT_TRUE(Near(MainPosition(), Vector3{50, 2, 50} - Forward() * 35.0f, 1e-3f));

  cam->SetCameraDistance(-5.0f);
  // A negative distance is held at 0, as it would put the camera in front of its target.
  EXPECT_FLOAT_EQ(cam->CameraDistance(), 0.0f);
}

TEST_F(CameraFollow, DampingEasesTowardAMovedTarget) {
  cam->SetDamping(1.0f);
  runtime.Frame(kDt);  // enabled this frame: already in place
  const Vector3 start = MainPosition();
  ship.transform().Translate({10, 0, 0});
  runtime.Frame(kDt);
  const float firstStep = MainPosition().x - start.x;
  EXPECT_GT(firstStep, 0.0f);
  EXPECT_LT(firstStep, 2.0f);
  // With the frame above this makes 20 frames of 0.05 s, or 1 s. After one damping time about 95
  // percent of the way is done, 9.5 of the 10 units.
  runtime.RunFrames(19, kDt);  // one damping time in all
  EXPECT_NEAR(MainPosition().x - start.x, 9.5f, 0.05f);

  // Snapping skips the easing once.
  ship.transform().Translate({100, 0, 0});
  cam->SnapToTarget();
  runtime.Frame(kDt);
  // The snap also closes what was left of the first move, so the total is the full 10 + 100.
  EXPECT_NEAR(MainPosition().x - start.x, 110.0f, 1e-3f);
}

TEST_F(CameraFollow, FollowedObjectDestroyedLeavesTheCameraWhereItWas) {
  runtime.Frame(kDt);
  const Vector3 before = MainPosition();
  runtime.GetScene().Destroy(ship);
  // The ship reference is dead from here on; the camera drops its target and holds its place
  // instead of reading it.
  runtime.RunFrames(2, kDt);
  EXPECT_EQ(cam->Follow(), nullptr);
  EXPECT_TRUE(Near(MainPosition(), before, 1e-4f));
}

TEST_F(CameraFollow, LookAtTurnsAFixedCameraToTheTarget) {
  GameObject& object = runtime.GetScene().CreateObject("Mission");
  object.transform().SetPosition({0, 10, 0});
  VirtualCamera& mission = object.AddComponent<VirtualCamera>();
  // Outranks the fixture's framing camera, which is live in the same scene and would otherwise
  // compete for the view.
  mission.SetPriority(100);
  mission.SetLookAt(&ship);
  runtime.Frame(kDt);
  const Vector3 forward = Camera::Main()->gameObject().transform().Forward();
  // From (0, 10, 0) to the ship at (10, 0, 5) the offset is (10, -10, 5). With no follow target
  // the camera only turns and keeps its position.
  EXPECT_TRUE(Near(forward, (Vector3{10, -10, 5}).Normalized(), 1e-4f));
  EXPECT_TRUE(Near(MainPosition(), {0, 10, 0}));
}

TEST(CameraContent, VirtualCameraReadsItsFields) {
  // Must run before the content is built, so that the component type names in the text can be
  // resolved.
  RegisterCameraComponents();
  Runtime runtime;
  GameObject* root = runtime.Content().BuildFromText(R"({"objects": [
      {"id": 1, "name": "Ship"},
      {"id": 2, "name": "MoveCam", "components": [{"type": "VirtualCamera", "priority": 12,
        "body": "Framing", "follow": 1, "cameraDistance": 350, "fieldOfView": 35,
        "damping": 0.4, "followOffset": [0, 1, 0]}]},
      {"id": 3, "name": "Main Camera", "tag": "MainCamera",
       "components": [{"type": "Camera", "fieldOfView": 50, "farClipPlane": 5000}]}]})",
                                                     "test.json", runtime.GetScene());
  ASSERT_NE(root, nullptr);
  EXPECT_TRUE(runtime.Content().Reports().empty());
  auto* cam = runtime.GetScene().Find("MoveCam")->GetComponent<VirtualCamera>();
  ASSERT_NE(cam, nullptr);
  EXPECT_EQ(cam->Priority(), 12);
  EXPECT_TRUE(cam->IsFraming());
  // The follow value in the text is an object id, resolved to the object with id 1.
  EXPECT_EQ(cam->Follow(), runtime.GetScene().Find("Ship"));
  EXPECT_FLOAT_EQ(cam->CameraDistance(), 350.0f);
  EXPECT_FLOAT_EQ(cam->FieldOfView(), 35.0f);
  EXPECT_FLOAT_EQ(cam->Damping(), 0.4f);
  ASSERT_NE(Camera::Main(), nullptr);
  EXPECT_FLOAT_EQ(Camera::Main()->FieldOfView(), 50.0f);
  EXPECT_FLOAT_EQ(Camera::Main()->FarClipPlane(), 5000.0f);
  runtime.Frame(kDt);
  // The camera keeps its own 50 degrees until a frame runs; then the virtual camera's 35 is
  // written over it.
  EXPECT_FLOAT_EQ(Camera::Main()->FieldOfView(), 35.0f);
}

}  // namespace
}  // namespace engine
