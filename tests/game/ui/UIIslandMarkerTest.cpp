/*
 * Checks how a marker for a world object is held inside the screen edges. The first test calls the
 * static Place with plain numbers and needs no scene. The second runs the whole component under an
 * overhead camera, moves its target out of view, and reads the result from the animator state and
 * the marker's screen position one frame later.
 */
#include <gtest/gtest.h>

#include "engine/anim/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/UIIslandMarker.h"
#include "tests/game/enemies/CombatFixture.h"

namespace game::testing {
namespace {

using engine::Vector2;
using engine::Vector3;

TEST(EdgeMarkerPlacement, MarginsPullTheMarkerBackAndTheirCorrectionsAddUp) {
  const Vector2 screen{1080, 1920};
  const Vector2 size{100, 100};
  // The expected values treat a positive offset as pixels and a negative one as a fraction of the
  // screen height: 1920 / 8 = 240 and 1920 / 10 = 192.
  const MarkerOffsets offsets{40, 40, -8, -10};  // 240 px below the top, 192 above the bottom
  struct Case {
    Vector2 target;
    Vector2 placed;
    bool corrected;
  };
  // Half the marker's size is added to each margin, because the placed point is its centre. Right
  // is 1080 - 50 - 40 = 990, top is 1920 - 240 - 50 = 1630, bottom is 192 + 50 = 242. The last
  // case needs both axes corrected in one call.
  const Case cases[] = {
      {{540, 960}, {540, 960}, false},    // on screen, inside the margins
      {{2000, 960}, {990, 960}, true},    // right: W - mw/2 - 40
      {{-500, 960}, {90, 960}, true},     // left: 40 + mw/2
      {{540, 3000}, {540, 1630}, true},   // top: H - 240 - mh/2
      {{540, -400}, {540, 242}, true},    // bottom: 192 + mh/2
      {{2000, 3000}, {990, 1630}, true},  // right and top together
  };
  for (const Case& c : cases) {
    bool corrected = false;
    const Vector2 placed = UIIslandMarker::Place(c.target, screen, size, offsets, corrected);
    EXPECT_NEAR(placed.x, c.placed.x, 1e-3f) << c.target.x << "," << c.target.y;
    EXPECT_NEAR(placed.y, c.placed.y, 1e-3f) << c.target.x << "," << c.target.y;
    EXPECT_EQ(corrected, c.corrected) << c.target.x << "," << c.target.y;
  }
}

class EdgeMarker : public CombatFixture {};

TEST_F(EdgeMarker, AMarkerOnScreenPlaysOutAndOneHeldAtAnEdgePlaysIn) {
  MakeWorld();
  engine::Camera* camera = engine::Camera::MainIn(scene());
  camera->transform().SetPosition(Vector3{0, 400, 0});
  // The camera looks straight down, so the up direction has to be a horizontal one; a vertical one
  // would be parallel to the view.
  camera->transform().LookAt(Vector3{0, 0, 0}, Vector3::Forward());
  engine::GameObject& target = scene().CreateObject("Boss");
  engine::GameObject& object = scene().CreateObject("Marker", &canvas_->transform(), false);
  auto& rect = object.AddComponent<engine::RectTransform>();
  rect.sizeDelta = Vector2{80, 80};
  auto& animator = object.AddComponent<engine::Animator>();
  UIIslandMarker& marker = object.AddComponent<UIIslandMarker>();
  marker.WorldPoint = &target;
  marker.animator = &animator;
  marker.offsets = MarkerOffsets{40, 40, 0, 0};
  // Activated only after the target, animator and offsets are set, so the component never runs
  // without them.
  object.SetActive(true);
  Frames(1);
  EXPECT_EQ(animator.CurrentState(), "OUT");

  // From 400 up, 3000 sideways is about 82 degrees off the camera's axis, well out of view. The
  // marker must still land strictly between 0 and the screen width.
  target.transform().SetPosition(Vector3{3000, 0, 0});  // far off to the side
  Frames(1);
  EXPECT_EQ(animator.CurrentState(), "IN");
  const Vector2 at = rect.ScreenPosition();
  const float width = static_cast<float>(camera->PixelWidth());
  EXPECT_GT(at.x, 0.0f);
  EXPECT_LT(at.x, width);
}

}  // namespace
}  // namespace game::testing
