/*
 * Draws the crew screen from CrewManager's data and from the player ship's components. OnEnable
 * subscribes, recalculates the crew and then runs Redraw, which calls the four Draw methods;
 * OnDisable drops the subscriptions. A crew change redraws everything, whereas a recalculation
 * redraws only the skills and totals. The redrawing_ flag keeps that smaller redraw from starting
 * inside a full one. Each Draw method fetches what it needs itself, so none depends on another
 * having run.
 */
#include "game/crew/CrewPopup.h"

#include <algorithm>
#include <string>

#include "engine/content/FieldVisitor.h"
#include "engine/content/Template.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/analytics/AnalyticsCrew.h"
#include "game/core/GameData.h"
#include "game/crew/AddedStatsCell.h"
#include "game/crew/CrewManager.h"
#include "game/crew/CrewMemberCell.h"
#include "game/crew/CrewSkillEffects.h"
#include "game/crew/CrewUi.h"
#include "game/crew/EquppedSlotController.h"
#include "game/crew/SpecialSkillCell.h"
#include "game/ship/CharacterHealth.h"
#include "game/ship/CharacterShooting.h"
#include "game/ship/ShipSpecialStats.h"
#include "game/ui/TemplateResolver.h"

namespace game {
namespace {

// Only a real gain gets a text: 12 gives "+12", while 0 or a negative value gives an empty string.
std::string Added(int value) {
  return value > 0 ? "+" + std::to_string(value) : std::string();
}

}  // namespace

void CrewPopup::Fields(engine::FieldVisitor& v) {
  BasePopupFields(v);
  v.Field("slotControllers", slotControllers);
  v.Field("rosterContent", rosterContent);
  v.Field("cellTemplate", cellTemplate);
  v.Field("columns", columns);
  v.Field("cellWidth", cellWidth);
  v.Field("cellHeight", cellHeight);
  v.Field("spacing", spacing);
  v.Field("skillsContent", skillsContent);
  v.Field("skillCellTemplate", skillCellTemplate);
  v.Field("skillRowHeight", skillRowHeight);
  v.Field("noSkillsText", noSkillsText);
  v.Field("addedStats", addedStats);
  v.Field("header", header);
  v.Field("abilitiesTitle", abilitiesTitle);
  v.Field("collectionTitle", collectionTitle);
}

void CrewPopup::Awake() {
  BasePopup::Awake();
  CrewUi::SetText(header, CrewUi::L("crew_popup_ship_name"));
  CrewUi::SetText(abilitiesTitle, CrewUi::L("crew_popup_ship_abilities"));
  CrewUi::SetText(collectionTitle, CrewUi::L("crew_popup_my_collection"));
  CrewUi::SetText(noSkillsText, CrewUi::L("crew_popup_no_abilities"));
  const char* names[] = {"crew_popup_stat_health", "crew_popup_stat_damage",
                         "crew_popup_stat_repair"};
  // The same order, health, damage, repair, is assumed by the fixed indices in DrawTotals.
  for (size_t i = 0; i < addedStats.size() && i < 3; ++i)
    if (AddedStatsCell* row = addedStats[i].Get())
      CrewUi::SetText(row->nameText, CrewUi::L(names[i]));
}

void CrewPopup::OnEnable() {
  changed_ = engine::Subscription(CrewManager::OnCrewChanged, [this] { Redraw(); });
  recalculated_ = engine::Subscription(CrewManager::OnRecalculated, [this] {
    // A full Redraw draws both sections itself. Letting this handler in meanwhile could clear the
    // skill list while DrawSkills is still filling it.
    if (redrawing_) return;
    DrawSkills();
    DrawTotals();
  });
  // The existing instance is preferred and the scene search is the fallback; with neither, only
  // the recalculation is skipped. It comes before Redraw because the skills and totals drawn there
  // depend on its results.
  if (CrewManager* crew =
          CrewManager::Exists() ? CrewManager::Instance() : scene().FindObjectOfType<CrewManager>())
    crew->Recalculate();
  Redraw();
}

void CrewPopup::OnDisable() {
  // Both handlers capture this and would otherwise go on redrawing a hidden screen.
  changed_.Reset();
  recalculated_.Reset();
  // Hidden by the player, not by the game closing: only then does the crew's state go out.
  if (runtime().HasScene()) AnalyticsCrew::SendEventCrewState();
}

void CrewPopup::Redraw() {
  redrawing_ = true;
  DrawSlots();
  DrawRoster();
  DrawSkills();
  DrawTotals();
  redrawing_ = false;
}

// Each slot is matched by its own ProfessionType and not by its index in slotControllers. Without
// a manager every slot is shown as empty.
void CrewPopup::DrawSlots() {
  CrewManager* crew = scene().FindObjectOfType<CrewManager>();
  for (size_t i = 0; i < slotControllers.size(); ++i) {
    EquppedSlotController* slot = slotControllers[i].Get();
    if (!slot) continue;
    const CellData* member =
        crew ? crew->SlotMember(static_cast<int>(slot->ProfessionType)) : nullptr;
    if (member)
      slot->EnableCell(*member);
    else
      slot->DisableCell();
  }
}

void CrewPopup::DrawRoster() {
  engine::RectTransform* content = rosterContent.Get();
  CrewManager* crew = scene().FindObjectOfType<CrewManager>();
  const engine::Template* tmpl = TemplateResolver::Resolve(cellTemplate);
  // Tested before the clearing, so the old cards stay when something needed for new ones is
  // missing.
  if (!content || !crew || !tmpl) return;
  CrewUi::ClearChildren(&content->transform());
  // Counts cards, not roster entries, so skipped members leave no hole in the grid: with A,
  // equipped B and C, card C takes place 1.
  int shown = 0;
  for (const CellData& entry : crew->Items()) {
    if (entry.isEquippedData) continue;  // an equipped member is shown in its slot
    engine::GameObject* object = scene().Instantiate(*tmpl, &content->transform());
    if (!object) continue;
    if (auto* rect = object->GetComponent<engine::RectTransform>())
      CrewUi::PlaceInGrid(*rect, shown, columns, cellWidth, cellHeight, spacing);
    if (auto* card = object->GetComponent<CrewMemberCell>()) card->Show(entry, false);
    ++shown;
  }
  // Rounds up to whole rows. Nine cards in 4 columns give (9 + 3) / 4 = 3 rows, and with a cell
  // height of 250 and spacing of 24 the content becomes 24 + 3 * 274 = 846 high. An empty roster
  // gives 0 rows and just the one spacing.
  const int rows = (shown + columns - 1) / std::max(1, columns);
  content->sizeDelta.y = spacing + static_cast<float>(rows) * (cellHeight + spacing);
}

void CrewPopup::DrawSkills() {
  engine::RectTransform* content = skillsContent.Get();
  CrewManager* crew = scene().FindObjectOfType<CrewManager>();
  const engine::Template* tmpl = TemplateResolver::Resolve(skillCellTemplate);
  if (!content || !crew || !tmpl) return;
  CrewUi::ClearChildren(&content->transform());
  int row = 0;
  for (const ActiveSpecialSkill& skill : crew->ActiveSkills()) {
    engine::GameObject* object = scene().Instantiate(*tmpl, &content->transform());
    if (!object) continue;
    // Rows span the content's width and stack downward from its top edge by whole row heights.
    if (auto* rect = object->GetComponent<engine::RectTransform>()) {
      rect->anchorMin = {0.0f, 1.0f};
      rect->anchorMax = {1.0f, 1.0f};
      rect->pivot = {0.5f, 1.0f};
      rect->sizeDelta = {0.0f, skillRowHeight};
      rect->anchoredPosition = {0.0f, -static_cast<float>(row) * skillRowHeight};
    }
    if (auto* cell = object->GetComponent<SpecialSkillCell>())
      cell->Fill(skill.type, skill.value, skill.filled);
    // Counted only after a row was really created, so a failed one takes up no place. The count
    // then sets both the content height, 192 for three rows of 64, and whether the no-skills text
    // shows.
    ++row;
  }
  content->sizeDelta.y = static_cast<float>(row) * skillRowHeight;
  if (engine::Text* none = noSkillsText.Get()) none->gameObject().SetActive(row == 0);
}

// Works from the ship alone and needs no CrewManager. The crew's share of health and damage is the
// current total minus the ship's base value: a maxHealth of 100 and a total of 130 show 130 and
// "+30". A missing component shows 0 with no gain.
void CrewPopup::DrawTotals() {
  const CrewShip ship = CrewSkillEffects::PlayerShip();
  const CharacterHealth* health = ship.health;
  const CharacterShooting* shooting = ship.shooting;
  // All three rows are needed; with fewer, none is updated.
  if (addedStats.size() < 3) return;
  if (AddedStatsCell* row = addedStats[0].Get())
    row->Set(health ? health->GetCharacterHp() : 0,
             Added(health ? health->GetCharacterHp() - health->maxHealth : 0));
  if (AddedStatsCell* row = addedStats[1].Get())
    row->Set(shooting ? shooting->GetCharacterDamage() : 0,
             Added(shooting ? shooting->GetCharacterDamage() - shooting->damage : 0));
  if (AddedStatsCell* row = addedStats[2].Get()) {
    // Repair takes its total from the special stats, cut to a whole number (3.7 shows as 3), and
    // its share straight from addedRepair.
    const ShipSpecialStats* stats = health ? health->SpecialStats() : nullptr;
    row->Set(stats ? static_cast<int>(stats->regenValuePerSec) : 0,
             Added(health ? health->addedRepair : 0));
  }
}

// Cards dropped by ClearChildren may still be children of the content while their destruction is
// pending. The active and pending tests keep those out, so only cards of the latest DrawRoster are
// returned.
std::vector<CrewMemberCell*> CrewPopup::RosterCells() const {
  std::vector<CrewMemberCell*> cells;
  if (engine::RectTransform* content = rosterContent.Get())
    for (engine::Transform* child : content->transform().Children())
      if (child->gameObject().ActiveSelf() && !child->gameObject().IsPendingDestroy())
        if (auto* card = child->gameObject().GetComponent<CrewMemberCell>()) cells.push_back(card);
  return cells;
}

}  // namespace game
