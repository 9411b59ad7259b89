/*
 * Matches the name of a table or remote field to a function that reads its JSON text into the
 * right game record. The two lookups search constant arrays of names and function pointers, and
 * the pointers are instantiations of one template, so the tables share a single path: fill a fresh
 * record, write it back as JSON, then collect the text keys its rows lead to. Supporting another
 * table therefore takes an array entry, plus a branch in the key collector if its rows produce
 * text keys.
 */
#include "tools/contentcheck/TableReaders.h"

#include <memory>
#include <type_traits>

#include "engine/content/JsonFields.h"
#include "game/buildings/AcademyBuffsConfig.h"
#include "game/buildings/BrothelConfig.h"
#include "game/buildings/MarketConfig.h"
#include "game/core/CurrencyConfig.h"
#include "game/core/JsonConvert.h"
#include "game/crew/BankChestConfig.h"
#include "game/crew/BankChestVisualConfig.h"
#include "game/crew/CharacterSkillsConfig.h"
#include "game/crew/CharactersConfig.h"
#include "game/crew/IconRareConfig.h"
#include "game/crew/SpecialSkillsConfig.h"
#include "game/islands/IslandsConfig.h"
#include "game/islands/MapPopupConfig.h"
#include "game/islands/OrderIslandConfig.h"
#include "game/loot/ChestConfig.h"
#include "game/missions/MissionsContainer.h"
#include "game/offers/FreeRumConfig.h"
#include "game/offers/RewardOfferConfig.h"
#include "game/offers/UpgradeChestConfig.h"
#include "game/ship/ShipExperienceConfig.h"
#include "game/ship/ShipProgressConfig.h"
#include "game/ship/ShipSpecialStats.h"
#include "game/ship/ShipVisualConfig.h"
#include "game/ui/HealthBarConfig.h"

