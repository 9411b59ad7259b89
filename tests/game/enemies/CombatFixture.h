#pragma once
// A small runtime for the combat tests: the publisher's test kit, GameData with a main canvas,
// a wallet and a camera, and helpers that build a ship, enemies and spawn points in code.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/content/Template.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/time/DeviceClock.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/RegisterComponents.h"
#include "game/buildings/BuildingAcademy.h"
#include "game/core/GameData.h"
#include "game/core/ShipBuffsStatsHolder.h"
#include "game/core/TableLoader.h"
#include "game/core/Utils.h"
#include "game/core/Wallet.h"
#include "game/enemies/Enemies.h"
#include "game/enemies/ProjectileEnemy.h"
#include "game/enemies/TypeEnemies.h"
#include "game/loot/TakeLostedLoot.h"
#include "game/publisher/Vorlane.h"
#include "game/publisher/VorlaneTestKit.h"
#include "game/ship/BaseCharacterCollider.h"
#include "game/ship/CharacterHealth.h"
#include "game/ship/CharacterMovement.h"
#include "game/ship/CharacterShooting.h"
#include "game/ship/Farming.h"
#include "tests/game/StoredGameFixture.h"

namespace game::testing {

class CombatFixture : public StoredGameFixture {
 protected:
  static constexpr const char* kBar = "enemies/ui/health_bar";

  CombatFixture() : StoredGameFixture("seven-combat-") {}

  /// A fresh runtime forgets the scene objects found in the last one.
  void AfterBoot() override {
    data_ = nullptr;
    wallet_ = nullptr;
    canvas_ = nullptr;
  }

  /// GameData with a main canvas, a wallet and a main camera looking down at the island.
  GameData& MakeWorld() {
    engine::GameObject& canvasObject = scene().CreateObject("Canvas");
    canvasObject.AddComponent<engine::RectTransform>();
    canvas_ = &canvasObject.AddComponent<engine::Canvas>();
    engine::GameObject& camera = scene().CreateObject("Main Camera");
    camera.SetTag(engine::Camera::kMainCameraTag);
    camera.transform().SetPosition(engine::Vector3{0, 120, -120});
    camera.transform().LookAt(engine::Vector3{0, 0, 0});
    camera.AddComponent<engine::Camera>();
    engine::GameObject& services = scene().CreateObject("GameServices", nullptr, false);
    data_ = &services.AddComponent<GameData>();
    data_->canvas = canvas_;
    data_->interactiveCanvas = canvas_;
    // The loot templates the island scenes use.
    data_->chest.name = "loot/chest";
    data_->lootVisual.name = "loot/barrel_pile";
    data_->lostLoot.name = "loot/lost_loot";
    wallet_ = &services.AddComponent<Wallet>();
    services.SetActive(true);
    return *data_;
  }

  /// The ship in code: firing sphere, movement, hold, health and gunnery on one object, and a
  /// hull child (BaseCharacterCollider) that zones and projectiles react to. `reach` is added to
  /// the firing radius of the tuning table.
  engine::GameObject& MakeShip(engine::Vector3 position, float sailingRange = 1000.0f,
                               float reach = 0.0f) {
    engine::GameObject& ship = scene().CreateObject("Ship", nullptr, false);
    ship.transform().SetPosition(position);
    ship.SetLayer(8);
    ship.AddComponent<engine::SphereCollider>().SetTrigger(true);
    movement_ = &ship.AddComponent<CharacterMovement>();
    movement_->maxDistaceFromIsland = sailingRange;
    farming_ = &ship.AddComponent<Farming>();
    farming_->sizeFromShipyard = 20;
    health_ = &ship.AddComponent<CharacterHealth>();
    health_->maxHealth = 100;
    health_->HpBar.name = kBar;
    shooting_ = &ship.AddComponent<CharacterShooting>();
    shooting_->addedRange = reach;
    engine::GameObject& hull = scene().CreateObject("Hull", &ship.transform());
    auto& box = hull.AddComponent<engine::BoxCollider>();
    box.SetTrigger(true);
    box.SetSize(engine::Vector3{3, 3, 8});
    hull.AddComponent<BaseCharacterCollider>();
    movement_->baseCollider = &box;
    if (data_) data_->character = &ship;
    ship.SetActive(true);
    return ship;
  }

