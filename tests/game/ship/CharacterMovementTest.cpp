/*
 * Checks how the stick moves and turns the player's ship, and what holds the ship back. The tests
 * set stick axes, run frames of 0.02 s unless told otherwise, and compare the ship's position and
 * heading. Two things stop an advance: the sailing range around the island, which also draws the
 * ship back, and an obstacle found by a probe along the current heading. The rest covers the range
 * warning, the steering camera and the loss of a held stick when the application pauses.
 */
#include <gtest/gtest.h>

#include "engine/content/Template.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/core/GameData.h"
#include "tests/game/ship/ShipFixture.h"

namespace game::testing {
namespace {

using engine::Vector3;

// Starts from a ship at the origin facing +Z, with a base speed of 14. The speed is set after
// MakeShip, because movement_ refers to the ship that call creates.
class ShipMovement : public ShipFixture {
 protected:
  void SetUp() override {
    ShipFixture::SetUp();
    ship_ = &MakeShip();
    movement_->speed = 14;
  }
  engine::Transform& ship() { return ship_->transform(); }
  engine::GameObject* ship_ = nullptr;
};

TEST_F(ShipMovement, AtExactlyTheLimitTheShipIsDrawnBackAndCannotAdvance) {
  movement_->maxDistaceFromIsland = 100.0f;
  ship().SetPosition(Vector3{0, 0, 100});
  stick().SetAxes(0.0f, 1.0f);
  Frames(1);
  // One frame of 0.02 s moves 0.02 * 0.03 of the way toward 30 units behind the island.
  const Vector3 expected = Vector3::Lerp(Vector3{0, 0, 100}, Vector3{0, 0, -30}, 0.02f * 0.03f);
  // The gap to the pull-back point is 130 units, and 0.0006 of it is 0.078, so z ends at 99.922. A
  // normal forward step at speed 14 would have reached 100.28.
  EXPECT_FLOAT_EQ(ship().Position().z, expected.z);
  EXPECT_LT(ship().Position().z, 100.0f);
}

TEST_F(ShipMovement, PastTheLimitTheLighthouseWarningIsShownOnce) {
  kit().SetText("warning_text_upgrade_lighthouse", "Upgrade the lighthouse");
  engine::GameObject& canvas = scene().CreateObject("InteractiveCanvas");
  GameData& data = scene().CreateObject("GameData").AddComponent<GameData>();
  data.interactiveCanvas = &canvas.AddComponent<engine::Canvas>();
  int shown = 0;
  // Replacing the warning's template with a builder lets the test count how many are created. The
  // built object needs a Text component, since that is where the localised warning is read back
  // from below.
  data.WarningText.value = engine::Template::FromBuilder(
      "warning", [&shown](engine::Scene& s, engine::Transform* parent) {
        ++shown;
        engine::GameObject& text = s.CreateObject("Warning", parent);
        text.AddComponent<engine::Text>();
        return &text;
      });
  movement_->maxDistaceFromIsland = 100.0f;
  ship().SetPosition(Vector3{0, 0, 120});
  // The ship stays past the limit for all ten frames, so a warning raised afresh in each frame
  // would be counted ten times.
  Frames(10);
  EXPECT_EQ(shown, 1);  // one warning on screen at a time
  ASSERT_TRUE(data.WtObject);
  EXPECT_EQ(data.WtObject->GetComponent<engine::Text>()->GetText(), "Upgrade the lighthouse");
}

TEST_F(ShipMovement, WithNoSailingRangeTheShipNeverAdvances) {
  // A range of zero puts the limit at the island's centre, where the ship already is. Reaching the
  // limit counts as being out of range, so even the first frame must not carry it forward.
  movement_->maxDistaceFromIsland = 0.0f;
  stick().SetAxes(0.0f, 1.0f);
  float lastZ = ship().Position().z;
  for (int i = 0; i < 50; ++i) {
    Frames(1);
    EXPECT_LE(ship().Position().z, lastZ) << "frame " << i;
    lastZ = ship().Position().z;
  }
}

TEST_F(ShipMovement, SpeedIsBasePlusCrewTimesDeflection) {
  movement_->speed = 10;
  movement_->addedSpeed = 5;
  EXPECT_EQ(movement_->GetCharacterSpeed(), 15);
  struct Case {
    float vertical;
  };
  for (Case c : {Case{1.0f}, Case{0.5f}}) {
    // Going back to the origin makes z the distance covered in a single frame. With a deflection
    // of 1, a step of 0.1 s at speed 10 + 5 covers 1.5 units.
    ship().SetPosition(Vector3{});
    stick().SetAxes(0.0f, c.vertical);
    // The expected distance uses the deflection the stick reports, not the raw axis, so the test
    // holds whatever the stick does with the value it was given.
    const float deflection = stick().Deflection();
    Frames(1, 0.1f);
    EXPECT_NEAR(ship().Position().z, deflection * 0.1f * 15.0f, 1e-4f) << c.vertical;
    EXPECT_NEAR(ship().Position().x, 0.0f, 1e-5f);
  }
}

TEST_F(ShipMovement, StickSetsHeadingAndACentredStickKeepsIt) {
  struct Case {
    float h, v;
    Vector3 forward;
  };
  const Case cases[] = {{1, 0, {1, 0, 0}}, {0, -1, {0, 0, -1}}, {-1, 0, {-1, 0, 0}}};
  for (const Case& c : cases) {
    stick().SetAxes(c.h, c.v);
    Frames(1);
    EXPECT_NEAR(ship().Forward().x, c.forward.x, 1e-4f);
    EXPECT_NEAR(ship().Forward().z, c.forward.z, 1e-4f);
    // The stick's horizontal and vertical values are stored in x and y here, while the ship itself
    // travels in the x and z plane.
    EXPECT_EQ(movement_->movePosition, (Vector3{stick().Horizontal(), stick().Vertical(), 0}));
  }
  stick().SetAxes(0.0f, 0.0f);
  const Vector3 position = ship().Position();
  const engine::Quaternion heading = ship().Rotation();
  Frames(10);
  // The comparison is exact: a centred stick must leave position and heading untouched, without
  // any drift or turn back to a default heading.
  EXPECT_EQ(ship().Position(), position);
  EXPECT_EQ(ship().Rotation(), heading);
}

TEST_F(ShipMovement, ObstacleAheadStopsForwardMotionButNotTurning) {
  movement_->distance = 6.0f;
  // The barrier is 1 deep around z = 5, so its near face is at 4.5, inside the probe length of 6.
  MakeBarrier(Vector3{0, 0, 5}, Vector3{10, 4, 1});
  stick().SetAxes(0.0f, 1.0f);
  Frames(10);
  EXPECT_EQ(ship().Position(), Vector3{});

  stick().SetAxes(1.0f, 0.0f);
  Frames(1);  // the probe still looked ahead along the old heading; the ship turned
  EXPECT_NEAR(ship().Forward().x, 1.0f, 1e-4f);
  // After the turn the probe looks along +X, where nothing stands, so the ship can sail off
  // sideways past the same barrier.
  Frames(10);
  EXPECT_GT(ship().Position().x, 1.0f);
  EXPECT_NEAR(ship().Position().z, 0.0f, 1e-4f);
}

TEST_F(ShipMovement, ObstacleBeyondTheProbeOrOnAnotherLayerDoesNotStop) {
  movement_->distance = 6.0f;
  MakeBarrier(Vector3{0, 0, 9}, Vector3{10, 4, 1});  // 8.5 ahead: past the probe
  // Its near face is 2.5 ahead, well inside the probe, so the layer is the only thing that keeps
  // it from stopping the ship.
  engine::GameObject& other = MakeBarrier(Vector3{0, 0, 3}, Vector3{10, 4, 1});
  other.SetLayer(0);  // not an obstacle layer
  stick().SetAxes(0.0f, 1.0f);
  Frames(1, 0.1f);
  EXPECT_GT(ship().Position().z, 0.0f);
}

TEST_F(ShipMovement, SteeringCameraIsActiveExactlyWhileTheStickIsHeld) {
  engine::GameObject& camera = scene().CreateObject("MoveCamera", nullptr, false);
  movement_->moveCamera = &camera;
  stick().SetAxes(0.3f, 0.8f);
  Frames(1);
  EXPECT_TRUE(camera.ActiveSelf());
  stick().SetAxes(0.0f, 0.0f);
  Frames(1);
  EXPECT_FALSE(camera.ActiveSelf());
}

TEST_F(ShipMovement, PauseDropsTheStickHeldAcrossIt) {
  stick().SetAxes(0.0f, 1.0f);
  Frames(1);
  ASSERT_TRUE(stick().IsHeld());
  // The stick is released by the pause call itself, without a frame in between. Resuming enables
  // it again but does not restore the old axes, so the ship stays still until there is new input.
  rt().SetApplicationPaused(true);
  EXPECT_FALSE(stick().IsHeld());
  rt().SetApplicationPaused(false);
  EXPECT_TRUE(stick().IsEnabled());
  const Vector3 position = ship().Position();
  Frames(5);
  EXPECT_EQ(ship().Position(), position);
}

}  // namespace
}  // namespace game::testing
