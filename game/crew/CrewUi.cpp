/*
 * Resolves widget references and acts only when a widget is there, so the screens need not test
 * each one. ClearChildren and PlaceInGrid serve lists that are rebuilt: the old children go first,
 * then new cells are placed by index.
 */
#include "game/crew/CrewUi.h"

#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/publisher/Vorlane.h"

namespace game {

std::string CrewUi::L(std::string_view key, const std::string* value) {
  if (value) return Vorlane::getLocalizedString(key, *value);
  return Vorlane::getLocalizedString(key);
}

void CrewUi::SetText(const engine::Ref<engine::Text>& label, std::string_view text) {
  if (engine::Text* t = label.Get()) t->SetText(text);
}

void CrewUi::SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

void CrewUi::SetSprite(const engine::Ref<engine::Image>& image, std::string_view sprite) {
  if (engine::Image* i = image.Get()) i->SetSprite(sprite);
}

void CrewUi::SetColor(const engine::Ref<engine::Image>& image, engine::Color color) {
  if (engine::Image* i = image.Get()) i->color = color;
}

void CrewUi::ClearChildren(engine::Transform* parent) {
  if (!parent) return;
  // The children are collected first because destroying them could change the list being walked.
  std::vector<engine::GameObject*> children;
  for (engine::Transform* child : parent->Children()) children.push_back(&child->gameObject());
  for (engine::GameObject* child : children) {
    // Switched off first, so a child still awaiting destruction no longer counts as active.
    child->SetActive(false);
    child->scene().Destroy(*child);
  }
}

void CrewUi::PlaceInGrid(engine::RectTransform& cell, int index, int columns, float cellWidth,
                         float cellHeight, float spacing) {
  // columns must be at least 1, as it divides here. Index 5 in 4 columns is column 1, row 1; with
  // 220 by 250 cells and spacing 24 it lies at (268, -298).
  const int col = index % columns;
  const int row = index / columns;
  cell.anchorMin = {0.0f, 1.0f};
  cell.anchorMax = {0.0f, 1.0f};
  cell.pivot = {0.0f, 1.0f};
  cell.sizeDelta = {cellWidth, cellHeight};
  cell.anchoredPosition = {spacing + static_cast<float>(col) * (cellWidth + spacing),
                           -spacing - static_cast<float>(row) * (cellHeight + spacing)};
}

}  // namespace game
