#include "game/analytics/AnalyticsContextCreator.h"

#include <charconv>
#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/Preferences.h"
#include "engine/scene/Runtime.h"
#include "game/analytics/AnalyticsSceneValues.h"
#include "game/core/Currency.h"
#include "game/core/StringBuilderExtensions.h"
#include "game/core/StringExtensions.h"
#include "game/core/Utils.h"

namespace game {
namespace {

engine::Preferences& Prefs() {
  return engine::Runtime::Current().Prefs();
}

// Each building's level key, composed once: every event's context reads them.
const std::string& BuildingLevelKey(BuildingType type) {
  static std::string keys[static_cast<int>(BuildingType::Academy) + 1];
  std::string& key = keys[static_cast<int>(type)];
  if (key.empty()) key = std::string(engine::EnumToName(type)) + "_building_level";
  return key;
}

int BuildingLevel(BuildingType type) {
  return Prefs().GetInt(BuildingLevelKey(type), 0);
}

// A reported balance: its field name in the context and the key it is stored under.
struct CurrencyField {
  std::string name;
  std::string_view storeKey;
};

// The reported currencies with their field names, composed once.
const std::vector<CurrencyField>& CurrencyFields() {
  static const std::vector<CurrencyField> fields = [] {
    std::vector<CurrencyField> out;
    for (const engine::EnumName& entry : engine::EnumNamesOf<Currency>()) {
      const auto currency = static_cast<Currency>(entry.value);
      if (currency == Currency::None || currency == Currency::Gold || currency == Currency::Crystal)
        continue;
      out.push_back(CurrencyField{StringExtensions::ToSnakeCase(entry.name), entry.name});
    }
    return out;
  }();
  return fields;
}

void AppendInt(std::string& out, int value) {
  char digits[16];
  const auto printed = std::to_chars(digits, digits + sizeof digits, value);
  out.append(digits, printed.ptr);
}

// "a;b;c" appended to `out`: digits and separators only, so nothing needs escaping.
void AppendCrewSlots(std::string& out, const AnalyticsCrewView& crew, bool rarities) {
  for (size_t i = 0; i < crew.slots.size(); ++i) {
    if (i > 0) out += ';';
    const auto& slot = crew.slots[i];
    AppendInt(out, slot ? (rarities ? slot->rarity : slot->level) + 1 : 0);
  }
}

// The members as Utils::CreateJsonValue writes them ("key":value,), appended in place so a
// report's context is built without a string per member.
void AppendMember(std::string& out, std::string_view key, int value) {
  out.push_back('"');
  Utils::AppendEscapedJson(out, key);
  out.append("\":");
  AppendInt(out, value);
  out.push_back(',');
}

void AppendCrewMember(std::string& out, std::string_view key, const AnalyticsCrewView& crew,
                      bool rarities) {
  out.push_back('"');
  Utils::AppendEscapedJson(out, key);
  out.append("\":\"");
  AppendCrewSlots(out, crew, rarities);
  out.append("\",");
}

// The lighthouse is read without a presence test: every island scene has one.
int OptionalBuildingLevel(BuildingType type) {
  return AnalyticsSceneValues::HasBuilding(type) ? BuildingLevel(type) : 0;
}

}  // namespace

std::string AnalyticsContextCreator::JoinSlots(bool rarities) {
  std::string text;
  AppendCrewSlots(text, AnalyticsSceneValues::Crew(), rarities);
  return text;
}

const std::string& AnalyticsContextCreator::ShipContext() {
  engine::Preferences& prefs = Prefs();
  // One buffer for every report: its capacity stays, so a report builds its context in place.
  static std::string json;
  json.clear();
  json.push_back('{');
  AppendMember(json, "ship_level", prefs.GetInt("_ship_level", 1));
  AppendMember(json, "lighthouse_level", BuildingLevel(BuildingType::Lighthouse));
  AppendMember(json, "shipyard_level", OptionalBuildingLevel(BuildingType::Shipyard));
  AppendMember(json, "barthel_level", OptionalBuildingLevel(BuildingType::Brothel));
  AppendMember(json, "academy_level", OptionalBuildingLevel(BuildingType::Academy));
  AppendMember(json, "health_level", prefs.GetInt("ship_health", 0));
  AppendMember(json, "guns_level", prefs.GetInt("ship_guns", 0));
  AppendMember(json, "damage_level", prefs.GetInt("ship_damage", 0));
  AppendMember(json, "cargo_level", prefs.GetInt("ship_hold", 0));
  AppendMember(json, "speed_level", prefs.GetInt("ship_speed", 0));
  AppendMember(json, "upgrades_count", prefs.GetInt("ship_upgrades", 0));
  AppendMember(json, "academy_buffs_count", prefs.GetInt("buffs_count_key", 0));
  AppendMember(json, "hp", AnalyticsSceneValues::ShipHp());
  AppendMember(json, "dmg", AnalyticsSceneValues::ShipDamage());
  // The stored crew is parsed once for both lists.
  const AnalyticsCrewView& crew = AnalyticsSceneValues::Crew();
  AppendCrewMember(json, "pirate_levels", crew, false);
  AppendCrewMember(json, "pirate_rarities", crew, true);
  // Balances are stored under the currency's name, as the wallet keeps them.
  for (const CurrencyField& field : CurrencyFields())
    AppendMember(json, field.name, prefs.GetInt(field.storeKey, 0));
  StringBuilderExtensions::AppendLast(json, '}', ',');
  return json;
}

}  // namespace game
