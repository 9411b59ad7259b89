// The player ship as the islands place it: the template in a headless runtime around an island,
// steered by a scripted joystick, with the stats of its stored levels.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/camera/VirtualCamera.h"
#include "engine/content/ContentLoader.h"
#include "engine/math/Mathf.h"
#include "engine/prefs/Preferences.h"
#include "game/buildings/BuildingShipyard.h"
#include "game/core/TableLoader.h"
#include "game/ship/CameraRig.h"
#include "game/ship/LookTargetControl.h"
#include "game/ship/ShipGrade.h"
#include "game/ship/ShipProgressConfig.h"
#include "tests/game/ship/ShipFixture.h"

namespace game::testing {
namespace {

using engine::Vector3;

constexpr float kIslandHalfSize = 20.0f;

class ShipScenario : public ShipFixture {
 protected:
  void SetUp() override {
    ShipFixture::SetUp();
    island_ = &MakeBarrier(Vector3{}, Vector3{2 * kIslandHalfSize, 10, 2 * kIslandHalfSize});
  }
  engine::GameObject& PlaceShip(Vector3 position) {
    auto tmpl = rt().Content().LoadTemplate("ship/player_ship");
    EXPECT_TRUE(tmpl);
    engine::GameObject* ship = scene().Instantiate(*tmpl, position, engine::Quaternion::Identity());
    EXPECT_NE(ship, nullptr);
    movement_ = ship->GetComponent<CharacterMovement>();
    farming_ = ship->GetComponent<Farming>();
    health_ = ship->GetComponent<CharacterHealth>();
    shooting_ = ship->GetComponent<CharacterShooting>();
    // The island's shipyard applies the stored levels; here the ship stands alone.
    BuildingShipyard::ApplyShipStats(
        *ship, *TableLoader::Load<ShipProgressConfig>(ShipProgressConfig::kDefaultName));
    return *ship;
  }
  // Steers along `direction` (X-Z) with the stick fully pushed.
  void Steer(Vector3 direction) {
    const Vector3 d = Vector3{direction.x, 0, direction.z}.Normalized();
    stick().SetAxes(d.x, d.z);
  }
  static float Distance(const engine::GameObject& ship) {
    const Vector3 p = ship.transform().Position();
    return std::sqrt(p.x * p.x + p.z * p.z);
  }
  int ActivePorts() {
    int active = 0;
    for (const auto& port : shooting_->projectileSpawn) active += port->ActiveSelf() ? 1 : 0;
    return active;
  }
  engine::GameObject* island_ = nullptr;
};

TEST_F(ShipScenario, TemplateIsWiredAndBuildsWithoutContentProblems) {
  engine::GameObject& ship = PlaceShip(Vector3{0, 0, -60});
  Frames(1);
  EXPECT_TRUE(rt().Content().Reports().empty());
  ASSERT_TRUE(movement_ && farming_ && health_ && shooting_);
  EXPECT_EQ(shooting_->projectileSpawn.size(), 8u);
  EXPECT_TRUE(shooting_->rangeFx);
  EXPECT_TRUE(movement_->moveCamera);
  EXPECT_GT(movement_->maxDistaceFromIsland, 0.0f);
  EXPECT_EQ(ship.GetComponent<engine::SphereCollider>()->Radius(), shooting_->FiringRadius());

  CameraRig* rig = CameraRig::Instance();
  ASSERT_NE(rig, nullptr);
  EXPECT_EQ(rig->transform().Parent(), nullptr);  // left the ship so the focus can trail it
  ASSERT_EQ(rig->BaseCamera.size(), 2u);
  ASSERT_EQ(rig->MoveCamera.size(), 2u);
  auto* focus = scene().FindObjectOfType<LookTargetControl>();
  ASSERT_NE(focus, nullptr);
  EXPECT_EQ(focus->CharacterPos.Get(), &ship);
  EXPECT_EQ(focus->shooting.Get(), shooting_);
  // The model of ship level 1 set the framing distances.
  auto* grade = movement_->VisualShip->GetComponent<ShipGrade>();
  ASSERT_NE(grade, nullptr);
  EXPECT_EQ(rig->BaseCamera[0]->CameraDistance(), grade->BaseZoom);
  EXPECT_EQ(rig->MoveCamera[0]->CameraDistance(), grade->MoveZoom);
}

TEST_F(ShipScenario, SailsAroundTheIslandStopsAtItAndFiresWithItsStoredStats) {
  engine::Preferences& prefs = rt().Prefs();
  prefs.SetInt("ship_damage", 2);
  prefs.SetInt("ship_speed", 4);
  prefs.SetInt("ship_guns", 1);
  engine::GameObject& ship = PlaceShip(Vector3{0, 0, -60});
  Frames(2);
  const ShipProgressConfig& table =
      *TableLoader::Load<ShipProgressConfig>(ShipProgressConfig::kDefaultName);
  const int damage = table.GetDamageByLevel(2)->Value;
  ASSERT_EQ(shooting_->damage, damage);
  ASSERT_EQ(movement_->speed, table.GetSpeedByLevel(4)->Value);
  ASSERT_EQ(ActivePorts(), table.GetNumberOfGunsByLevel(1)->Value);
  const float range = movement_->maxDistaceFromIsland;

  // 1. Once around the island on a circle of radius 60.
  float turned = 0.0f;
  float lastAngle = std::atan2(ship.transform().Position().z, ship.transform().Position().x);
  float nearest = 1e9f, farthest = 0.0f;
  for (int frame = 0; frame < 3000 && turned < 2.0f * engine::Mathf::kPi; ++frame) {
    const Vector3 p = ship.transform().Position();
    const Vector3 radial = Vector3{p.x, 0, p.z}.Normalized();
    const Vector3 tangent{-radial.z, 0, radial.x};
    Steer(tangent + radial * ((60.0f - Distance(ship)) * 0.05f));
    Frames(1);
    const float angle = std::atan2(ship.transform().Position().z, ship.transform().Position().x);
    float step = angle - lastAngle;
    if (step > engine::Mathf::kPi) step -= 2.0f * engine::Mathf::kPi;
    if (step < -engine::Mathf::kPi) step += 2.0f * engine::Mathf::kPi;
    turned += step;
    lastAngle = angle;
    nearest = std::min(nearest, Distance(ship));
    farthest = std::max(farthest, Distance(ship));
  }
  EXPECT_GE(turned, 2.0f * engine::Mathf::kPi);
  EXPECT_GT(nearest, 50.0f);
  EXPECT_LT(farthest, 70.0f);

  // 2. Straight out to sea: the range holds it.
  farthest = 0.0f;
  for (int frame = 0; frame < 600; ++frame) {
    Steer(ship.transform().Position());
    Frames(1);
    farthest = std::max(farthest, Distance(ship));
  }
  const float oneStep = static_cast<float>(movement_->GetCharacterSpeed()) * kStep;
  EXPECT_LE(farthest, range + oneStep);
  EXPECT_GT(farthest, range - 1.0f);

  // 3. Straight at the island: it stops in front of the shore.
  for (int frame = 0; frame < 800; ++frame) {
    Steer(ship.transform().Position() * -1.0f);
    Frames(1);
  }
  const Vector3 stopped = ship.transform().Position();
  Frames(50);
  EXPECT_EQ(ship.transform().Position(), stopped);
  const float shore = std::max(std::fabs(stopped.x), std::fabs(stopped.z));
  EXPECT_GT(shore, kIslandHalfSize);
  EXPECT_LE(shore, kIslandHalfSize + movement_->distance + oneStep);

  // 4. Let go beside an enemy in range with a clear line: it turns its broadside and fires.
  stick().SetAxes(0.0f, 0.0f);
  const Vector3 side = stopped.Normalized();
  const Vector3 along{-side.z, 0, side.x};
  TestEnemy& enemy = MakeEnemy(stopped + side * 20.0f + along * 10.0f, 100000);
  Frames(300);  // 6 s
  ASSERT_EQ(shooting_->TargetEnemy.Get(), &enemy);
  const float lost = 100000.0f - enemy.currentHp;
  EXPECT_GE(lost, static_cast<float>(3 * damage));  // a volley of three balls at least
  EXPECT_EQ(static_cast<int>(lost) % damage, 0);
  const Vector3 toEnemy = (enemy.transform().Position() - ship.transform().Position()).Normalized();
  EXPECT_LT(engine::Vector3::Dot(ship.transform().Right(), toEnemy), -0.95f);
}

}  // namespace
}  // namespace game::testing
