#include "game/ui/ToggleAnimationEvent.h"

#include "engine/anim/Animator.h"
#include "engine/content/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Toggle.h"

namespace game {

void ToggleAnimationEvent::Fields(engine::FieldVisitor& v) {
  v.Field("toggle", toggle);
  v.Field("animator", animator);
  v.Field("stateOn", stateOn);
  v.Field("stateOff", stateOff);
}

void ToggleAnimationEvent::Awake() {
  if (!toggle) toggle = GetComponent<engine::Toggle>();
  if (!animator) animator = GetComponent<engine::Animator>();
  // Listens for its whole life, like a listener wired in the scene: a change made while the
  // switch is hidden still shows when it comes back.
  if (engine::Toggle* t = toggle.Get())
    token_ = t->onValueChanged.Subscribe([this](bool) { Refresh(); });
}

void ToggleAnimationEvent::Start() {
  Refresh();
}

void ToggleAnimationEvent::OnDestroy() {
  if (engine::Toggle* t = toggle.Get()) t->onValueChanged.Unsubscribe(token_);
}

void ToggleAnimationEvent::Refresh() {
  engine::Toggle* t = toggle.Get();
  engine::Animator* anim = animator.Get();
  if (t && anim) anim->Play(t->IsOn() ? stateOn : stateOff);
}

}  // namespace game
