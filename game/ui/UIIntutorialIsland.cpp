/*
 * Waits for the first touch or joystick hold, then plays a hint's animation once and announces its
 * end. Update polls the input until reacted_ is set, and the MoveAway routine does the timed rest.
 */
#include "game/ui/UIIntutorialIsland.h"

#include "engine/anim/Animator.h"
#include "engine/content/FieldVisitor.h"
#include "engine/input/Input.h"
#include "engine/input/Joystick.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

namespace game {

engine::Event<> UIIntutorialIsland::OnIUMoved;

void UIIntutorialIsland::Fields(engine::FieldVisitor& v) {
  v.Field("startTime", startTime);
  v.Field("animator", animator);
}

void UIIntutorialIsland::Awake() {
  if (!animator) animator = GetComponent<engine::Animator>();
  if (engine::Animator* a = animator.Get()) a->SetEnabled(false);
}

void UIIntutorialIsland::Update() {
  if (reacted_) return;
  const engine::Joystick* stick = engine::Joystick::Find("Movement");
  const bool touched =
      runtime().Service<engine::Input>().TouchCount() > 0 || (stick && stick->IsHeld());
  if (!touched) return;
  // Set before the routine starts, so a finger held over several frames cannot start a second one.
  reacted_ = true;
  StartRoutine(MoveAway());
}

engine::Routine UIIntutorialIsland::MoveAway() {
  // With startTime 1 the event comes about two seconds after the touch; 0 or less skips this first
  // wait.
  if (startTime > 0.0f) co_await engine::WaitForSeconds{startTime};
  if (engine::Animator* a = animator.Get()) a->SetEnabled(true);
  co_await engine::WaitForSeconds{1.0f};
  OnIUMoved.Raise();
  if (engine::Animator* a = animator.Get()) a->SetEnabled(false);
}

}  // namespace game
