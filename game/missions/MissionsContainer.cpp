/*
 * Picks between an island's built-in mission list and a remotely configured one, and prepares the
 * remote text for the reader. RemoteText looks up the field named after the location and passes
 * its JSON through NormaliseMemberNames, which rewrites member names at every depth. Once a remote
 * list is in force, Missions and GetMission work on it, while Fields still fills the built-in one.
 */
#include "game/missions/MissionsContainer.h"

#include <array>
#include <nlohmann/json.hpp>
#include <string_view>

#include "game/core/Utils.h"
#include "game/publisher/Vorlane.h"
#include "game/publisher/VorlaneGameConfig.h"

namespace game {

namespace {

// Every member name a mission list uses, in the reader's spelling.
constexpr std::array<std::string_view, 13> kMemberNames = {
    "missions", "condition", "reward", "rewardsData",  "currency",  "count",      "description",
    "target",   "iconName",  "level",  "buildingType", "enemyType", "upgradeType"};

// Rebuilds each object under corrected names and then swaps it in; names outside kMemberNames,
// such as "$type", stay as written. Given both "Target" and "target", the two map to "target" and
// the value of the exact one is kept.
void Normalise(nlohmann::json& node) {
  if (node.is_array()) {
    for (nlohmann::json& item : node) Normalise(item);
    return;
  }
  if (!node.is_object()) return;
  nlohmann::json renamed = nlohmann::json::object();
  for (auto it = node.begin(); it != node.end(); ++it) {
    std::string key = it.key();
    for (std::string_view known : kMemberNames) {
      if (Utils::EqualsIgnoreCase(known, key)) {
        key = std::string(known);
        break;
      }
    }
    nlohmann::json value = it.value();
    Normalise(value);
    // An exact spelling wins over a case variant of the same member.
    if (!renamed.contains(key) || key == it.key()) renamed[key] = std::move(value);
  }
  node = std::move(renamed);
}

}  // namespace

std::vector<Mission>& MissionsContainer::Missions() {
  if (isExternalDataSerialized() && serializableData) return serializableData->missions;
  return BuiltIn().missions;
}

Mission* MissionsContainer::GetMission(int missionIdx) {
  if (!IsMissionExist(missionIdx)) return nullptr;
  // The pointer leads into the vector, so it is good only until that list is replaced.
  return &Missions()[static_cast<size_t>(missionIdx)];
}

void MissionsContainer::DeinitializeMissions() {
  // A mission may have started from the table's list before a remote one took over, so both lists
  // are ended, not just the one in force.
  for (Mission& mission : BuiltIn().missions) mission.Deinitialize();
  if (isExternalDataSerialized() && serializableData)
    for (Mission& mission : serializableData->missions) mission.Deinitialize();
}

std::string MissionsContainer::RemoteFieldName(int locationId) {
  return "MissionsIsland_" + std::to_string(locationId);
}

std::string MissionsContainer::NormaliseMemberNames(std::string_view text) {
  nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
  // Text that is not JSON goes on unchanged, so the reader reports it with the table's name.
  if (root.is_discarded()) return std::string(text);
  Normalise(root);
  return root.dump();
}

std::string MissionsContainer::RemoteText() const {
  const std::string* text = Vorlane::gameConfig().TextFieldNamed(RemoteFieldName(locationId));
  if (!text || text->empty()) return {};
  return NormaliseMemberNames(*text);
}

void MissionsContainer::Fields(engine::FieldVisitor& v) {
  v.Field("locationId", locationId);
  BuiltIn().Fields(v);
}

}  // namespace game
