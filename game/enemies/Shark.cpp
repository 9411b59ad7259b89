/*
 * Runs the shark's hunt from two sides that share `state`: the Hull calls start, steer and end the
 * chase, while Update lands the bite, times the rest and swims home. HullStayed closes in only in
 * Swim and sets Attack once in range; the next Update then bites and moves on to Wait. Init must
 * run before the first Update, since Update copies startAgressionSpeed, which Init saves, back
 * into AgressionSpeed.
 */
#include "game/enemies/Shark.h"

#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "game/enemies/Movement.h"
#include "game/enemies/StepTimer.h"
#include "game/ship/CharacterHealth.h"

namespace game {

void Shark::Fields(engine::FieldVisitor& v) {
  Enemies::Fields(v);
  v.Field("AgressionSpeed", AgressionSpeed);
  v.Field("stopAfterAttackMs", stopAfterAttackMs);
  v.Field("hitDistance", hitDistance);
  v.Field("agroRadius", agroRadius);
}

void Shark::ResetForReuse() {
  ResetEnemyForReuse();
  state = State::Swim;
  startPosision = {};
  cooldownTimer = 0.0f;
  startAgressionSpeed = 0.0f;
  shipSank_.Reset();
}

void Shark::Init() {
  state = State::Swim;
  startAgressionSpeed = AgressionSpeed;
  startPosision = transform().Position();
  shipSank_ = engine::Subscription(CharacterHealth::CharacterDie, [this] { OnShipSank(); });
}

void Shark::ResetData() {
  shipSank_.Reset();
}

void Shark::Die() {
  if (IsDead()) return;
  Enemies::Die();
  PlaySinking();
}

void Shark::SetPathEnabled(bool enabled) {
  // Without a path this does nothing, so callers need not check movement first.
  if (Movement* path = movement.Get()) path->SetEnabled(enabled);
}

void Shark::HullEntered(engine::Vector3 sphereCentre) {
  if (IsDead() || sphereCentre.Magnitude() >= SailingRange()) return;
  state = State::Swim;
  SetPathEnabled(false);
}

void Shark::HullStayed(engine::Vector3 sphereCentre, engine::Transform& hull) {
  if (IsDead() || state != State::Swim || sphereCentre.Magnitude() >= SailingRange()) return;
  isAttak = true;
  engine::Transform& t = transform();
  const engine::Vector3 goal = hull.Position();
  t.SetPosition(engine::Vector3::MoveTowards(t.Position(), goal, StepTime() * AgressionSpeed));
  engine::Vector3 flat = goal - t.Position();
  flat.y = 0.0f;
  // Straight above or below the hull the flat direction is zero and gives no heading, so the old
  // rotation stays.
  if (flat.SqrMagnitude() > 0.0f) t.SetRotation(engine::Quaternion::LookRotation(flat));
  // Measured from the sphere's centre as passed in: at a hitDistance of 4 a hull 3.9 away is
  // bitten, one at exactly 4 is not.
  if ((goal - sphereCentre).Magnitude() < hitDistance) state = State::Attack;
}

void Shark::HullLeft() {
  if (movement) {
    SetPathEnabled(true);
  } else {
    state = State::MoveToPoint;
  }
  isAttak = false;
}

void Shark::OnShipSank() {
  if (IsActiveAndEnabled()) StartRoutine(GoHomeLater());
  SetPathEnabled(true);
  isEntered = false;
  AgressionSpeed = startAgressionSpeed;
}

engine::Routine Shark::GoHomeLater() {
  co_await engine::WaitForSeconds(kHomeDelay);
  state = State::MoveToPoint;
}

void Shark::Update() {
  if (IsDead()) return;
  const float dt = runtime().Clock().DeltaTime();
  if (state == State::Attack) {
    if (CharacterHealth* health = characterHealh())
      health->TakeDamage(static_cast<float>(damage), level, static_cast<int>(typeEnemy));
    // Set even when no health was found; the Wait block below runs in this same frame, so the rest
    // begins counting at once.
    state = State::Wait;
  }
  if (state == State::Wait) {
    AgressionSpeed = 0.0f;
    cooldownTimer += dt;
    if (StepTimer::Reached(cooldownTimer, stopAfterAttackMs / 1000.0f)) {
      cooldownTimer = 0.0f;
      state = State::Swim;
      AgressionSpeed = startAgressionSpeed;
    }
  }
  AgressionSpeed = startAgressionSpeed;
  if (!movement && state == State::MoveToPoint) {
    engine::Transform& t = transform();
    // A home 10 units away takes 20 frames, whatever the frame rate.
    t.SetPosition(engine::Vector3::MoveTowards(t.Position(), startPosision, kHomeStep));
    engine::Vector3 flat = startPosision - t.Position();
    flat.y = 0.0f;
    if (flat.SqrMagnitude() > 0.0f) t.SetRotation(engine::Quaternion::LookRotation(flat));
    if (t.Position() == startPosision) state = State::Swim;
  }
}

}  // namespace game
