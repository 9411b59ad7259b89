#pragma once
// Player ship: steering. Turns the "Movement" joystick into heading and speed every frame,
// keeps the ship inside the sailing range (drawing it back toward the island with a warning past
// the limit) and stops forward motion in front of obstacles. The island's centre is the world
// origin, so a position's distance from the origin is its distance from the island.
//
// The ship object (GameData.character) carries this, Farming, CharacterShooting and
// CharacterHealth. Other parts push speed, addedSpeed and maxDistaceFromIsland in; nothing here is
// persisted. A steady frame does one ray cast and allocates nothing.

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Component.h"
#include "game/ship/MovementJoystick.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace game {

class Farming;
struct ShipSpecialStats;

class CharacterMovement : public engine::Component {
 public:
  /// Last joystick reading: (horizontal, vertical, 0).
  engine::Vector3 movePosition;
  /// Sailing speed from the speed level plus the speed bonus (the shipyard writes it).
  int speed = 0;
  /// Crew speed bonus.
  int addedSpeed = 0;
  /// Length of the obstacle probe ahead of the ship.
  float distance = 6.0f;
  /// Layers that count as obstacles (the island and solid scenery by default).
  int layerMask = 1 << 13;
  /// The ship's current model.
  engine::Ref<engine::GameObject> VisualShip;
  /// The ship's own animation controller.
  engine::Ref<engine::Animator> animator;
  /// The steering camera, active exactly while the joystick is held.
  engine::Ref<engine::GameObject> moveCamera;
  /// The hull collider that zone triggers compare against; a new model replaces it.
  engine::Ref<engine::Collider> baseCollider;
  engine::Ref<engine::GameObject> baseColliderObject;
  /// Sailing range: the largest allowed distance from the island (the lighthouse writes it).
  float maxDistaceFromIsland = 0.0f;
  /// The hold on the same object (found on creation when not set).
  engine::Ref<Farming> farming;
  /// Name of the tuning table (assets/tables/<name>.json).
  std::string shipSpecialStats = "ship_special_stats";

  /// speed + addedSpeed.
  int GetCharacterSpeed() const { return speed + addedSpeed; }
  /// The localised "warning_text_upgrade_lighthouse".
  const std::string& upgradeLighthouse();
  /// The hull collider (or none).
  engine::Collider* BaseCollider() const { return baseCollider.Get(); }
  /// The tuning record (loaded on creation).
  const ShipSpecialStats* SpecialStats() const { return specialStats_.get(); }
  /// The steering joystick.
  MovementJoystick& Joystick() { return joystick_; }

  /// Fraction of the way per second (times frame time) that the ship is drawn back past the
  /// range limit, and the distance from the island's centre of the point it is drawn to.
  static constexpr float kPullBackRate = 0.03f;
  static constexpr float kPullBackPoint = 30.0f;

  void Fields(engine::FieldVisitor& v) override;
  void Awake() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;

 private:
  void KeepInRange(float deltaTime);
  bool ObstacleAhead();

  MovementJoystick joystick_;
  std::shared_ptr<const ShipSpecialStats> specialStats_;
  engine::PhysicsWorld* physics_ = nullptr;
  std::string upgradeLighthouse_;
  bool upgradeLighthouseLoaded_ = false;
};

}  // namespace game
