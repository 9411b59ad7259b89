// The camera keeps the player ship on screen while it is steered at full speed: the focus the
// cameras follow trails the ship by a bounded distance, whatever the slow follow rate.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/content/ContentLoader.h"
#include "game/ship/LookTargetControl.h"
#include "tests/game/ship/ShipFixture.h"

namespace game::testing {
namespace {

using engine::Vector3;

class ShipCameraFollow : public ShipFixture {
 protected:
  void SetUp() override {
    ShipFixture::SetUp();
    // A portrait screen, set before the camera is created. Its width is the short side, which
    // leaves the least room when the ship sails sideways.
    rt().Service<engine::Screen>().SetSize(540, 960);
    auto camera = rt().Content().LoadTemplate("island/main_camera");
    ASSERT_TRUE(camera);
    scene().Instantiate(*camera, nullptr);
    auto tmpl = rt().Content().LoadTemplate("ship/player_ship");
    ASSERT_TRUE(tmpl);
    ship_ = scene().Instantiate(*tmpl, Vector3{0, 0, -40}, engine::Quaternion::Identity());
    ASSERT_NE(ship_, nullptr);
    movement_ = ship_->GetComponent<CharacterMovement>();
    ASSERT_NE(movement_, nullptr);
    Frames(30);  // the cameras settle on the idle ship
  }

  engine::GameObject* ship_ = nullptr;
  CharacterMovement* movement_ = nullptr;
};

TEST_F(ShipCameraFollow, ShipStaysOnScreenWhileSteeredAtFullSpeed) {
  struct Case {
    const char* what;
    Vector3 direction;
    float speed;
  };
  const Case cases[] = {
      {"away from the island, first speed", {0, 0, -1}, 14.0f},
      {"sideways, top speed", {1, 0, 0}, 30.0f},
      {"diagonal, top speed", {-1, 0, -1}, 30.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Puts the ship back at the start and gives the focus 60 frames to catch up, so the jump from
    // where the last case ended does not count as lag.
    ship_->transform().SetPosition(Vector3{0, 0, -40});
    Frames(60);
    // Set directly, so the case does not depend on which speed level is stored.
    movement_->speed = c.speed;
    // Normalising keeps the diagonal at a full push: {-1, 0, -1} becomes about -0.71 on each axis.
    const Vector3 d = c.direction.Normalized();
    stick().SetAxes(d.x, d.z);
    auto* focus = scene().FindObjectOfType<LookTargetControl>();
    ASSERT_NE(focus, nullptr);
    float worstLag = 0.0f;
    for (int frame = 0; frame < 150; ++frame) {  // three seconds
      Frames(1);
      const Vector3 ship = ship_->transform().Position();
      worstLag = std::max(worstLag, (focus->transform().Position() - ship).Magnitude());
      engine::Camera* camera = engine::Camera::Main();
      ASSERT_NE(camera, nullptr);
      const Vector3 viewport = camera->WorldToViewportPoint(ship);
      // Depth is checked first, because x and y say nothing useful about a point behind the
      // camera.
      ASSERT_GT(viewport.z, 0.0f) << "frame " << frame;
      // Viewport coordinates run from 0 to 1 across the screen, so the ship must keep a tenth of
      // the screen clear on each side.
      ASSERT_GT(viewport.x, 0.1f) << "frame " << frame;
      ASSERT_LT(viewport.x, 0.9f) << "frame " << frame;
      ASSERT_GT(viewport.y, 0.1f) << "frame " << frame;
      ASSERT_LT(viewport.y, 0.9f) << "frame " << frame;
    }
    // The bound comes from the focus itself, with 0.01 for rounding, so changing maxLag needs no
    // change here.
    EXPECT_LE(worstLag, focus->maxLag + 0.01f);
    // Released so that the settling frames of the next case run without steering.
    stick().SetAxes(0, 0);
  }
}

}  // namespace
}  // namespace game::testing
