/*
 * Presents the result of a chest purchase. Init receives the drawn list and switches between two
 * views: one pirate fills the large card, any other count rebuilds the grid from a template. Both
 * views turn a drawn pair into a CellData through Display, so the cards are fed from temporary
 * records and not from the roster.
 */
#include "game/crew/BankOpenChestCompletePopup.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/content/Template.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/crew/CharactersConfig.h"
#include "game/crew/CrewManager.h"
#include "game/crew/CrewMemberCell.h"
#include "game/crew/CrewUi.h"
#include "game/ui/TemplateResolver.h"

namespace game {
namespace {

// Level keeps its default of 0, and profession stays Captain when there is no crew manager or the
// id is not in the character table.
CellData Display(const std::pair<std::string, int>& drawn) {
  CellData cell;
  cell.nameCrewsMember = drawn.first;
  cell.rare = drawn.second;
  if (CrewManager* crew = CrewManager::Exists() ? CrewManager::Instance() : nullptr)
    if (const CharacterData* character = crew->Characters().GetCharacter(drawn.first))
      cell.profession = character->profession;
  return cell;
}

}  // namespace

void BankOpenChestCompletePopup::Fields(engine::FieldVisitor& v) {
  BasePopupFields(v);
  v.Field("header", header);
  v.Field("claimText", claimText);
  v.Field("singleView", singleView);
  v.Field("singleCell", singleCell);
  v.Field("singleName", singleName);
  v.Field("singleLevel", singleLevel);
  v.Field("listView", listView);
  v.Field("listContent", listContent);
  v.Field("cellTemplate", cellTemplate);
  v.Field("columns", columns);
  v.Field("cellWidth", cellWidth);
  v.Field("cellHeight", cellHeight);
  v.Field("spacing", spacing);
}

void BankOpenChestCompletePopup::Awake() {
  BasePopup::Awake();
  CrewUi::SetText(header, CrewUi::L("bank_chest_reward_header"));
  CrewUi::SetText(claimText, CrewUi::L("bank_chest_reward_claim"));
}

void BankOpenChestCompletePopup::Init(const std::vector<std::pair<std::string, int>>& drawn) {
  // An empty list counts as not single and leads to an empty grid.
  const bool single = drawn.size() == 1;
  CrewUi::SetActive(singleView, single);
  CrewUi::SetActive(listView, !single);
  if (single) {
    const CellData cell = Display(drawn.front());
    if (CrewMemberCell* card = singleCell.Get()) card->Show(cell, false);
    CrewUi::SetText(singleName, CrewUi::L("character_name_" + cell.nameCrewsMember));
    CrewUi::SetText(singleLevel, CrewUi::L("crew_popup_cell_character_level") + "." +
                                     std::to_string(cell.level + 1));
    // Cards from an earlier grid stay in the hidden list view until the next multiple draw clears
    // them.
    return;
  }
  engine::RectTransform* content = listContent.Get();
  const engine::Template* tmpl = TemplateResolver::Resolve(cellTemplate);
  if (!content || !tmpl) return;
  CrewUi::ClearChildren(&content->transform());
  for (size_t i = 0; i < drawn.size(); ++i) {
    engine::GameObject* object = scene().Instantiate(*tmpl, &content->transform());
    if (!object) continue;
    // The cell position follows the draw index, so an object that could not be created leaves a
    // gap.
    if (auto* rect = object->GetComponent<engine::RectTransform>())
      CrewUi::PlaceInGrid(*rect, static_cast<int>(i), columns, cellWidth, cellHeight, spacing);
    if (auto* card = object->GetComponent<CrewMemberCell>()) {
      card->opensMemberScreen = false;
      card->Show(Display(drawn[i]), false);
    }
  }
  // Rows are rounded up: 7 cards in 5 columns give (7 + 4) / 5 = 2. With the default sizes the
  // height is 16 + 2 * (200 + 16) = 448, which leaves spacing above, between and below the rows.
  const int rows = (static_cast<int>(drawn.size()) + columns - 1) / std::max(1, columns);
  content->sizeDelta.y = spacing + static_cast<float>(rows) * (cellHeight + spacing);
}

}  // namespace game
