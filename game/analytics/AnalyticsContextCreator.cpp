#include "game/analytics/AnalyticsContextCreator.h"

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

int BuildingLevel(BuildingType type) {
  return Prefs().GetInt(std::string(engine::EnumToName(type)) + "_building_level", 0);
}

// The lighthouse is read without a presence test: every island scene has one.
int OptionalBuildingLevel(BuildingType type) {
  return AnalyticsSceneValues::HasBuilding(type) ? BuildingLevel(type) : 0;
}

}  // namespace

std::string AnalyticsContextCreator::JoinSlots(bool rarities) {
  const AnalyticsCrewView crew = AnalyticsSceneValues::Crew();
  std::string text;
  for (size_t i = 0; i < crew.slots.size(); ++i) {
    if (i > 0) text += ';';
    const auto& slot = crew.slots[i];
    text += std::to_string(slot ? (rarities ? slot->rarity : slot->level) + 1 : 0);
  }
  return text;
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
  json.Append(Utils::CreateJsonValue("pirate_levels", JoinSlots(false)));
  json.Append(Utils::CreateJsonValue("pirate_rarities", JoinSlots(true)));
  // Balances are stored under the currency's name, as the wallet keeps them.
  for (const engine::EnumName& entry : engine::EnumNamesOf<Currency>()) {
    const auto currency = static_cast<Currency>(entry.value);
    if (currency == Currency::None || currency == Currency::Gold || currency == Currency::Crystal)
      continue;
    json.Append(Utils::CreateJsonValue(StringExtensions::ToSnakeCase(entry.name),
                                       prefs.GetInt(entry.name, 0)));
  }
  StringBuilderExtensions::AppendLast(json, '}', ',');
  return json.ToString();
}

}  // namespace game
