/*
 * Counts the time since the joystick was last held and shows a hint once that exceeds
 * kIdleSeconds. The count is static, so it outlives any one instance and other code can reset it.
 */
#include "game/ui/Tutorial.h"

#include "engine/content/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Text.h"
#include "game/publisher/Vorlane.h"

namespace game {

void Tutorial::Fields(engine::FieldVisitor& v) {
  v.Field("hint", hint);
  v.Field("hintText", hintText);
}

void Tutorial::Awake() {
  if (engine::Text* label = hintText.Get()) label->SetText(Vorlane::getLocalizedString(kHintKey));
  // The shared count may already be past the limit when this object is created.
  SetHintShown(nonAction > kIdleSeconds && !joystick_.IsHeld());
}

void Tutorial::Update() {
  nonAction += runtime().Clock().DeltaTime();
  // Resetting after the addition leaves exactly 0 on a held frame.
  if (joystick_.IsHeld()) nonAction = 0.0f;
  SetHintShown(nonAction > kIdleSeconds);
}

bool Tutorial::IsHintShown() const {
  const engine::GameObject* shown = hint.Get();
  return shown && shown->ActiveSelf();
}

void Tutorial::SetHintShown(bool shown) {
  engine::GameObject* target = hint.Get();
  if (target && target->ActiveSelf() != shown) target->SetActive(shown);
}

}  // namespace game
