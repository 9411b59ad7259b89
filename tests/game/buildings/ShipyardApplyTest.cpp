/*
 * Checks how stored upgrade levels become working values on a ship. Each test writes preferences,
 * creates a ship and a shipyard building, and runs a frame so the shipyard can copy its values to
 * the shooting, movement, farming and health parts. Expected numbers come from the same progress
 * table the game loads, not from constants. Preferences therefore have to be written before that
 * frame, or be followed by a call to Apply(). Other cases cover the wait for the publisher kit,
 * the choice of model and scale, the gun ports and the animator flag.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/content/ContentLoader.h"
#include "engine/prefs/Preferences.h"
#include "game/buildings/BuildingShipyard.h"
#include "game/core/TableLoader.h"
#include "game/ship/ShipAdditionalStats.h"
#include "game/ship/ShipGrade.h"
#include "game/ship/ShipProgressConfig.h"
#include "tests/game/ship/ShipFixture.h"

namespace game::testing {
namespace {

using engine::Vector3;

// The shipyard applies the stored stat levels to the ship when it starts and on every Apply().
class ShipApplier : public ShipFixture {
 protected:
  // The building is created inactive and switched on only after its type is set, so the shipyard
  // never starts with the wrong type. Callers still have to run a frame before the ship has its
  // values.
  BuildingShipyard& MakeShipWithApplier(int ports = 6) {
    ship_ = &MakeShip(Vector3{}, ports);
    engine::GameObject& building = scene().CreateObject("Shipyard", nullptr, false);
    auto& shipyard = building.AddComponent<BuildingShipyard>();
    shipyard.buildingType = BuildingType::Shipyard;
    building.SetActive(true);
    return shipyard;
  }
  int ActivePorts() {
    int active = 0;
    for (const auto& port : shooting_->projectileSpawn) active += port->ActiveSelf() ? 1 : 0;
    return active;
  }
  const ShipProgressConfig& Table() {
    return *TableLoader::Load<ShipProgressConfig>(ShipProgressConfig::kDefaultName);
  }
  engine::Preferences& prefs() { return rt().Prefs(); }
  // Null until MakeShipWithApplier runs, and owned by the scene: once the ship is destroyed, this
  // must be set again before use.
  engine::GameObject* ship_ = nullptr;
};

// Bonuses are cut toward zero before they are added: 2.9 damage adds 2, and -0.5 hold adds 0
// instead of taking one away.
TEST_F(ShipApplier, StoredLevelsPlusTruncatedBonusesReachTheShipsParts) {
  prefs().SetInt("ship_damage", 3);
  prefs().SetInt("ship_speed", 2);
  prefs().SetInt("ship_hold", 1);
  prefs().SetInt("ship_health", 4);
  prefs().SetInt("ship_guns", 2);
  // This object is not passed to the shipyard, so what Set records must be in place before the
  // ship is made.
  ShipAdditionalStats bonus;
  bonus.Set(ShipParamentersType::Damage, 2.9f);
  bonus.Set(ShipParamentersType::Speed, 1.0f);
  bonus.Set(ShipParamentersType::Hold, -0.5f);
  bonus.Set(ShipParamentersType::Health, 50.0f);  // counted, but enters no ship value
  MakeShipWithApplier();
  Frames(1);

  const ShipProgressConfig& table = Table();
  EXPECT_EQ(shooting_->damage, table.GetDamageByLevel(3)->Value + 2);
  EXPECT_EQ(movement_->speed, table.GetSpeedByLevel(2)->Value + 1);
  EXPECT_EQ(farming_->sizeFromShipyard, table.GetHoldSizeByLevel(1)->Value);
  EXPECT_EQ(farming_->holdSize, table.GetHoldSizeByLevel(1)->Value);
  EXPECT_EQ(health_->maxHealth, table.GetMaxHealthByLevel(4)->Value);
  // A newly equipped ship starts with full health, not just a higher maximum.
  EXPECT_EQ(health_->currentHp, static_cast<float>(table.GetMaxHealthByLevel(4)->Value));
  EXPECT_EQ(ActivePorts(), table.GetNumberOfGunsByLevel(2)->Value);
  ASSERT_TRUE(movement_->VisualShip);
  EXPECT_EQ(movement_->VisualShip->Name(), "Model_sloop");
  EXPECT_TRUE(movement_->BaseCollider());
  EXPECT_TRUE(rt().Content().Reports().empty());
}

// Ten frames without the kit must leave the damage at 0 and the ship without a model. One frame
// after it is ready, the level 0 values arrive, as no level was stored.
TEST_F(ShipApplier, WaitsUntilThePublisherKitIsReady) {
  kit().SetInitialized(false);
  MakeShipWithApplier();
  Frames(10);
  EXPECT_EQ(shooting_->damage, 0);
  EXPECT_FALSE(movement_->VisualShip);
  kit().SetInitialized(true);
  Frames(1);
  EXPECT_EQ(shooting_->damage, Table().GetDamageByLevel(0)->Value);
  EXPECT_TRUE(movement_->VisualShip);
}

TEST_F(ShipApplier, ModelAndScaleFollowTheShipLevelAndKeepTheLastPastTheTable) {
  struct Case {
    int shipLevel;
    const char* model;
  };
  const ShipProgressConfig& table = Table();
  for (Case c : {Case{1, "Model_sloop"}, Case{3, "Model_brig"}, Case{40, "Model_galleon"}}) {
    prefs().SetInt("_ship_level", c.shipLevel);
    BuildingShipyard& applier = MakeShipWithApplier();
    Frames(1);
    ASSERT_TRUE(movement_->VisualShip) << c.shipLevel;
    EXPECT_EQ(movement_->VisualShip->Name(), c.model);
    // Ship levels count from 1 and the table from 0, so level 3 reads entry 2. Level 40 asks for
    // entry 39, which the clamped lookup brings back to the last one.
    const float scale = table.GetClampedShipScaleByLevel(c.shipLevel - 1)->Value;
    EXPECT_EQ(movement_->VisualShip->transform().LocalScale(), (Vector3{scale, scale, scale}));
    EXPECT_TRUE(applier.anim);
    // Ship and building both go before the next case, and the extra frame lets the removal finish,
    // so only one pair is present at a time.
    scene().Destroy(applier.gameObject());
    scene().Destroy(*ship_);
    Frames(1);
  }
}

TEST_F(ShipApplier, ApplyingAgainReplacesTheModelAndItsHull) {
  BuildingShipyard& applier = MakeShipWithApplier();
  Frames(1);
  engine::Ref<engine::GameObject> first = movement_->VisualShip;
  prefs().SetInt("_ship_level", 6);
  applier.Apply();
  Frames(1);
  // The reference turns empty once its object is destroyed, which proves that the old model was
  // removed and not just hidden. The hull collider must now hang under the new model.
  EXPECT_FALSE(first);
  ASSERT_TRUE(movement_->VisualShip);
  EXPECT_EQ(movement_->VisualShip->Name(), "Model_frigate");
  EXPECT_EQ(movement_->baseColliderObject->transform().Parent(),
            &movement_->VisualShip->transform());
}

// The ship has four ports. Asking for five activates none instead of the four that exist, and the
// cases share one ship, so 5 after 4 also shows that ports already active are switched off.
TEST_F(ShipApplier, GunPortsActivateUpToTheGunsValueAndNoneWhenItDoesNotFit) {
  MakeShipWithApplier(4);
  struct Case {
    int guns;
    int active;
  };
  for (Case c : {Case{2, 2}, Case{4, 4}, Case{5, 0}, Case{0, 0}, Case{-1, 0}}) {
    BuildingShipyard::AddGunsToShip(*ship_, c.guns);
    EXPECT_EQ(ActivePorts(), c.active) << c.guns;
  }
}

TEST_F(ShipApplier, ModelsMovedFlagFollowsTheStick) {
  BuildingShipyard& applier = MakeShipWithApplier();
  Frames(1);
  ASSERT_TRUE(applier.anim);
  // Zero speed takes the ship's own motion out of the picture, so the flag can only come from the
  // stick. It is set after the first frame because applying the stats writes the speed.
  movement_->speed = 0;
  stick().SetAxes(0.0f, 1.0f);
  Frames(1);
  EXPECT_TRUE(applier.anim->GetBool("Moved"));
  stick().SetAxes(0.0f, 0.0f);
  Frames(1);
  EXPECT_FALSE(applier.anim->GetBool("Moved"));
}

}  // namespace
}  // namespace game::testing
