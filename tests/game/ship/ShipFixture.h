#pragma once
// A small runtime for the player ship's tests: the publisher's test kit, the engine's content
// types, a "Movement" joystick, and helpers that build a ship, enemies and obstacles in code.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/anim/RegisterAnim.h"
#include "engine/camera/RegisterCamera.h"
#include "engine/fx/RegisterFx.h"
#include "engine/input/Joystick.h"
#include "engine/input/RegisterInput.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/RegisterPhysics.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/RegisterRender.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/time/DeviceClock.h"
#include "game/RegisterComponents.h"
#include "game/core/TableLoader.h"
#include "game/core/Utils.h"
#include "game/enemies/Enemies.h"
#include "game/publisher/Vorlane.h"
#include "game/publisher/VorlaneTestKit.h"
#include "game/ship/CharacterHealth.h"
#include "game/ship/CharacterMovement.h"
#include "game/ship/CharacterShooting.h"
#include "game/ship/Farming.h"
#include "game/ship/ShipSpecialStats.h"

namespace game::testing {

/// The enemy fixture: the enemy core with a box volume, counting its deaths.
class TestEnemy : public Enemies {
 public:
  int deaths = 0;
  void Die() override {
    ++deaths;
    Enemies::Die();
  }
};

class ShipFixture : public ::testing::Test {
 protected:
  static constexpr float kStep = 0.02f;  // one physics step per frame

  void SetUp() override {
    engine::RegisterPhysicsComponents();
    engine::RegisterRenderComponents();
    engine::RegisterCameraComponents();
    engine::RegisterInputComponents();
    engine::RegisterFxComponents();
    engine::RegisterAnimComponents();
    RegisterComponents();
    engine::RuntimeConfig config;
    config.assetsDir = SEVEN_ASSETS_DIR;
    config.deviceClock = std::make_unique<engine::ManualClock>();
    runtime_ = std::make_unique<engine::Runtime>(std::move(config));
    kit_ = &VorlaneTestKit::Install();
    kit_->SetRecordQueries(false);
    Utils::ResetCachedTexts();
    stick_ = &scene().CreateObject("Movement").AddComponent<engine::Joystick>();
  }
  void TearDown() override {
    runtime_.reset();
    Vorlane::SetKit(nullptr);
    Utils::ResetCachedTexts();
  }

  engine::Runtime& rt() { return *runtime_; }
  engine::Scene& scene() { return runtime_->GetScene(); }
  VorlaneTestKit& kit() { return *kit_; }
  engine::Joystick& stick() { return *stick_; }
  void Frames(int count, float dt = kStep) { runtime_->RunFrames(count, dt); }

  /// The tuning table, shared by every part that reads it (tests change it in place).
  ShipSpecialStats& Tuning() {
    return *TableLoader::Load<ShipSpecialStats>(ShipSpecialStats::kDefaultName);
  }

  /// A ship in code: movement, hold, health and gunnery on one object with the firing sphere.
  /// `ports` gun ports are made, all active.
  engine::GameObject& MakeShip(engine::Vector3 position = {}, int ports = 6) {
    engine::GameObject& ship = scene().CreateObject("Ship", nullptr, false);
    ship.transform().SetPosition(position);
    ship.SetLayer(8);
    auto& sphere = ship.AddComponent<engine::SphereCollider>();
    sphere.SetTrigger(true);
    movement_ = &ship.AddComponent<CharacterMovement>();
    movement_->maxDistaceFromIsland = 1000.0f;
    farming_ = &ship.AddComponent<Farming>();
    health_ = &ship.AddComponent<CharacterHealth>();
    shooting_ = &ship.AddComponent<CharacterShooting>();
    shooting_->_projectile.name = "ship/cannonball";
    shooting_->_shotFx.name = "ship/shot_fx";
    for (int i = 0; i < ports; ++i) {
      engine::GameObject& port =
          scene().CreateObject("GunPort" + std::to_string(i), &ship.transform());
      port.transform().SetLocalPosition(engine::Vector3{i % 2 ? 1.5f : -1.5f, 1.0f, 0.0f});
      shooting_->projectileSpawn.push_back(&port);
    }
    ship.SetActive(true);
    return ship;
  }

  /// An enemy with a box volume, created inactive, set up, then activated.
  TestEnemy& MakeEnemy(engine::Vector3 position, int maxHealth = 100,
                       EnemyType type = EnemyType::EnemyShip) {
    engine::GameObject& object = scene().CreateObject("Enemy", nullptr, false);
    object.transform().SetPosition(position);
    auto& box = object.AddComponent<engine::BoxCollider>();
    box.SetTrigger(true);
    box.SetSize(engine::Vector3{4.0f, 6.0f, 8.0f});
    auto& enemy = object.AddComponent<TestEnemy>();
    enemy.maxHealth = maxHealth;
    enemy.typeEnemy = type;
    object.SetActive(true);
    return enemy;
  }

  /// A solid box on the barrier layer (13), like the island.
  engine::GameObject& MakeBarrier(engine::Vector3 position, engine::Vector3 size) {
    engine::GameObject& object = scene().CreateObject("Barrier");
    object.SetLayer(Enemies::kBarrierLayer);
    object.transform().SetPosition(position);
    object.AddComponent<engine::BoxCollider>().SetSize(size);
    return object;
  }

  CharacterMovement* movement_ = nullptr;
  Farming* farming_ = nullptr;
  CharacterHealth* health_ = nullptr;
  CharacterShooting* shooting_ = nullptr;

 private:
  std::unique_ptr<engine::Runtime> runtime_;
  VorlaneTestKit* kit_ = nullptr;
  engine::Joystick* stick_ = nullptr;
};

}  // namespace game::testing
