#include "game/analytics/AnalyticsSceneValues.h"

#include <algorithm>
#include <array>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "game/core/CompositeKey.h"
#include "game/core/GameData.h"
#include "game/islands/OrderIslandConfig.h"
#include "game/missions/Mission.h"
#include "game/missions/MissionConditionBase.h"
#include "game/missions/MissionsManager.h"
#include "game/ship/CharacterHealth.h"
#include "game/ship/CharacterShooting.h"

namespace game {
namespace {

constexpr int kCrewSlots = 5;

engine::Preferences& Prefs() {
  return engine::Runtime::Current().Prefs();
}

int IntMember(const nlohmann::json& entry, const char* name) {
  const auto it = entry.find(name);
  return it != entry.end() && it->is_number_integer() ? it->get<int>() : 0;
}

}  // namespace

namespace {

// The scene's GameData by a search: GameData never registers itself, so Exists() stays false
// until something else has looked it up, and a report must not depend on that.
GameData* SceneGameData() {
  engine::Runtime* runtime = engine::Runtime::CurrentOrNull();
  return runtime && runtime->HasScene() ? runtime->GetScene().FindObjectOfType<GameData>(true)
                                        : nullptr;
}

// The player ship's part of type T in the current scene, or nullptr without a ship.
template <class T>
T* ShipPart() {
  GameData* data = SceneGameData();
  engine::GameObject* ship = data ? data->character.Get() : nullptr;
  return ship ? ship->GetComponent<T>() : nullptr;
}

}  // namespace

int AnalyticsSceneValues::ShipHp() {
  const CharacterHealth* health = ShipPart<CharacterHealth>();
  return health ? health->GetCharacterHp() : 0;
}

int AnalyticsSceneValues::ShipDamage() {
  const CharacterShooting* shooting = ShipPart<CharacterShooting>();
  return shooting ? shooting->GetCharacterDamage() : 0;
}

bool AnalyticsSceneValues::HasBuilding(BuildingType) {
  return true;
}

const AnalyticsCrewView& AnalyticsSceneValues::Crew() {
  static const AnalyticsCrewView empty{0, std::vector<std::optional<AnalyticsPirate>>(kCrewSlots)};
  const std::string_view text = Prefs().GetStringView("crew_member_list_data");
  if (text.empty()) return empty;
  // Every event's context reads the crew; the last well-formed roster is kept with its text, so
  // an unchanged roster is not parsed again.
  static std::string parsedText;
  static AnalyticsCrewView parsedView;
  if (text == parsedText) return parsedView;
  const nlohmann::json roster = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!roster.is_array()) {
    engine::Log::Warning("Analytics: the stored crew list is not a JSON array; reported as empty");
    return empty;
  }
  AnalyticsCrewView view;
  view.slots.resize(kCrewSlots);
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
  parsedText = text;
  parsedView = std::move(view);
  return parsedView;
}

std::string AnalyticsSceneValues::IslandTag() {
  // The order table names the current island's tag, remote order included.
  if (GameData* data = SceneGameData()) return data->TagNameCurrentIsland();
  int scene = engine::Runtime::Current().ActiveSceneNumber();
  if (scene < 0) scene = Prefs().GetInt("island", 0);
  for (const auto& [tag, number] : OrderIslandConfig::islandMap())
    if (number == scene) return tag;
  return {};
}

int AnalyticsSceneValues::LocationId() {
  const int scene = engine::Runtime::Current().ActiveSceneNumber();
  return scene < 0 ? 0 : scene;
}

int AnalyticsSceneValues::MissionIndex() {
  // Read for every mission event: the key is put together on the stack.
  return Prefs().GetInt(CompositeKey("current_mission", LocationId()).View(), 0);
}

std::string AnalyticsSceneValues::ConditionDescription() {
  MissionsManager* manager = nullptr;
  if (engine::Runtime* runtime = engine::Runtime::CurrentOrNull(); runtime && runtime->HasScene())
    manager = runtime->GetScene().FindObjectOfType<MissionsManager>();
  Mission* mission = manager ? manager->GetCurrentMission() : nullptr;
  MissionConditionBase* condition = mission ? mission->condition.Get() : nullptr;
  return condition ? condition->GetDescription() : std::string();
}

}  // namespace game
