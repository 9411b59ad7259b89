#include "game/analytics/AnalyticsSceneValues.h"

#include <array>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/Runtime.h"

namespace game {
namespace {

constexpr std::array<std::string_view, 7> kIslandTags = {
    "tutorial_island", "bone_island", "ice_world",  "crimson_sea",
    "eastlands",       "dark_swamp",  "elven_lands"};
constexpr int kCrewSlots = 5;

engine::Preferences& Prefs() {
  return engine::Runtime::Current().Prefs();
}

int IntMember(const nlohmann::json& entry, const char* name) {
  const auto it = entry.find(name);
  return it != entry.end() && it->is_number_integer() ? it->get<int>() : 0;
}

}  // namespace

int AnalyticsSceneValues::ShipHp() {
  return 0;
}

int AnalyticsSceneValues::ShipDamage() {
  return 0;
}

bool AnalyticsSceneValues::HasBuilding(BuildingType) {
  return true;
}

AnalyticsCrewView AnalyticsSceneValues::Crew() {
  AnalyticsCrewView view;
  view.slots.resize(kCrewSlots);
  const std::string text = Prefs().GetString("crew_member_list_data");
  if (text.empty()) return view;
  const nlohmann::json roster = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!roster.is_array()) {
    engine::Log::Warning("Analytics: the stored crew list is not a JSON array; reported as empty");
    return view;
  }
  for (const nlohmann::json& entry : roster) {
    if (!entry.is_object()) continue;
    ++view.rosterCount;
    const auto equipped = entry.find("isEquippedData");
    if (equipped == entry.end() || !equipped->is_boolean() || !equipped->get<bool>()) continue;
    AnalyticsPirate pirate;
    const auto id = entry.find("nameCrewsMember");
    if (id != entry.end() && id->is_string()) pirate.id = id->get<std::string>();
    pirate.level = IntMember(entry, "level");
    pirate.rarity = IntMember(entry, "rare");
    pirate.profession = IntMember(entry, "profession");
    if (pirate.profession >= 0 && pirate.profession < kCrewSlots)
      view.slots[static_cast<size_t>(pirate.profession)] = std::move(pirate);
  }
  return view;
}

std::string AnalyticsSceneValues::IslandTag() {
  int scene = engine::Runtime::Current().ActiveSceneNumber();
  if (scene < 0) scene = Prefs().GetInt("island", 0);
  if (scene < 0 || scene >= static_cast<int>(kIslandTags.size())) return {};
  return std::string(kIslandTags[static_cast<size_t>(scene)]);
}

int AnalyticsSceneValues::LocationId() {
  const int scene = engine::Runtime::Current().ActiveSceneNumber();
  return scene < 0 ? 0 : scene;
}

int AnalyticsSceneValues::MissionIndex() {
  return Prefs().GetInt("current_mission" + std::to_string(LocationId()), 0);
}

std::string AnalyticsSceneValues::ConditionDescription() {
  return {};
}

}  // namespace game
