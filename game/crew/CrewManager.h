#pragma once
// Crew: the collectable pirates. CrewManager is the scene singleton that owns the roster (stored
// as JSON under "crew_member_list_data"), the five profession slots, collecting members (the
// free starting carpenter, bank chests), equipping, levelling up with rum, and the recalculation
// of every crew bonus on the player ship. The crew screens read from it and redraw on
// OnCrewChanged; nothing here draws.
//
// The roster is loaded on first use (Start, or an earlier call from the scene flow) and every
// change saves the whole list at once.

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "game/core/Currency.h"
#include "game/core/SingletonComponent.h"
#include "game/crew/BankChestData.h"
#include "game/crew/CellData.h"
#include "game/crew/CrewMemberList.h"
#include "game/crew/EquipedCrewMembers.h"
#include "game/crew/SpecialSkillType.h"

namespace game {

struct CharacterData;
class BankChestConfig;
class CharactersConfig;
class CharacterSkillsConfig;
class SpecialSkillsConfig;

/// One entry of the crew screen's active special skills.
struct ActiveSpecialSkill {
  SpecialSkillType type = SpecialSkillType::Shield;
  /// The modifier applied (0 for the kinds without an effect or without a table row).
  int value = 0;
  /// False for the kinds that have no effect and show no text.
  bool filled = false;
};

class CrewManager : public SingletonComponent<CrewManager> {
 public:
  /// Table names under assets/tables/.
  std::string charactersConfig = "characters_config";
  std::string characterSkillsConfig = "character_skills_config";
  std::string specialSkillsConfig = "special_skills_config";
  std::string bankChestConfig = "bank_chest_config";

  /// After any change of the roster, the slots or a level (screens redraw).
  static inline engine::Event<> OnCrewChanged;
  /// After every Recalculate (the ship totals redraw).
  static inline engine::Event<> OnRecalculated;

  /// Outcome of a level-up.
  enum class UpgradeResult { Upgraded, MaxLevel, NotEnoughRum, NoMember };
  /// One drawn member of a chest: character id and rarity.
  using DrawnMember = std::pair<std::string, int>;

  // ----- stored roster
  /// The stored roster text.
  static std::string MemberList();
  static void SetMemberList(std::string_view text);
  /// Saves the roster.
  void SaveData();

  // ----- roster and slots
  /// The roster in roster order.
  const std::vector<CellData>& Items();
  /// The member with this uid, or nullptr.
  const CellData* FindMember(int uid);
  /// The member in slot `slot` (slot i serves profession i), or nullptr.
  const CellData* SlotMember(int slot);
  /// Roster entries minus filled slots.
  int GetUnequippedCount();
  /// Collects a new member of `character` and saves; returns its uid.
  int CollectCrewMember(const CharacterData& character, int rare, int level,
                        std::string_view cause);
  /// Collects `count` members from a chest, drawing character then rarity each time, saving
  /// after each; the drawn list in draw order. Draws that yield nothing known are skipped.
  std::vector<DrawnMember> AddCrewMembersFromChest(int count, BankChestType chestType,
                                                   Currency currency);
  /// Puts the member into its profession's slot (the slot's former member leaves it).
  void EquipMember(int uid);
  /// Empties the slot of this member's profession.
  void UnequipCrewMember(int uid);
  /// The level-up for rum; warns with "warning_text_max_level" or "warning_text_not_enough_rum".
  UpgradeResult UpgradeCrewMember(int uid);

  // ----- skills
  /// The member's base-skill row values (0 without a row or for an unknown profession).
  int GetAddedDamage(const CellData& cell);
  int GetAddedHealth(const CellData& cell);
  int GetAddedRepair(const CellData& cell);
  /// Recomputes every crew bonus on the ship, the active skills and the tutorial indicators.
  void Recalculate();
  /// The active special skills of the last Recalculate, in roster order.
  const std::vector<ActiveSpecialSkill>& ActiveSkills() const { return activeSkills_; }
  /// True when no member of this member's profession is equipped (its card shows a marker).
  bool NeedsTutorialIndicator(const CellData& cell);
  /// Whether the crew button's marker is on (some member's profession slot is empty).
  bool CrewButtonIndicator() const { return crewButtonIndicator_; }

  // ----- tables and look
  const CharactersConfig& Characters();
  const CharacterSkillsConfig& Skills();
  const SpecialSkillsConfig& SpecialSkills();
  const BankChestConfig& BankChests();
  /// The character's portrait sprite; a stand-in for an unknown id.
  std::string GetIcon(std::string_view characterId);

  void Fields(engine::FieldVisitor& v) override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

  static constexpr std::string_view kUnknownPortrait = "crew/portrait_unknown";

 private:
  void EnsureInitialized();
  void GiveDefaultMember();
  void SetEquipped(CellData& cell, bool isEquipped);
  void UpdateTutotIndicator();
  void ReportPirate(std::string_view eventName, const CellData& cell, std::string_view cause = {});

  CrewMemberList list_;
  EquipedCrewMembers slots_;
  std::vector<ActiveSpecialSkill> activeSkills_;
  bool initialized_ = false;
  bool crewButtonIndicator_ = false;
  engine::Subscription afterLoadSubscription_;
};

}  // namespace game