namespace contentcheck {
namespace {

/// The text keys a table's rows stand for, as the game builds them from the rows.
template <class T>
void KeysOfRows(const T& table, std::vector<std::string>& keys) {
  // The branches are chosen at compile time, so a branch may call members that only its own table
  // type has. A type without a branch adds no keys.
  if constexpr (std::is_same_v<T, game::MissionsContainer>) {
    // Shown missions ask for their descriptions' texts; the checker's kit notes the keys.
    for (const game::Mission& mission : table.Missions())
      if (const game::MissionConditionBase* condition = mission.condition.Get())
        (void)condition->Description();
  } else if constexpr (std::is_same_v<T, game::CharactersConfig>) {
    // Adds two keys per character. Repeats are kept: two characters with the same profession push
    // the same profession key twice.
    for (const game::CharacterData& character : table.Characters()) {
      keys.push_back("character_name_" + character.id);
      keys.push_back("crew_popup_profession_" +
                     game::IconRareConfig::ProfessionKeyName(character.profession));
    }
  } else if constexpr (std::is_same_v<T, game::SpecialSkillsConfig>) {
    for (const game::SpecialSkillData& skill : table.specialSkillData) {
      keys.push_back(game::SpecialSkillsConfig::NameKey(skill.specialSkillType));
      keys.push_back(game::SpecialSkillsConfig::DescriptionKey(skill.specialSkillType));
    }
  }
}

// One instantiation per record type; its signature must stay equal to TableRead, because the
// arrays below store its address.
template <class T>
bool Read(std::string_view text, std::string_view label, std::vector<std::string>& errors,
          std::string& written, std::vector<std::string>& keys) {
  // Made like the table loader makes them: shared, and never Load()ed, so no remote copy applies.
  auto table = std::make_shared<T>();
  // One field list serves both reading and writing, so `written` holds just the members the record
  // declares, and a member missing from it was not read.
  const auto fields = [&table](engine::FieldVisitor& v) { table->Fields(v); };
  const bool read = game::JsonConvert::Populate(text, label, fields, &errors);
  // Runs even after a refused read, so `written` then shows whatever the record holds at that
  // point.
  written = engine::WriteJsonFields(fields);
  // Keys are taken only from an accepted table, so a half-filled record adds none.
  if (read) KeysOfRows(*table, keys);
  return read;
}

struct Entry {
  const char* name;
  // When true, `name` is only the start of the table's name and something must follow it.
  bool prefix;  // one table per island: "missions_" + island tag
  TableRead read;
};

const Entry kTables[] = {
    {"academy_buffs_", true, Read<game::AcademyBuffsConfig>},
    {"missions_", true, Read<game::MissionsContainer>},
    // An island's own ship prices (its shipyard names the table).
    {"ship_progress_config_", true, Read<game::ShipProgressConfig>},
    {"bank_chest_config", false, Read<game::BankChestConfig>},
    {"bank_chest_visual_config", false, Read<game::BankChestVisualConfig>},
    {"brothel_config", false, Read<game::BrothelConfig>},
    {"character_skills_config", false, Read<game::CharacterSkillsConfig>},
    {"characters_config", false, Read<game::CharactersConfig>},
    {"chest_config", false, Read<game::ChestConfig>},
    {"currency_config", false, Read<game::CurrencyConfig>},
    {"free_rum_config", false, Read<game::FreeRumConfig>},
    {"health_bar_config", false, Read<game::HealthBarConfig>},
    {"island_map_popup_config", false, Read<game::MapPopupConfig>},
    {"islands_config", false, Read<game::IslandsConfig>},
    {"market_config", false, Read<game::MarketConfig>},
    {"order_island_config", false, Read<game::OrderIslandConfig>},
    {"reward_offer_config", false, Read<game::RewardOfferConfig>},
    {"ship_experience_config", false, Read<game::ShipExperienceConfig>},
    {"ship_progress_config", false, Read<game::ShipProgressConfig>},
    {"ship_special_stats", false, Read<game::ShipSpecialStats>},
    {"ship_visual_config", false, Read<game::ShipVisualConfig>},
    {"special_skills_config", false, Read<game::SpecialSkillsConfig>},
    {"upgrade_chest_config", false, Read<game::UpgradeChestConfig>},
};

struct RemoteEntry {
  const char* field;
  TableRead read;
};

// These names are compared whole. Mission fields carry a varying ending, so RemoteTableReaderFor
// handles them separately.
const RemoteEntry kRemoteTables[] = {
    {"islandConfigData", Read<game::IslandsConfig>},
    {"shipProgressConfigData", Read<game::ShipProgressConfig>},
    {"orderIslandConfigData", Read<game::OrderIslandConfig>},
    {"characterSkillsConfigData", Read<game::CharacterSkillsConfig>},
    {"charactersConfigData", Read<game::CharactersConfig>},
    {"bankChestConfigData", Read<game::BankChestConfig>},
};

}  // namespace

// Returns the first entry that matches, so a new prefix must not also cover another entry's full
// name.
TableRead TableReaderFor(std::string_view name) {
  for (const Entry& entry : kTables) {
    // The strict size test keeps a bare prefix from matching: "missions_" alone gives nullptr. It
    // also separates the two ship price entries: "ship_progress_config" has 20 characters, the
    // prefix "ship_progress_config_" has 21, so the shorter name falls through to its exact entry.
    const std::string_view tableName = entry.name;
    if (entry.prefix
            ? name.size() > tableName.size() && name.substr(0, tableName.size()) == tableName
            : name == tableName)
      return entry.read;
  }
  return nullptr;
}

TableRead RemoteTableReaderFor(std::string_view field) {
  for (const RemoteEntry& entry : kRemoteTables)
    if (field == entry.field) return entry.read;
  // 15 is the length of "MissionsIsland_" and must change with it. A shorter field is safe to cut,
  // since substr from 0 stops at the end of the text.
  if (field.substr(0, 15) == "MissionsIsland_") return Read<game::MissionsContainer>;
  return nullptr;
}

}  // namespace contentcheck
