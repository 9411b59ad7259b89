/*
 * Writes text to a label that is searched for only while the field is unset.
 */
#include "game/ui/DynamicTextSetter.h"

#include "engine/content/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

namespace game {

void DynamicTextSetter::Fields(engine::FieldVisitor& v) {
  v.Field("text", text);
}

void DynamicTextSetter::Awake() {
  // Called only to fill the field early; SetText repeats the search if it is still unset.
  Label();
}

engine::Text* DynamicTextSetter::Label() {
  if (!text) text = gameObject().GetComponentInChildren<engine::Text>(true);
  return text.Get();
}

void DynamicTextSetter::SetText(std::string_view value) {
  if (engine::Text* label = Label()) label->SetText(value);
}

}  // namespace game
