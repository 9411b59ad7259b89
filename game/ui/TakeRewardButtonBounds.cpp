/*
 * Runs a button's animator only if the button is interactable at the moment this component is
 * enabled; a later change of that flag takes effect at the next enabling.
 */
#include "game/ui/TakeRewardButtonBounds.h"

#include "engine/anim/Animator.h"
#include "engine/content/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

namespace game {

void TakeRewardButtonBounds::Fields(engine::FieldVisitor& v) {
  v.Field("button", button);
  v.Field("animator", animator);
}

void TakeRewardButtonBounds::OnEnable() {
  engine::Button* b = button.Get();
  if (!b) b = GetComponent<engine::Button>();
  engine::Animator* a = animator.Get();
  if (!a) a = GetComponent<engine::Animator>();
  const bool pressable = b && b->interactable;
  if (a) a->SetEnabled(pressable);
  // The stopped animator may leave the button mid-pulse, so its scale is reset here.
  if (!pressable && b) b->transform().SetLocalScale(engine::Vector3::One());
}

}  // namespace game
