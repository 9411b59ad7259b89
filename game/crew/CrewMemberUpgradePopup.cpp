/*
 * Fills the screen for one crew member and carries out its two button actions. Show keeps only a
 * uid, and Rebuild, DrawStats and DrawSkills each look the member up again through the scene's
 * CrewManager, so no pointer into the roster outlives a call. Rebuild sets the texts and images,
 * then has the other two draw the stat and skill rows. Awake must have run by then, because it
 * records the position from which the stat rows are laid out. An equip action closes the screen,
 * while a successful upgrade redraws it and then raises OnCharacterUpgraded.
 */
#include "game/crew/CrewMemberUpgradePopup.h"

#include <string>

#include "engine/content/FieldVisitor.h"
#include "engine/content/Template.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/crew/AddedStatsCell.h"
#include "game/crew/CharacterSkillsConfig.h"
#include "game/crew/CharactersConfig.h"
#include "game/crew/CrewManager.h"
#include "game/crew/CrewUi.h"
#include "game/crew/IconRareConfig.h"
#include "game/crew/SpecialSkillCell.h"
#include "game/ui/TemplateResolver.h"

namespace game {
namespace {

// Searches the scene on every call and caches nothing; the result can be null, so each caller
// tests it before use.
CrewManager* Crew(engine::Scene& scene) {
  return scene.FindObjectOfType<CrewManager>();
}

}  // namespace

// Widget references and layout numbers go to the visitor under fixed names. currentUid and
// currentIsSlotCard stay out because Show sets them for each opening.
void CrewMemberUpgradePopup::Fields(engine::FieldVisitor& v) {
  BasePopupFields(v);
  v.Field("nameText", nameText);
  v.Field("levelText", levelText);
  v.Field("professionText", professionText);
  v.Field("professionIcon", professionIcon);
  v.Field("portrait", portrait);
  v.Field("rarityBackground", rarityBackground);
  v.Field("equipButton", equipButton);
  v.Field("equipButtonText", equipButtonText);
  v.Field("equipMarker", equipMarker);
  v.Field("upgradeButton", upgradeButton);
  v.Field("upgradeButtonText", upgradeButtonText);
  v.Field("priceText", priceText);
  v.Field("priceIcon", priceIcon);
  v.Field("parametersTitle", parametersTitle);
  v.Field("legendaryTitle", legendaryTitle);
  v.Field("statRows", statRows);
  v.Field("skillsContent", skillsContent);
  v.Field("skillRowTemplate", skillRowTemplate);
  v.Field("skillRowHeight", skillRowHeight);
  v.Field("rowStep", rowStep);
}

void CrewMemberUpgradePopup::Awake() {
  BasePopup::Awake();
  if (engine::Button* b = equipButton.Get())
    equipToken_ = b->AddListener([this] { EquipAction(); });
  if (engine::Button* b = upgradeButton.Get())
    upgradeToken_ = b->AddListener([this] { UpgradeCrewMember(); });
  CrewUi::SetText(parametersTitle, CrewUi::L("crew_upgrade_popup_parameters"));
  CrewUi::SetText(legendaryTitle, CrewUi::L("crew_upgrade_popup_legendary"));
  const char* names[] = {"crew_popup_stat_health", "crew_popup_stat_damage",
                         "crew_popup_stat_repair"};
  // The order health, damage, repair must match statRows and the indices that pick uses in
  // DrawStats. The limit of 3 keeps i inside names when there are more rows; with fewer rows the
  // remaining names go unused.
  for (size_t i = 0; i < statRows.size() && i < 3; ++i)
    if (AddedStatsCell* row = statRows[i].Get())
      CrewUi::SetText(row->nameText, CrewUi::L(names[i]));
  // Read once, before DrawStats starts moving rows, so that later redraws measure from the
  // laid-out position. Without a first row the base stays 0.
  if (!statRows.empty() && statRows[0].Get())
    if (auto* rect = statRows[0]->GetComponent<engine::RectTransform>())
      firstRowY_ = rect->anchoredPosition.y;
}

// Only the skill rows are created at run time, so only they are removed here; the stat rows stay
// and are refilled. The next DrawSkills creates the skill rows again.
void CrewMemberUpgradePopup::OnDisable() {
  if (engine::RectTransform* content = skillsContent.Get())
    CrewUi::ClearChildren(&content->transform());
}

// Both fields are stored before Rebuild, which reads them to find the member and to choose the
// equip caption.
void CrewMemberUpgradePopup::Show(int uid, bool slotCard) {
  currentUid = uid;
  currentIsSlotCard = slotCard;
  gameObject().SetActive(true);
  Rebuild();
}

void CrewMemberUpgradePopup::Rebuild() {
  CrewManager* crew = Crew(scene());
  const CellData* member = crew ? crew->FindMember(currentUid) : nullptr;
  // A uid that no longer has a member leaves the widgets as they were.
  if (!member) return;
  // The caption follows the card the screen was opened from, not the member's isEquippedData.
  // EquipAction tests the same flag, so caption and action agree.
  CrewUi::SetText(equipButtonText, CrewUi::L(currentIsSlotCard ? "crew_upgrade_popup_unequip"
                                                               : "crew_upgrade_popup_equip"));
  CrewUi::SetSprite(professionIcon, IconRareConfig::ProfessionIcon(member->profession));
  // A member whose name has no character entry gets the generic name key instead of a key built
  // from that name.
  const bool known = crew->Characters().GetCharacter(member->nameCrewsMember) != nullptr;
  CrewUi::SetText(nameText, CrewUi::L(known ? "character_name_" + member->nameCrewsMember
                                            : std::string("character_name_unknown")));
  // Levels are stored from 0 and shown from 1, so a stored level of 4 reads as 5.
  CrewUi::SetText(
      levelText, CrewUi::L("crew_upgrade_popup_level") + " : " + std::to_string(member->level + 1));
  CrewUi::SetText(professionText, CrewUi::L("crew_popup_profession_" +
                                            IconRareConfig::ProfessionKeyName(member->profession)));
  CrewUi::SetSprite(portrait, crew->GetIcon(member->nameCrewsMember));
  CrewUi::SetColor(rarityBackground, IconRareConfig::BackgroundColor(member->rare));

  // At the last level the price and its icon are hidden and the caption changes. The button itself
  // is not switched off here: a press still reaches CrewManager, whose result decides what
  // happens.
  const bool last = crew->Skills().IsSkillLastLevel(static_cast<int>(member->profession),
                                                    member->rare, member->level);
  if (engine::Text* price = priceText.Get()) price->gameObject().SetActive(!last);
  CrewUi::SetActive(priceIcon, !last);
  // The price is looked up by the level the member has now, not by the one being bought.
  CrewUi::SetText(priceText, std::to_string(crew->Skills().GetPrice(member->level)));
  CrewUi::SetText(upgradeButtonText,
                  CrewUi::L(last ? "crew_upgrade_popup_max_level" : "crew_upgrade_popup_upgrade"));
  CrewUi::SetActive(equipMarker, !currentIsSlotCard && crew->NeedsTutorialIndicator(*member));
  DrawStats();
  DrawSkills();
}

void CrewMemberUpgradePopup::DrawStats() {
  CrewManager* crew = Crew(scene());
  const CellData* member = crew ? crew->FindMember(currentUid) : nullptr;
  if (!member) return;
  const int profession = static_cast<int>(member->profession);
  const Skills* now = crew->Skills().GetSkills(profession, member->rare, member->level);
  const Skills* next = crew->Skills().GetSkills(profession, member->rare, member->level + 1);
  // Index 0 is hp, 1 is damage and anything else regeneration. A missing row counts as 0, so
  // without data for the current level every stat is 0 and its row is hidden.
  const auto pick = [](const Skills* row, int which) {
    if (!row) return 0;
    return which == 0 ? row->hp : which == 1 ? row->damage : row->regeneration;
  };
  int shown = 0;
  for (int i = 0; i < 3 && i < static_cast<int>(statRows.size()); ++i) {
    AddedStatsCell* row = statRows[static_cast<size_t>(i)].Get();
    if (!row) continue;
    const int current = pick(now, i);
    std::string added;
    // A missing row for level + 1 means there is nothing left to gain, so the max-level text takes
    // the gain's place. Otherwise the gain is the difference: 40 now and 55 next gives "+15",
    // while an equal or lower value leaves it blank.
    if (next) {
      const int gain = pick(next, i) - current;
      if (gain > 0) added = "+" + std::to_string(gain);
    } else {
      added = CrewUi::L("crew_upgrade_popup_max_level");
    }
    row->Set(current, added);
    row->gameObject().SetActive(current != 0);
    // Shown rows close up under the first row's place, so a hidden row leaves no gap.
    if (auto* rect = row->GetComponent<engine::RectTransform>(); rect && current != 0) {
      // With firstRowY_ at -20, rowStep at 84 and a health of 0, damage moves up to -20 and repair
      // to -104. The count rises only for rows that were placed.
      rect->anchoredPosition.y = firstRowY_ - static_cast<float>(shown) * rowStep;
      ++shown;
    }
  }
}

void CrewMemberUpgradePopup::DrawSkills() {
  CrewManager* crew = Crew(scene());
  engine::RectTransform* content = skillsContent.Get();
  const engine::Template* tmpl = TemplateResolver::Resolve(skillRowTemplate);
  const CellData* member = crew ? crew->FindMember(currentUid) : nullptr;
  // All parts are tested before the list is cleared, so a missing one leaves the old rows
  // standing. A missing character is tested after the clearing and leaves the list empty.
  if (!member || !content || !tmpl) return;
  CrewUi::ClearChildren(&content->transform());
  const CharacterData* character = crew->Characters().GetCharacter(member->nameCrewsMember);
  if (!character) return;
  int row = 0;
  for (SpecialSkillType type : character->specialSkills) {
    engine::GameObject* object = scene().Instantiate(*tmpl, &content->transform());
    if (!object) continue;
    // The row stretches over the content's full width, since its anchors span 0 to 1 and its extra
    // width is 0, and hangs from the top edge. At a height of 64 the third row lies at -128.
    if (auto* rect = object->GetComponent<engine::RectTransform>()) {
      rect->anchorMin = {0.0f, 1.0f};
      rect->anchorMax = {1.0f, 1.0f};
      rect->pivot = {0.5f, 1.0f};
      rect->sizeDelta = {0.0f, skillRowHeight};
      rect->anchoredPosition = {0.0f, -static_cast<float>(row) * skillRowHeight};
    }
    // Strength depends on skill type and rarity only, so a level-up does not change it. A skill
    // without an entry shows 0.
    const SkillData* modifier = crew->Skills().GetSpecialSkillModifier(type, member->rare);
    if (auto* cell = object->GetComponent<SpecialSkillCell>())
      cell->Fill(type, modifier ? modifier->modifier : 0, true);
    ++row;
  }
}

void CrewMemberUpgradePopup::EquipAction() {
  CrewManager* crew = Crew(scene());
  if (!crew) return;
  if (currentIsSlotCard)
    crew->UnequipCrewMember(currentUid);
  else
    crew->EquipMember(currentUid);
  // The screen closes whichever call was made, without looking at its outcome.
  Close();
}

void CrewMemberUpgradePopup::UpgradeCrewMember() {
  CrewManager* crew = Crew(scene());
  // Any result other than Upgraded leaves the screen untouched and raises nothing.
  if (!crew || crew->UpgradeCrewMember(currentUid) != CrewManager::UpgradeResult::Upgraded) return;
  // The redraw comes before the event, so listeners already find the screen at the new level.
  Rebuild();
  OnCharacterUpgraded.Raise();
}

}  // namespace game
