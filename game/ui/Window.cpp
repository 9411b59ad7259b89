/*
 * Runs a panel's opening and closing animations, with a delayed routine doing the hiding and
 * closing_ blocking a second close meanwhile.
 */
#include "game/ui/Window.h"

#include "engine/anim/Animator.h"
#include "engine/content/FieldVisitor.h"
#include "engine/scene/GameObject.h"

namespace game {

void Window::Fields(engine::FieldVisitor& v) {
  v.Field("TimeToDisable", TimeToDisable);
  v.Field("animator", animator);
}

void Window::Awake() {
  if (!animator) animator = GetComponent<engine::Animator>();
}

void Window::Start() {
  if (engine::Animator* anim = animator.Get()) anim->Play(kInState);
}

void Window::CloseWindow() {
  // An inactive panel is refused before closing_ is set.
  if (closing_ || !IsActiveAndEnabled()) return;
  closing_ = true;
  if (engine::Animator* anim = animator.Get()) anim->Play(kOutState);
  StartRoutine(HideLater());
}

void Window::OnDisable() {
  // Hiding stops the routine; a panel shown again closes afresh.
  closing_ = false;
}

engine::Routine Window::HideLater() {
  // The delay comes from TimeToDisable, not from the animation's length, so the two must be kept
  // matched.
  co_await engine::WaitForSeconds(TimeToDisable);
  gameObject().SetActive(false);
}

}  // namespace game
