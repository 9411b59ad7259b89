/*
 * Runs a temporary camera flight to a target and ends it by deactivating its own object. FlyTo
 * sets the followed object on the scene's mission camera and enables it; OnEnable resets the timer
 * and the warning flag, and Update then waits until the target is in view, warns once if it lies
 * out of range, and counts down. A press or a missing target ends the flight at once. The static
 * helpers find everything through GameData, so they can be called without an instance.
 */
#include "game/missions/FindMissionCamera.h"

#include <limits>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/input/Input.h"
#include "engine/input/Touch.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "game/core/GameData.h"
#include "game/missions/SceneLookup.h"
#include "game/publisher/Vorlane.h"
#include "game/ship/CharacterMovement.h"
#include "game/ui/Tutorial.h"

namespace game {

namespace {

// Walks up from the object to the scene root, so a hit on a collider nested at any depth below the
// target counts as the target.
bool IsSelfOrChild(const engine::GameObject* object, const engine::GameObject* root) {
  for (const engine::Transform* t = &object->transform(); t; t = t->Parent())
    if (&t->gameObject() == root) return true;
  return false;
}

}  // namespace

void FindMissionCamera::Fields(engine::FieldVisitor& v) {
  v.Field("delayCameraTime", delayCameraTime);
}

engine::VirtualCamera* FindMissionCamera::Camera() const {
  return gameObject().GetComponent<engine::VirtualCamera>();
}

engine::GameObject* FindMissionCamera::Target() const {
  engine::VirtualCamera* camera = Camera();
  return camera ? camera->Follow() : nullptr;
}

void FindMissionCamera::OnEnable() {
  timer = 0.0f;
  warned_ = false;
  Tutorial::nonAction = 0.0f;
}

bool FindMissionCamera::PressedThisFrame() {
  const engine::Input& input = engine::Input::Current();
  if (input.GetMouseButtonDown(0)) return true;
  for (const engine::Touch& touch : input.Touches())
    if (touch.phase == engine::TouchPhase::Began) return true;
  return false;
}

void FindMissionCamera::Update() {
  if (PressedThisFrame()) {
    gameObject().SetActive(false);
    return;
  }
  engine::GameObject* target = Target();
  if (!target) {
    gameObject().SetActive(false);
    return;
  }
  // Time out of view is not counted, but the timer is not reset either: 1 second in view, a gap
  // and another 1.5 seconds reach the default 2.5.
  if (!IsTargetInView()) return;
  // The distance is measured from the world origin, not from the ship.
  if (!warned_ && target->transform().Position().Magnitude() > LighthouseRange()) {
    // Once per flight: the warning text refuses repeats while one is on screen anyway.
    warned_ = true;
    if (GameData* data = FindInScene<GameData>())
      data->ShowWarningText(Vorlane::getLocalizedString("warning_text_upgrade_lighthouse"));
  }
  timer += runtime().Clock().DeltaTime();
  if (timer >= delayCameraTime) gameObject().SetActive(false);
}

bool FindMissionCamera::IsTargetInView() const {
  engine::GameObject* target = Target();
  engine::Camera* main = engine::Camera::Main();
  if (!target || !main) return false;
  std::vector<engine::Collider*> own;
  target->GetComponentsInChildren(own);
  // Without colliders a ray has nothing to hit, so the position must fall in the middle 40% of the
  // screen on both axes; z above zero rules out points behind the camera.
  if (own.empty()) {
    const engine::Vector3 viewport = main->WorldToViewportPoint(target->transform().Position());
    return viewport.z > 0.0f && viewport.x > 0.3f && viewport.x < 0.7f && viewport.y > 0.3f &&
           viewport.y < 0.7f;
  }
  // The ray starts at the main camera but points along this object's forward axis, so it generally
  // misses until the main camera has closed in on this one. Collecting all hits lets the target
  // count even behind another collider.
  std::vector<engine::RaycastHit> hits;
  runtime().Service<engine::PhysicsWorld>().RaycastAll(main->transform().Position(),
                                                       transform().Forward(), 5000.0f, hits);
  for (const engine::RaycastHit& hit : hits)
    if (hit.collider && IsSelfOrChild(&hit.collider->gameObject(), target)) return true;
  return false;
}

void FindMissionCamera::FlyTo(engine::GameObject* target) {
  GameData* data = FindInScene<GameData>();
  engine::GameObject* object = data ? data->missionCamera.Get() : nullptr;
  // The target has to be set before the object is enabled, since Update switches the camera off
  // when it follows nothing.
  if (!object || !target) return;
  if (engine::VirtualCamera* camera = object->GetComponent<engine::VirtualCamera>())
    camera->SetFollow(target);
  // Re-enabling restarts the timer for a second request during a flight.
  object->SetActive(false);
  object->SetActive(true);
}

void FindMissionCamera::ClearTarget() {
  GameData* data = FindInScene<GameData>();
  engine::GameObject* object = data ? data->missionCamera.Get() : nullptr;
  if (!object) return;
  if (engine::VirtualCamera* camera = object->GetComponent<engine::VirtualCamera>())
    camera->SetFollow(nullptr);
}

float FindMissionCamera::LighthouseRange() {
  GameData* data = FindInScene<GameData>();
  engine::GameObject* ship = data ? data->character.Get() : nullptr;
  CharacterMovement* movement = ship ? ship->GetComponent<CharacterMovement>() : nullptr;
  // A range of zero or less counts as unlimited; the largest float keeps the distance test in
  // Update from ever showing the warning.
  if (!movement || movement->maxDistaceFromIsland <= 0.0f) return std::numeric_limits<float>::max();
  return movement->maxDistaceFromIsland;
}

engine::Vector3 FindMissionCamera::ShipPosition() {
  GameData* data = FindInScene<GameData>();
  engine::GameObject* ship = data ? data->character.Get() : nullptr;
  return ship ? ship->transform().Position() : engine::Vector3{};
}

}  // namespace game