  /// An enemy of kind T with a box volume, set up by `configure` before it wakes.
  template <class T = Enemies>
  T& MakeEnemy(engine::Vector3 position,
               const std::function<void(std::type_identity_t<T>&)>& configure = {}) {
    engine::GameObject& object = scene().CreateObject("Enemy", nullptr, false);
    object.transform().SetPosition(position);
    auto& box = object.AddComponent<engine::BoxCollider>();
    box.SetTrigger(true);
    box.SetSize(engine::Vector3{4, 6, 10});
    T& enemy = object.AddComponent<T>();
    enemy.maxHealth = 100;
    if (configure) configure(enemy);
    object.SetActive(true);
    return enemy;
  }

  /// A code template that builds an enemy of kind T like MakeEnemy.
  template <class T = Enemies>
  static std::shared_ptr<engine::Template> EnemyTemplate(
      std::function<void(std::type_identity_t<T>&)> configure = {}) {
    return engine::Template::FromBuilder(
        "test/enemy", [configure](engine::Scene& scene, engine::Transform* parent) {
          engine::GameObject& object = scene.CreateObject("SpawnedEnemy", parent);
          auto& box = object.AddComponent<engine::BoxCollider>();
          box.SetTrigger(true);
          box.SetSize(engine::Vector3{4, 6, 10});
          T& enemy = object.AddComponent<T>();
          enemy.maxHealth = 100;
          if (configure) configure(enemy);
          return &object;
        });
  }

  /// A spawn point creating `enemy`, set up by `configure` before it wakes.
  TypeEnemies& MakeSpawn(engine::Vector3 position, std::shared_ptr<const engine::Template> enemy,
                         const std::function<void(TypeEnemies&)>& configure = {}) {
    engine::GameObject& object = scene().CreateObject("SpawnPoint", nullptr, false);
    object.transform().SetPosition(position);
    TypeEnemies& spawn = object.AddComponent<TypeEnemies>();
    spawn.Enemy.value = std::move(enemy);
    spawn.Enemy.name = spawn.Enemy.value ? "test/enemy" : "";
    spawn.Timer.name = "enemies/ui/spawn_timer";
    if (configure) configure(spawn);
    object.SetActive(true);
    return spawn;
  }

  /// An academy whose spawn-reduce buff in force is `reduce` (rows 0 and `reduce`, level 1).
  void SetSpawnReduce(float reduce) {
    auto table = std::make_shared<AcademyBuffsConfig>();
    table->respawnTimeReduce.resize(2);
    table->respawnTimeReduce[1].Value = reduce;
    rt().Service<TableLoader>().Put<AcademyBuffsConfig>("combat_academy", table);
    if (data_ && !data_->academy) {
      engine::GameObject& object = scene().CreateObject("Academy", nullptr, false);
      auto& academy = object.AddComponent<BuildingAcademy>();
      academy.buildingType = BuildingType::Academy;
      academy.academyBuffsConfig = "combat_academy";
      object.SetActive(true);
      data_->academy = &object;
    }
    ShipBuffsStatsHolder().Set(BuffType::SpawnReduce, 1);
  }

  /// The enemy a spawn point created, or nullptr.
  static Enemies* SpawnedEnemy(const TypeEnemies& spawn) {
    engine::GameObject* object = spawn.currentEnemy.Get();
    return object ? object->GetComponent<Enemies>() : nullptr;
  }

  /// Sizes of the lost-cargo piles lying in the scene, oldest first.
  std::vector<int> LostPiles() {
    std::vector<int> sizes;
    for (const TakeLostedLoot* pile : scene().FindObjectsOfType<TakeLostedLoot>())
      sizes.push_back(pile->Size);
    return sizes;
  }

  /// Live enemy projectiles.
  size_t ProjectileCount() { return scene().FindObjectsOfType<ProjectileEnemy>().size(); }

  GameData* data_ = nullptr;
  Wallet* wallet_ = nullptr;
  engine::Canvas* canvas_ = nullptr;
  CharacterMovement* movement_ = nullptr;
  Farming* farming_ = nullptr;
  CharacterHealth* health_ = nullptr;
  CharacterShooting* shooting_ = nullptr;
};

}  // namespace game::testing
