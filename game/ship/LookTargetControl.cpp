/*
 * Moves the camera focus each frame by choosing a point to approach, easing the follow rate and
 * limiting the distance left. The gunnery's TargetEnemy decides between the calm and combat
 * branches, and both feed the same final move.
 */
#include "game/ship/LookTargetControl.h"

#include "engine/content/FieldVisitor.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "game/enemies/Enemies.h"
#include "game/ship/CharacterShooting.h"

namespace game {
namespace {

void SetActiveIfChanged(engine::GameObject* object, bool active) {
  if (object && object->ActiveSelf() != active) object->SetActive(active);
}

}  // namespace

void LookTargetControl::Fields(engine::FieldVisitor& v) {
  v.Field("CharacterPos", CharacterPos);
  v.Field("CameraBetween", CameraBetween);
  v.Field("CameraBetweenMove", CameraBetweenMove);
  v.Field("shooting", shooting);
  v.Field("CharactgerDump", CharactgerDump);
  v.Field("BattleDump", BattleDump);
  v.Field("LerpDumpSpeed", LerpDumpSpeed);
  v.Field("maxLag", maxLag);
}

void LookTargetControl::Awake() {
  engine::GameObject* ship = CharacterPos.Get();
  if (!shooting && ship) shooting = ship->GetComponent<CharacterShooting>();
  // Starts the approach point on the ship, or on the focus itself when there is no ship.
  TmpPos = ship ? ship->transform().Position() : transform().Position();
  CurDump = 0.0f;
}

void LookTargetControl::LateUpdate() {
  engine::GameObject* ship = CharacterPos.Get();
  if (!ship) return;
  const float dt = runtime().Clock().DeltaTime();
  const engine::Vector3 shipPos = ship->transform().Position();
  CharacterShooting* gunnery = shooting.Get();
  Enemies* target = gunnery ? gunnery->TargetEnemy.Get() : nullptr;
  if (!target) {
    // The rate eases instead of jumping, so gaining or losing a target does not jerk the view.
    CurDump = engine::Mathf::Lerp(CurDump, CharactgerDump, dt * LerpDumpSpeed);
    TmpPos = shipPos;
    SetActiveIfChanged(CameraBetween.Get(), false);
    SetActiveIfChanged(CameraBetweenMove.Get(), false);
  } else {
    CurDump = engine::Mathf::Lerp(CurDump, BattleDump, dt * LerpDumpSpeed);
    TmpPos = (target->transform().Position() + shipPos) * 0.5f;
    const bool steering = joystick_.IsHeld();
    SetActiveIfChanged(CameraBetweenMove.Get(), steering);
    SetActiveIfChanged(CameraBetween.Get(), !steering);
  }
  engine::Transform& focus = transform();
  engine::Vector3 next =
      engine::Vector3::Lerp(focus.Position(), TmpPos, engine::Mathf::Clamp01(dt * CurDump));
  const engine::Vector3 lag = next - TmpPos;
  // Applied after the easing step, so the bound holds whatever the rate. A focus 8 units behind
  // with maxLag 5 is pulled to 5 units along the same line; a negative maxLag turns the bound off.
  if (maxLag >= 0.0f && lag.Magnitude() > maxLag) next = TmpPos + lag.Normalized() * maxLag;
  focus.SetPosition(next);
}

}  // namespace game
