/*
 * Checks the mapping between world points and screen pixels in both directions, the view volume
 * used for culling, the handling of broken lens and screen values, and the choice of the main
 * camera. The projection tests share a fixture whose round numbers let pixels be worked out by
 * hand, and a second check compares the result with the view-projection matrix. Screen points
 * carry their depth along the camera's forward axis in z, which is what lets a pixel be turned
 * back into a world point.
 */
#include "engine/camera/Camera.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/camera/Screen.h"
#include "engine/math/Vector4.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "tests/engine/math/MathExpect.h"

namespace engine {
namespace {

using test::Near;

// A camera at the origin looking along +Z on a square 1000 x 1000 screen, 90 degrees high, so a
// point at depth d reaches the screen's edge at d to either side.
class CameraProjection : public ::testing::Test {
 protected:
  CameraProjection() {
    runtime.Service<Screen>().SetSize(1000, 1000);
    camera.SetFieldOfView(90.0f);
    camera.SetClipPlanes(0.5f, 100.0f);
  }
  // Declared before the object and the camera because both are made from its scene; the
  // constructor body then adjusts a camera that already exists.
  Runtime runtime;
  GameObject& object = runtime.GetScene().CreateObject("Camera");
  Camera& camera = object.AddComponent<Camera>();
};

TEST_F(CameraProjection, WorldPointsLandOnKnownPixels) {
  struct Case {
    const char* what;
    Vector3 world;
    Vector3 screen;
  };
  // At depth 10 the view reaches 10 units to either side, so x = -5 is -0.5 of the half width and
  // lands at (-0.5 + 1) * 0.5 * 1000 = 250. Screen y grows upward, so the top edge is 1000. Points
  // outside the view are not clamped: x = 40 at depth 20 gives 1500.
  const Case cases[] = {
      {"straight ahead", {0, 0, 10}, {500, 500, 10}},
      {"right edge", {10, 0, 10}, {1000, 500, 10}},
      {"top edge", {0, 10, 10}, {500, 1000, 10}},
      {"quarter left, quarter down", {-5, -5, 10}, {250, 250, 10}},
      {"far and off screen", {40, 0, 20}, {1500, 500, 20}},
  };
  for (const Case& c : cases)
    EXPECT_TRUE(Near(camera.WorldToScreenPoint(c.world), c.screen, 1e-2f)) << c.what;
}

TEST_F(CameraProjection, DepthIsAlongForwardAndNegativeBehind) {
  EXPECT_NEAR(camera.WorldToScreenPoint({3, 2, 7}).z, 7.0f, 1e-4f);
  EXPECT_LT(camera.WorldToScreenPoint({0, 0, -5}).z, 0.0f);
  // At depth 0 the perspective divide would be by zero; the result must still be a finite number.
  EXPECT_TRUE(std::isfinite(camera.WorldToScreenPoint({1, 1, 0}).x)) << "point in the camera plane";

  // Turned to look along +X, "ahead" and "behind" turn with it.
  object.transform().SetRotation(Quaternion::LookRotation(Vector3::Right()));
  EXPECT_TRUE(Near(camera.WorldToScreenPoint({10, 0, 0}), {500, 500, 10}, 1e-2f));
  EXPECT_NEAR(camera.WorldToScreenPoint({-10, 0, 0}).z, -10.0f, 1e-3f);
}

TEST_F(CameraProjection, AgreesWithTheProjectionMatrixOnAPortraitScreen) {
  runtime.Service<Screen>().SetSize(1080, 1920);
  camera.SetFieldOfView(40.0f);
  object.transform().SetPositionAndRotation({3, 50, -40}, Quaternion::Euler(50, 20, 0));
  const Matrix4x4 vp = camera.ViewProjectionMatrix();
  const Vector3 points[] = {{0, 0, 0}, {10, 2, 5}, {-20, 0, 30}, {5, -3, -10}};
  for (const Vector3& p : points) {
    // Dividing by w gives -1 to 1 across the screen, which is then shifted and scaled to pixels.
    // The w of the clip position is the depth, so it is compared with the z of the screen point.
    const Vector4 clip = vp * Vector4{p.x, p.y, p.z, 1.0f};
    const Vector3 expected{(clip.x / clip.w + 1.0f) * 0.5f * 1080.0f,
                           (clip.y / clip.w + 1.0f) * 0.5f * 1920.0f, clip.w};
    EXPECT_TRUE(Near(camera.WorldToScreenPoint(p), expected, 1e-2f)) << p.x << "," << p.z;
  }
}

TEST_F(CameraProjection, ScreenPointsAndRaysLeadBackToTheWorldPoint) {
  object.transform().SetPositionAndRotation({3, 50, -40}, Quaternion::Euler(50, 20, 0));
  const Vector3 world{10, 2, 5};
  const Vector3 screen = camera.WorldToScreenPoint(world);
  // The z from the first call must be passed back along with x and y, since a pixel alone stands
  // for a whole line of world points.
  EXPECT_TRUE(Near(camera.ScreenToWorldPoint(screen), world, 1e-2f));

  const Ray ray = camera.ScreenPointToRay({screen.x, screen.y});
  EXPECT_NEAR(ray.direction.Magnitude(), 1.0f, 1e-5f);
  // The ray is given no depth, so the distance to the point is found by projecting the offset from
  // the origin onto the direction. This works as a length only because the direction is a unit
  // vector.
  const float along = Vector3::Dot(world - ray.origin, ray.direction);
  EXPECT_TRUE(Near(ray.GetPoint(along), world, 1e-2f));
  // The ray starts on the near plane.
  const Vector3 forward = object.transform().Forward();
  EXPECT_NEAR(Vector3::Dot(ray.origin - object.transform().Position(), forward), 0.5f, 1e-4f);

  EXPECT_TRUE(Near(camera.ViewportToScreenPoint(camera.ScreenToViewportPoint({250, 400, 3})),
                   {250, 400, 3}));
}

TEST_F(CameraProjection, ViewVolumeKeepsBoxesAheadAndDropsOthers) {
  struct Case {
    const char* what;
    Bounds box;
    bool visible;
  };
  const Vector3 one = Vector3::One();
  // At depth 20 the right edge is at x = 20. A box centred at 20.3 is past it, but its near side
  // reaches back into view, so it must be kept; judging by the centre alone would drop it.
  const Case cases[] = {
      {"ahead", {{0, 0, 20}, one}, true},
      {"behind", {{0, 0, -20}, one}, false},
      {"beyond far", {{0, 0, 150}, one}, false},
      {"beside, out of view", {{40, 0, 20}, one}, false},
      {"across the right edge", {{20.3f, 0, 20}, one}, true},
      {"above, out of view", {{0, 30, 20}, one}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(camera.IsVisible(c.box), c.visible) << c.what;
  // The planes face inward: a point ahead is on the inner side of all six.
  for (const Plane& p : camera.FrustumPlanes()) EXPECT_TRUE(p.GetSide({0, 0, 20}));
}

TEST_F(CameraProjection, LensAndScreenRejectBrokenValues) {
  camera.SetFieldOfView(-10.0f);
  EXPECT_GT(camera.FieldOfView(), 0.0f);
  camera.SetFieldOfView(std::nanf(""));
  EXPECT_GT(camera.FieldOfView(), 0.0f);
  camera.SetClipPlanes(0.0f, -1.0f);
  // A near plane of 0 and a far plane behind it are replaced by a usable pair: near stays above 0
  // and far beyond near.
  EXPECT_GT(camera.NearClipPlane(), 0.0f);
  EXPECT_GT(camera.FarClipPlane(), camera.NearClipPlane());

  runtime.Service<Screen>().SetSize(0, 0);  // a minimised window
  // An empty size is ignored and the last good one, 1000 by 1000, stays in force, so the aspect
  // ratio never divides by zero here.
  EXPECT_EQ(camera.PixelWidth(), 1000);
  EXPECT_EQ(camera.PixelHeight(), 1000);
  runtime.Service<Screen>().SetSize(1920, 1080);
  EXPECT_FLOAT_EQ(camera.Aspect(), 1920.0f / 1080.0f);
}

TEST(CameraMain, PrefersTheTaggedEnabledCamera) {
  Runtime runtime;
  EXPECT_EQ(Camera::Main(), nullptr);
  Scene& scene = runtime.GetScene();
  Camera& first = scene.CreateObject("First").AddComponent<Camera>();
  // With no tagged camera in the scene, an enabled untagged one serves as the main camera.
  EXPECT_EQ(Camera::Main(), &first);

  GameObject& taggedObject = scene.CreateObject("Tagged");
  taggedObject.SetTag(Camera::kMainCameraTag);
  Camera& tagged = taggedObject.AddComponent<Camera>();
  EXPECT_EQ(Camera::Main(), &tagged);

  tagged.SetEnabled(false);
  EXPECT_EQ(Camera::Main(), &first);
  // Switching off the object rules its camera out just as disabling the component does, which
  // leaves no candidate.
  first.gameObject().SetActive(false);
  EXPECT_EQ(Camera::Main(), nullptr);
}

TEST(CameraMain, DefaultScreenIsPortraitPhone) {
  Runtime runtime;
  Camera& camera = runtime.GetScene().CreateObject("Camera").AddComponent<Camera>();
  EXPECT_EQ(camera.PixelWidth(), 1080);
  EXPECT_EQ(camera.PixelHeight(), 1920);
  EXPECT_TRUE(Near(camera.WorldToScreenPoint({0, 0, 10}), {540, 960, 10}, 1e-2f));
}

}  // namespace
}  // namespace engine
