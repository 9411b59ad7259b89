#include "game/ship/CharacterMovement.h"

#include "engine/anim/Animator.h"
#include "engine/content/FieldVisitor.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "game/core/GameData.h"
#include "game/core/TableLoader.h"
#include "game/publisher/Vorlane.h"
#include "game/ship/Farming.h"
#include "game/ship/ShipSpecialStats.h"

namespace game {

void CharacterMovement::Fields(engine::FieldVisitor& v) {
  v.Field("speed", speed);
  v.Field("addedSpeed", addedSpeed);
  v.Field("distance", distance);
  v.Field("layerMask", layerMask);
  v.Field("VisualShip", VisualShip);
  v.Field("animator", animator);
  v.Field("moveCamera", moveCamera);
  v.Field("baseCollider", baseCollider);
  v.Field("baseColliderObject", baseColliderObject);
  v.Field("maxDistaceFromIsland", maxDistaceFromIsland);
  v.Field("farming", farming);
  v.Field("shipSpecialStats", shipSpecialStats);
}

void CharacterMovement::Awake() {
  if (!farming) farming = GetComponent<Farming>();
  if (!animator) animator = GetComponent<engine::Animator>();
  specialStats_ = TableLoader::Load<ShipSpecialStats>(shipSpecialStats);
  physics_ = &runtime().Service<engine::PhysicsWorld>();
}

const std::string& CharacterMovement::upgradeLighthouse() {
  if (!upgradeLighthouseLoaded_) {
    upgradeLighthouse_ = Vorlane::getLocalizedString("warning_text_upgrade_lighthouse");
    upgradeLighthouseLoaded_ = true;
  }
  return upgradeLighthouse_;
}

void CharacterMovement::Update() {
  const float dt = runtime().Clock().DeltaTime();
  engine::Transform& ship = transform();
  const float d = ship.Position().Magnitude();

  // 1. Range limit: at or past it the ship is only drawn back.
  if (d >= maxDistaceFromIsland) KeepInRange(dt);

  // 2. Forward motion, only with a clear probe and inside the range.
  engine::Joystick* stick = joystick_.Get();
  const float deflection = stick ? stick->Deflection() : 0.0f;
  if (deflection > 0.0f && d < maxDistaceFromIsland && !ObstacleAhead())
    ship.Translate(ship.Forward() * (deflection * dt * static_cast<float>(GetCharacterSpeed())));

  // 3. Heading: stick up is world +Z, stick right world +X; a centred stick keeps the heading.
  const float h = stick ? stick->Horizontal() : 0.0f;
  const float v = stick ? stick->Vertical() : 0.0f;
  movePosition = engine::Vector3{h, v, 0.0f};
  if (h != 0.0f || v != 0.0f) ship.LookAt(ship.Position() + engine::Vector3{h, 0.0f, v});

  // 4. The steering camera follows the stick.
  if (engine::GameObject* camera = moveCamera.Get()) {
    const bool held = stick && stick->IsHeld();
    if (camera->ActiveSelf() != held) camera->SetActive(held);
  }
}

void CharacterMovement::KeepInRange(float deltaTime) {
  engine::Transform& ship = transform();
  const float t = engine::Mathf::Clamp01(deltaTime * kPullBackRate);
  const engine::Vector3 home = ship.Forward() * -kPullBackPoint;
  ship.SetPosition(engine::Vector3::Lerp(ship.Position(), home, t));
  // The warning helper drops the request while a warning is on screen.
  if (GameData* data = scene().FindObjectOfType<GameData>())
    data->ShowWarningText(upgradeLighthouse());
}

bool CharacterMovement::ObstacleAhead() {
  if (distance <= 0.0f) return false;
  engine::RaycastHit hit;
  const engine::Transform& ship = transform();
  return physics_->Raycast(ship.Position(), ship.Forward(), distance, hit, layerMask);
}

void CharacterMovement::OnApplicationPause(bool /*paused*/) {
  // Switching the stick off and on again drops a touch held across the pause.
  if (engine::Joystick* stick = joystick_.Get()) {
    stick->SetEnabled(false);
    stick->SetEnabled(true);
  }
}

}  // namespace game
