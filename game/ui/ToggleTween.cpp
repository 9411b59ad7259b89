/*
 * Passes each change of a toggle on to an animator bool while the component is enabled. Awake
 * fills in unset references first, because OnEnable needs the toggle to subscribe.
 */
#include "game/ui/ToggleTween.h"

#include "engine/anim/Animator.h"
#include "engine/content/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Toggle.h"

namespace game {

void ToggleTween::Fields(engine::FieldVisitor& v) {
  v.Field("animator", animator);
  v.Field("toggle", toggle);
}

void ToggleTween::Awake() {
  if (!animator) animator = GetComponent<engine::Animator>();
  if (!toggle) toggle = GetComponent<engine::Toggle>();
}

void ToggleTween::OnEnable() {
  if (engine::Toggle* t = toggle.Get())
    token_ = t->onValueChanged.Subscribe([this](bool on) { ToggleChanged(on); });
}

void ToggleTween::OnDisable() {
  if (engine::Toggle* t = toggle.Get()) t->onValueChanged.Unsubscribe(token_);
  // Drops the spent token, so a second OnDisable would not present the old subscription again.
  token_ = {};
}

void ToggleTween::ToggleChanged(bool state) {
  if (engine::Animator* anim = animator.Get()) anim->SetBool(kSwitchParameter, state);
}

}  // namespace game
