/*
 * Keeps the roster, the profession slots and the ship's crew bonuses in step. Public calls first
 * make sure the stored list is loaded, find members by uid, change the entry and its slot, then
 * save and raise OnCrewChanged. A change of an equipped flag or a level also runs Recalculate,
 * which rebuilds the bonuses from the whole roster instead of adjusting them by the difference.
 * Slots hold uids, with 0 for empty, so entries may move within the sorted list without disturbing
 * them. Pointers to entries do not survive such moves.
 */
#include "game/crew/CrewManager.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "game/analytics/AnalyticsCrew.h"
#include "game/core/GameData.h"
#include "game/core/StringExtensions.h"
#include "game/core/TableLoader.h"
#include "game/core/Wallet.h"
#include "game/crew/BankChestConfig.h"
#include "game/crew/CharacterSkillsConfig.h"
#include "game/crew/CharactersConfig.h"
#include "game/crew/CrewSkillEffects.h"
#include "game/crew/SpecialSkillsConfig.h"
#include "game/islands/SceneTransition.h"
#include "game/publisher/Vorlane.h"
#include "game/ui/BottomPanel.h"
#include "game/ui/UIManager.h"

namespace game {
namespace {

engine::Preferences& Prefs() {
  return engine::Runtime::Current().Prefs();
}

// Shows a localized warning through the scene's GameData. Without a runtime or a GameData the
// message is dropped, so callers also report the outcome through their return value.
void Warn(std::string_view key) {
  engine::Runtime* runtime = engine::Runtime::CurrentOrNull();
  if (GameData* data = runtime ? runtime->GetScene().FindObjectOfType<GameData>() : nullptr)
    data->ShowWarningText(Vorlane::getLocalizedString(key));
}

}  // namespace

void CrewManager::Fields(engine::FieldVisitor& v) {
  v.Field("charactersConfig", charactersConfig);
  v.Field("characterSkillsConfig", characterSkillsConfig);
  v.Field("specialSkillsConfig", specialSkillsConfig);
  v.Field("bankChestConfig", bankChestConfig);
}

// ----------------------------------------------------------------------------- lifecycle

void CrewManager::Start() {
  EnsureInitialized();
}

void CrewManager::OnEnable() {
  // Recalculate looks up the player ship anew on each run, so running it after an island load puts
  // the bonuses on the ship found then.
  afterLoadSubscription_ =
      engine::Subscription(SceneTransition::OnAfterIslandLoad, [this] { Recalculate(); });
}

void CrewManager::OnDisable() {
  // The handler captures this, so the subscription must not outlive the component's enabled time.
  afterLoadSubscription_.Reset();
}

void CrewManager::EnsureInitialized() {
  if (initialized_) return;
  // Set before the work below, because EquipMember, CollectCrewMember and Recalculate call back
  // into this method. Setting it at the end would make them recurse without end.
  initialized_ = true;
  slots_.AddedEmptySlots();
  list_.Initialize();
  for (const CellData& entry : list_.items)
    if (!Characters().GetCharacter(entry.nameCrewsMember))
      engine::Log::Warning("Crew: stored member '" + entry.nameCrewsMember +
                           "' names no known character; kept, without special skills");
  // Stored flags already read equipped, so this changes no flag: no recalculation, no report.
  std::vector<int> equipped;
  // Only flags are stored, not slots, so the slots are refilled from the flagged entries. If two
  // members of one profession are flagged, the later one in roster order takes the slot and the
  // earlier one loses its flag.
  for (const CellData& entry : list_.items)
    if (entry.isEquippedData) equipped.push_back(entry.uid);
  for (int uid : equipped) EquipMember(uid);
  AnalyticsCrew::SendEventCrewState();
  if (!GameData::IsCrewMembersDefautAdded()) GiveDefaultMember();
}

void CrewManager::GiveDefaultMember() {
  const std::vector<const CharacterData*> carpenters =
      Characters().OfProfession(ProfessionType::Carpenter);
  if (carpenters.empty()) {
    // The flag stays unset so the gift comes once a table with a carpenter is in force.
    engine::Log::Warning("Crew: the character table has no carpenter; no starting member given");
    return;
  }
  const int pick = engine::Runtime::Current().Rng().Range(0, static_cast<int>(carpenters.size()));
  CollectCrewMember(*carpenters[static_cast<size_t>(pick)], 0, 0, "default");
  EquipMember(list_.items.front().uid);
  // Set last, once the member has been collected and equipped, so the early return above leaves
  // the gift open for a later start.
  GameData::SetIsCrewMembersDefautAdded(true);
}

// ----------------------------------------------------------------------------- roster

std::string CrewManager::MemberList() {
  return Prefs().GetString(std::string(CrewMemberList::kMemberListKey));
}

// Writes the stored text only. A roster already loaded does not change, and its next save replaces
// this text.
void CrewManager::SetMemberList(std::string_view text) {
  Prefs().SetString(std::string(CrewMemberList::kMemberListKey), text);
}

void CrewManager::SaveData() {
  // Writes the list as it stands without loading it first, so the roster must be loaded before
  // this is called. Otherwise an empty list would replace the stored one.
  list_.SaveCrewCells();
}

const std::vector<CellData>& CrewManager::Items() {
  EnsureInitialized();
  return list_.items;
}

const CellData* CrewManager::FindMember(int uid) {
  EnsureInitialized();
  return list_.Find(uid);
}

const CellData* CrewManager::SlotMember(int slot) {
  EnsureInitialized();
  if (slot < 0 || slot >= static_cast<int>(slots_.slotContainer.size())) return nullptr;
  // An empty slot holds 0, so a null result here relies on no roster entry having uid 0.
  return list_.Find(slots_.slotContainer[static_cast<size_t>(slot)]);
}

int CrewManager::GetUnequippedCount() {
  EnsureInitialized();
  return static_cast<int>(list_.items.size()) - slots_.GetEquippedCount();
}

void CrewManager::ReportPirate(std::string_view eventName, const CellData& cell,
                               std::string_view cause) {
  AnalyticsCrew::SendEventPirate(
      eventName,
      AnalyticsPirate{cell.nameCrewsMember, static_cast<int>(cell.profession), cell.level,
                      cell.rare},
      cause);
}

int CrewManager::CollectCrewMember(const CharacterData& character, int rare, int level,
                                   std::string_view cause) {
  EnsureInitialized();
  CellData entry;
  entry.nameCrewsMember = character.id;
  entry.level = level;
  entry.rare = rare;
  entry.profession = character.profession;
  entry.uid = list_.NextUid();
  ReportPirate("pirate_get", entry, cause);
  // Kept aside because the entry is moved into the list on the next line, and Insert returns a
  // position, not the uid.
  const int uid = entry.uid;
  list_.Insert(std::move(entry));
  SaveData();
  // No Recalculate follows, since bonuses count only equipped members. The crew button's marker is
  // also left to the caller: the chest path updates it after its loop, the starting gift by
  // equipping.
  OnCrewChanged.Raise();
  return uid;
}

std::vector<CrewManager::DrawnMember> CrewManager::AddCrewMembersFromChest(int count,
                                                                           BankChestType chestType,
                                                                           Currency currency) {
  EnsureInitialized();
  std::vector<DrawnMember> drawn;
  const std::string cause = AnalyticsCrew::GenerateCause(engine::EnumToName(chestType), currency);
  for (int i = 0; i < count; ++i) {
    const std::string id = BankChests().GetRandomCharacter(chestType);
    const int rare = BankChests().GetRandomRare(chestType);
    const CharacterData* character = Characters().GetCharacter(id);
    // Both draws are already made here, so a skipped one is not repeated and the result can be
    // shorter than count: 3 draws with one unknown id return 2 members.
    if (!character || rare < 0) {
      // The bank checks CanDraw before it takes payment, so this only follows a broken table.
      engine::Log::Warning("Crew: chest draw gave no known pirate (id '" + id + "', rarity " +
                           std::to_string(rare) + "); skipped");
      continue;
    }
    CollectCrewMember(*character, rare, 0, cause);
    drawn.emplace_back(id, rare);
  }
  // Once after the loop is enough, as the marker depends only on the final roster and slots.
  UpdateTutotIndicator();
  return drawn;
}

void CrewManager::SetEquipped(CellData& cell, bool isEquipped) {
  // An unchanged flag ends here without recalculation or report, which lets loading pass stored
  // members through EquipMember quietly.
  if (cell.isEquippedData == isEquipped) return;
  cell.isEquippedData = isEquipped;
  // Recalculate raises OnRecalculated, and a listener could change the roster. The copy keeps the
  // report independent of where the entry then lies.
  const CellData snapshot = cell;
  Recalculate();
  ReportPirate(isEquipped ? "pirate_equipped" : "pirate_unequipped", snapshot);
}

void CrewManager::EquipMember(int uid) {
  EnsureInitialized();
  CellData* cell = list_.Find(uid);
  if (!cell) return;
  const int slot = slots_.SlotOf(cell->profession);
  if (slot < 0) return;
  int& held = slots_.slotContainer[static_cast<size_t>(slot)];
  // Equipping the member already in the slot skips this step, so it is not taken out and put back.
  if (held != 0 && held != uid) {
    if (CellData* former = list_.Find(held)) {
      // The slot is emptied before the former member's flag is cleared, so the Recalculate inside
      // SetEquipped does not see a slot naming an unequipped member.
      held = 0;
      SetEquipped(*former, false);
    }
  }
  held = uid;
  // Looked up again instead of reusing cell, because events raised while the former member left
  // may have moved the entries.
  if (CellData* member = list_.Find(uid)) SetEquipped(*member, true);
  SaveData();
  OnCrewChanged.Raise();
}

void CrewManager::UnequipCrewMember(int uid) {
  EnsureInitialized();
  const CellData* shown = list_.Find(uid);
  if (!shown) return;
  // The slot's holder is what leaves, even when uid names another member of the same profession.
  // With carpenters 4 and 7 and 7 in the slot, a call with 4 unequips 7.
  const int held = slots_.GetHidedCrewCell(shown->profession, list_);
  if (held != 0) {
    std::replace(slots_.slotContainer.begin(), slots_.slotContainer.end(), held, 0);
    if (CellData* member = list_.Find(held)) SetEquipped(*member, false);
  }
  SaveData();
  OnCrewChanged.Raise();
}

CrewManager::UpgradeResult CrewManager::UpgradeCrewMember(int uid) {
  EnsureInitialized();
  CellData* cell = list_.Find(uid);
  if (!cell) return UpgradeResult::NoMember;
  const int price = Skills().GetPrice(cell->level);
  // Tested before the rum, so a member at the top level gets the level warning even when the
  // player could not pay. Levels count from 0: with 5 rows, level 4 is the last.
  if (Skills().IsSkillLastLevel(static_cast<int>(cell->profession), cell->rare, cell->level)) {
    Warn("warning_text_max_level");
    return UpgradeResult::MaxLevel;
  }
  Wallet* wallet = Wallet::Instance();
  // A missing wallet counts as too little rum, so no level is given without payment.
  if (!wallet || wallet->GetCount(Currency::Rum) < price) {
    Warn("warning_text_not_enough_rum");
    return UpgradeResult::NotEnoughRum;
  }
  wallet->Decrease(Currency::Rum, price, "upgrade_crew_member", true);
  cell->level += 1;
  ReportPirate("pirate_levelup", *cell);
  // The new level may change the sort position, so the entry is taken out and inserted again. From
  // here on cell may point at another member and must not be used.
  list_.ChangeTransformCell(uid);
  Recalculate();
  SaveData();
  OnCrewChanged.Raise();
  return UpgradeResult::Upgraded;
}

// ----------------------------------------------------------------------------- skills

int CrewManager::GetAddedDamage(const CellData& cell) {
  // The game:: prefix is needed because the method Skills() hides the struct of that name inside
  // this class.
  const game::Skills* row =
      Skills().GetSkills(static_cast<int>(cell.profession), cell.rare, cell.level);
  return row ? row->damage : 0;
}

int CrewManager::GetAddedHealth(const CellData& cell) {
  const game::Skills* row =
      Skills().GetSkills(static_cast<int>(cell.profession), cell.rare, cell.level);
  return row ? row->hp : 0;
}

int CrewManager::GetAddedRepair(const CellData& cell) {
  const game::Skills* row =
      Skills().GetSkills(static_cast<int>(cell.profession), cell.rare, cell.level);
  return row ? row->regeneration : 0;
}

void CrewManager::Recalculate() {
  EnsureInitialized();
  const CrewShip ship = CrewSkillEffects::PlayerShip();
  // Comes before any bonus is applied, because the loops below apply the complete set again on
  // each run.
  CrewSkillEffects::Reset(ship);

  activeSkills_.clear();
  for (const CellData& entry : list_.items) {
    if (!entry.isEquippedData) continue;
    const CharacterData* character = Characters().GetCharacter(entry.nameCrewsMember);
    // A member whose name is not in the table gives no special skills, but the second loop still
    // counts its base stats, which need only profession, rarity and level.
    if (!character) continue;
    for (SpecialSkillType type : character->specialSkills) {
      // A skill without a table row for this rarity has no effect and shows 0.
      const SkillData* modifier = Skills().GetSpecialSkillModifier(type, entry.rare);
      const int m = modifier ? modifier->modifier : 0;
      // Without a row, Apply is called with an empty CrewShip just to learn whether the kind shows
      // text, so the player's ship is not passed.
      const bool filled = modifier ? CrewSkillEffects::Apply(type, m, ship)
                                   : CrewSkillEffects::Apply(type, 0, CrewShip{});
      activeSkills_.push_back(ActiveSpecialSkill{type, m, filled});
    }
  }

  // Base stats are summed over the equipped members and handed over once: damage rows of 5 and 3
  // arrive as 8.
  int damage = 0, health = 0, repair = 0;
  for (const CellData& entry : list_.items) {
    if (!entry.isEquippedData) continue;
    damage += GetAddedDamage(entry);
    health += GetAddedHealth(entry);
    repair += GetAddedRepair(entry);
  }
  CrewSkillEffects::ApplyAddedStats(ship, damage, health, repair);
  UpdateTutotIndicator();
  OnRecalculated.Raise();
}

bool CrewManager::NeedsTutorialIndicator(const CellData& cell) {
  EnsureInitialized();
  return slots_.GetHidedCrewCell(cell.profession, list_) == 0;
}

void CrewManager::UpdateTutotIndicator() {
  crewButtonIndicator_ = false;
  // One member with an empty profession slot turns the marker on, and an empty roster leaves it
  // off. Two unequipped carpenters light it, and equipping either clears their share.
  for (const CellData& entry : list_.items)
    if (slots_.GetHidedCrewCell(entry.profession, list_) == 0) crewButtonIndicator_ = true;
  UIManager* manager = UIManager::Find();
  if (BottomPanel* panel = manager ? manager->bottomPanel.Get() : nullptr)
    panel->SetActiveCrewTutorIndicator(crewButtonIndicator_);
}

// ----------------------------------------------------------------------------- tables

const CharactersConfig& CrewManager::Characters() {
  // The table is requested by name on each call, so the manager keeps no table pointer of its own.
  return *TableLoader::Load<CharactersConfig>(charactersConfig);
}

const CharacterSkillsConfig& CrewManager::Skills() {
  return *TableLoader::Load<CharacterSkillsConfig>(characterSkillsConfig);
}

const SpecialSkillsConfig& CrewManager::SpecialSkills() {
  return *TableLoader::Load<SpecialSkillsConfig>(specialSkillsConfig);
}

const BankChestConfig& CrewManager::BankChests() {
  return *TableLoader::Load<BankChestConfig>(bankChestConfig);
}

std::string CrewManager::GetIcon(std::string_view characterId) {
  const CharacterData* character = Characters().GetCharacter(characterId);
  if (!character || character->iconName.empty()) return std::string(kUnknownPortrait);
  return character->iconName;
}

}  // namespace game
