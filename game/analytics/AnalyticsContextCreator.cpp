#include "game/analytics/AnalyticsContextCreator.h"

#include <string>
#include <string_view>
#include <vector>

#include "engine/prefs/Preferences.h"
#include "engine/scene/Runtime.h"
#include "game/analytics/AnalyticsSceneValues.h"
#include "game/core/Currency.h"
#include "game/core/StringBuilder.h"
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

std::string JoinCrewSlots(const AnalyticsCrewView& crew, bool rarities) {
  std::string text;
  for (size_t i = 0; i < crew.slots.size(); ++i) {
    if (i > 0) text += ';';
    const auto& slot = crew.slots[i];
    text += std::to_string(slot ? (rarities ? slot->rarity : slot->level) + 1 : 0);
  }
  return text;
}

// The lighthouse is read without a presence test: every island scene has one.
int OptionalBuildingLevel(BuildingType type) {
  return AnalyticsSceneValues::HasBuilding(type) ? BuildingLevel(type) : 0;
}

}  // namespace

std::string AnalyticsContextCreator::JoinSlots(bool rarities) {
  return JoinCrewSlots(AnalyticsSceneValues::Crew(), rarities);
}

std::string AnalyticsContextCreator::ShipContext() {
  engine::Preferences& prefs = Prefs();
  StringBuilder json;
  json.Append('{');
  json.Append(Utils::CreateJsonValue("ship_level", prefs.GetInt("_ship_level", 1)));
  json.Append(Utils::CreateJsonValue("lighthouse_level", BuildingLevel(BuildingType::Lighthouse)));
  json.Append(
      Utils::CreateJsonValue("shipyard_level", OptionalBuildingLevel(BuildingType::Shipyard)));
  json.Append(
      Utils::CreateJsonValue("barthel_level", OptionalBuildingLevel(BuildingType::Brothel)));
  json.Append(
      Utils::CreateJsonValue("academy_level", OptionalBuildingLevel(BuildingType::Academy)));
  json.Append(Utils::CreateJsonValue("health_level", prefs.GetInt("ship_health", 0)));
  json.Append(Utils::CreateJsonValue("guns_level", prefs.GetInt("ship_guns", 0)));
  json.Append(Utils::CreateJsonValue("damage_level", prefs.GetInt("ship_damage", 0)));
  json.Append(Utils::CreateJsonValue("cargo_level", prefs.GetInt("ship_hold", 0)));
  json.Append(Utils::CreateJsonValue("speed_level", prefs.GetInt("ship_speed", 0)));
  json.Append(Utils::CreateJsonValue("upgrades_count", prefs.GetInt("ship_upgrades", 0)));
  json.Append(Utils::CreateJsonValue("academy_buffs_count", prefs.GetInt("buffs_count_key", 0)));
  json.Append(Utils::CreateJsonValue("hp", AnalyticsSceneValues::ShipHp()));
  json.Append(Utils::CreateJsonValue("dmg", AnalyticsSceneValues::ShipDamage()));
  // The stored crew is parsed once for both lists.
  const AnalyticsCrewView crew = AnalyticsSceneValues::Crew();
  json.Append(Utils::CreateJsonValue("pirate_levels", JoinCrewSlots(crew, false)));
  json.Append(Utils::CreateJsonValue("pirate_rarities", JoinCrewSlots(crew, true)));
  // Balances are stored under the currency's name, as the wallet keeps them.
  for (const CurrencyField& field : CurrencyFields())
    json.Append(Utils::CreateJsonValue(field.name, prefs.GetInt(field.storeKey, 0)));
  StringBuilderExtensions::AppendLast(json, '}', ',');
  return json.ToString();
}

}  // namespace game
