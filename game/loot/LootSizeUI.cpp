/*
 * Shows a barrel pile's remaining count as text handed in by the pile; without a Text, writes are
 * ignored and reads come back empty.
 */
#include "game/loot/LootSizeUI.h"

#include "engine/content/FieldVisitor.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "game/ui/UILinkToWorldPosition.h"

namespace game {

void LootSizeUI::Fields(engine::FieldVisitor& v) {
  v.Field("text", text);
  v.Field("link", link);
}

void LootSizeUI::Awake() {
  if (!link) link = GetComponent<UILinkToWorldPosition>();
  if (!text) text = gameObject().GetComponentInChildren<engine::Text>(true);
}

void LootSizeUI::CheckLootSizeUI(std::string_view size) {
  if (engine::Text* label = text.Get()) label->SetText(size);
}

std::string_view LootSizeUI::Text() const {
  const engine::Text* label = text.Get();
  // The view owns no characters, so use it before the label's text changes.
  return label ? std::string_view(label->GetText()) : std::string_view();
}

}  // namespace game
