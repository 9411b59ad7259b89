/*
 * Checks how the ship looks and how the cameras follow it. Ship models set the camera distances
 * and pass their hull collider to the movement as they are instantiated, both when new and when a
 * kept copy is used again. A second fixture adds a focus object that moves between the ship and
 * its combat target. The remaining tests cover the enemy hull, which is built on activation, and a
 * flag that trails its target.
 */
#include <gtest/gtest.h>

#include "engine/camera/VirtualCamera.h"
#include "engine/content/ContentLoader.h"
#include "engine/math/Mathf.h"
#include "engine/render/ShapeRenderer.h"
#include "game/ship/BaseCharacterCollider.h"
#include "game/ship/CameraRig.h"
#include "game/ship/FlagContoller.h"
#include "game/ship/LookTargetControl.h"
#include "game/ship/ShipColorScheme.h"
#include "game/ship/ShipGrade.h"
#include "game/ship/ShipVisualConfig.h"
#include "game/ship/ShipVisualConfigurator.h"
#include "tests/game/ship/ShipFixture.h"

namespace game::testing {
namespace {

using engine::Vector3;
using engine::VirtualCamera;
using engine::VirtualCameraBody;

class ShipAppearance : public ShipFixture {
 protected:
  VirtualCamera& MakeCamera(const char* name, VirtualCameraBody body) {
    VirtualCamera& cam = scene().CreateObject(name).AddComponent<VirtualCamera>();
    cam.SetBody(body);
    return cam;
  }
  // Call this before instantiating a ship model, since the model applies its zoom to the rig
  // during Instantiate. The fixed camera shares a list with a framing one to show that the body
  // type, not the list, decides which cameras are zoomed.
  CameraRig& MakeRig() {
    CameraRig& rig = scene().CreateObject("CameraRig").AddComponent<CameraRig>();
    base_ = &MakeCamera("Base", VirtualCameraBody::Framing);
    fixed_ = &MakeCamera("Fixed", VirtualCameraBody::Fixed);
    move_ = &MakeCamera("Move", VirtualCameraBody::Framing);
    rig.BaseCamera = {base_, fixed_};
    rig.MoveCamera = {move_};
    return rig;
  }
  VirtualCamera* base_ = nullptr;
  VirtualCamera* fixed_ = nullptr;
  VirtualCamera* move_ = nullptr;
};

TEST_F(ShipAppearance, SetupZoomFramesEveryFramingCameraAndLeavesOthers) {
  CameraRig& rig = MakeRig();
  const float fixedDistance = fixed_->CameraDistance();
  rig.SetupZoom(60.0f, 80.0f);
  EXPECT_EQ(base_->CameraDistance(), 60.0f);
  EXPECT_EQ(move_->CameraDistance(), 80.0f);
  EXPECT_EQ(fixed_->CameraDistance(), fixedDistance);
  CameraRig::SetFramingZoom(nullptr, 5.0f);  // a missing camera is ignored
}

TEST_F(ShipAppearance, NewModelSetsBothCameraDistancesAndTheHullCollider) {
  MakeRig();
  engine::GameObject& ship = MakeShip();
  struct Case {
    const char* model;
    float baseZoom, moveZoom;
  };
  // The first model stays in place when the second is added, so the second pass also shows that
  // the newest model takes over both the zoom and the hull collider.
  for (Case c : {Case{"ship/models/brig", 120, 145}, Case{"ship/models/galleon", 140, 170}}) {
    auto tmpl = rt().Content().LoadTemplate(c.model);
    ASSERT_TRUE(tmpl) << c.model;
    engine::GameObject* model = scene().Instantiate(*tmpl, &ship.transform());
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(base_->CameraDistance(), c.baseZoom) << c.model;
    EXPECT_EQ(move_->CameraDistance(), c.moveZoom) << c.model;
    ShipGrade* grade = model->GetComponent<ShipGrade>();
    ASSERT_NE(grade, nullptr);
    ASSERT_TRUE(grade->BaseCollider);
    EXPECT_EQ(movement_->BaseCollider(), grade->BaseCollider.Get()) << c.model;
    EXPECT_EQ(movement_->baseColliderObject.Get(), &grade->BaseCollider->gameObject());
    EXPECT_TRUE(grade->BaseCollider->gameObject().GetComponent<BaseCharacterCollider>());
  }
  // Loading and building the two models left no content reports.
  EXPECT_TRUE(rt().Content().Reports().empty());
}

// The model built again after an upgrade and a sinking is the kept copy of its first one: it sets
// its zoom and hands its own hull collider to the movement again.
TEST_F(ShipAppearance, AModelBuiltAgainIsTheKeptOneAndTakesTheHullAgain) {
  MakeRig();
  engine::GameObject& ship = MakeShip();
  auto brig = rt().Content().LoadTemplate("ship/models/brig");
  auto galleon = rt().Content().LoadTemplate("ship/models/galleon");
  ASSERT_TRUE(brig && galleon);
  engine::GameObject* first = scene().Instantiate(*brig, &ship.transform());
  ASSERT_NE(first, nullptr);
  scene().Destroy(*first);
  scene().Instantiate(*galleon, &ship.transform());
  // The destroyed brig counts as a kept copy once this frame has run.
  Frames(1);
  ASSERT_EQ(scene().KeptCopies(*brig), 1u);
  // Confirms that the galleon's zoom is in force, so the 120 read later can only come from the
  // brig applying its own again.
  ASSERT_EQ(base_->CameraDistance(), 140.0f);

  engine::GameObject* again = scene().Instantiate(*brig, &ship.transform());
  // The same object comes back rather than a new one, which also empties the store of kept copies.
  ASSERT_EQ(again, first);
  EXPECT_EQ(scene().KeptCopies(*brig), 0u);
  EXPECT_EQ(base_->CameraDistance(), 120.0f);
  EXPECT_EQ(move_->CameraDistance(), 145.0f);
  const ShipGrade* grade = again->GetComponent<ShipGrade>();
  ASSERT_NE(grade, nullptr);
  ASSERT_TRUE(grade->BaseCollider);
  EXPECT_EQ(movement_->BaseCollider(), grade->BaseCollider.Get());
  EXPECT_TRUE(grade->BaseCollider->gameObject().GetComponent<BaseCharacterCollider>());
}

class ShipCameraFocus : public ShipAppearance {
 protected:
  void SetUp() override {
    ShipAppearance::SetUp();
    // Set before the ship is made; a range of 40 takes in the enemies these tests place 30 away.
    Tuning().range = 40;
    engine::GameObject& ship = MakeShip();
    between_ = &scene().CreateObject("CameraBetween", nullptr, false);
    betweenMove_ = &scene().CreateObject("CameraBetweenMove", nullptr, false);
    // Created inactive so that the ship and both camera objects are assigned before the component
    // wakes. Its shooting reference is not assigned here; the first test expects the component to
    // have found it from the ship.
    engine::GameObject& object = scene().CreateObject("LookTarget", nullptr, false);
    focus_ = &object.AddComponent<LookTargetControl>();
    focus_->CharacterPos = &ship;
    focus_->CameraBetween = between_;
    focus_->CameraBetweenMove = betweenMove_;
    object.SetActive(true);
  }
  LookTargetControl* focus_ = nullptr;
  engine::GameObject* between_ = nullptr;
  engine::GameObject* betweenMove_ = nullptr;
};

TEST_F(ShipCameraFocus, InCombatTheFocusSettlesBetweenShipAndTarget) {
  EXPECT_EQ(focus_->shooting.Get(), shooting_);
  // The large health keeps the enemy alive through 300 frames, or 6 s, of the ship's fire.
  TestEnemy& enemy = MakeEnemy(Vector3{0, 0, 30}, 100000);
  Frames(300);
  EXPECT_NEAR(focus_->CurDump, 1.0f, 0.01f);
  // Halfway between the ship at z = 0 and the enemy at z = 30.
  EXPECT_EQ(focus_->TmpPos, (Vector3{0, 0, 15}));
  EXPECT_NEAR(focus_->transform().Position().z, 15.0f, 0.5f);
  EXPECT_TRUE(between_->ActiveSelf());
  EXPECT_FALSE(betweenMove_->ActiveSelf());
  // With no speed the ship stays put, so the camera switch comes from the stick input and not from
  // a change of position.
  movement_->speed = 0;
  stick().SetAxes(0.0f, 1.0f);
  Frames(1);
  EXPECT_TRUE(betweenMove_->ActiveSelf());
  EXPECT_FALSE(between_->ActiveSelf());
  (void)enemy;
}

TEST_F(ShipCameraFocus, WhenTheTargetDiesTheFocusDriftsBackAtTheSlowerRate) {
  TestEnemy& enemy = MakeEnemy(Vector3{0, 0, 30}, 100000);
  Frames(300);
  ASSERT_NEAR(focus_->CurDump, 1.0f, 0.01f);
  scene().Destroy(enemy.gameObject());
  // Lets the focus notice that its target is gone before the rate is sampled.
  Frames(1);

  // Each frame the rate eases toward 0.1 and the focus closes that fraction of the gap.
  float rate = focus_->CurDump;
  for (int i = 0; i < 200; ++i) {
    const Vector3 before = focus_->transform().Position();
    // The rate is eased first and the new value then moves the focus. From a rate of 1.0 and z =
    // 15, the rate becomes 0.982 and the focus closes 0.02 * 0.982 of the gap, ending near 14.705.
    const float expectedRate = engine::Mathf::Lerp(rate, 0.1f, kStep);
    Frames(1);
    EXPECT_FLOAT_EQ(focus_->CurDump, expectedRate);
    EXPECT_EQ(focus_->TmpPos, Vector3{});
    const Vector3 expected = Vector3::Lerp(before, Vector3{}, kStep * expectedRate);
    EXPECT_NEAR(focus_->transform().Position().z, expected.z, 1e-4f);
    // Carries the computed rate forward instead of the measured one, so the component is held to
    // the formula over the whole run.
    rate = expectedRate;
  }
  EXPECT_LT(focus_->CurDump, 0.2f);
  // At a steady rate of 1.0, 200 frames would leave about 15 * 0.98^200 = 0.26, so a value above 1
  // shows that the rate really fell.
  EXPECT_GT(focus_->transform().Position().z, 1.0f);  // still trailing: the slow rate
  EXPECT_FALSE(between_->ActiveSelf());
  EXPECT_FALSE(betweenMove_->ActiveSelf());
}

TEST_F(ShipAppearance, EnemyHullIsBuiltScaledAndPaintedThenTheConfiguratorGoes) {
  // Kept inactive while the type and scale are set, because activation builds the hull from them.
  engine::GameObject& enemy = scene().CreateObject("EnemyShip", nullptr, false);
  enemy.transform().SetPosition(Vector3{10, 0, 5});
  auto& configurator = enemy.AddComponent<ShipVisualConfigurator>();
  configurator.typeContruction = TypeContruction::Med;
  configurator.Scale = 1.5f;
  enemy.SetActive(true);
  ASSERT_TRUE(configurator.config);
  // The palette is compared before the next frame runs, as the configurator is removed in that
  // frame. After it, the test looks the component up again instead of using the old reference.
  const ShipVisualConfig& config = *configurator.config;
  ASSERT_EQ(enemy.transform().ChildCount(), 1);
  engine::Transform& hull = *enemy.transform().GetChild(0);
  EXPECT_EQ(hull.gameObject().Name(), "Hull_med");
  EXPECT_EQ(hull.Position(), (Vector3{10, 0, 5}));
  EXPECT_EQ(hull.LocalScale(), (Vector3{1.5f, 1.5f, 1.5f}));
  auto color = [&hull](const char* part) {
    return hull.Find(part)->gameObject().GetComponent<engine::ShapeRenderer>()->GetColor();
  };
  EXPECT_EQ(color("Hull"), config.BodyMaterial);
  EXPECT_EQ(color("Sail0"), config.SailsMaterial);
  EXPECT_EQ(color("Flag"), config.FlagMaterial);
  EXPECT_NE(color("Mast0"), config.BodyMaterial);  // masts are in no group
  Frames(1);
  EXPECT_EQ(enemy.GetComponent<ShipVisualConfigurator>(), nullptr);
  EXPECT_EQ(hull.gameObject().GetComponent<ShipColorScheme>(), nullptr);
  EXPECT_TRUE(rt().Content().Reports().empty());
}

TEST_F(ShipAppearance, FlagFollowsItsTargetByFrameTimeTimesSpeed) {
  engine::GameObject& target = scene().CreateObject("Target");
  target.transform().SetPosition(Vector3{10, 0, 0});
  FlagContoller& flag = scene().CreateObject("Flag").AddComponent<FlagContoller>();
  flag.target = &target;
  flag.speed = 5.0f;
  // The fraction is 0.1 * 5 = 0.5, so the flag covers half of the 10 units.
  Frames(1, 0.1f);
  EXPECT_NEAR(flag.transform().Position().x, 5.0f, 1e-4f);
  Frames(1, 0.5f);  // the fraction is clamped to 1
  EXPECT_NEAR(flag.transform().Position().x, 10.0f, 1e-4f);
}

}  // namespace
}  // namespace game::testing
