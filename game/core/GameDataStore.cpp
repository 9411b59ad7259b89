// GameData's progress values: every accessor reads or writes the preferences store at once.

#include <algorithm>
#include <charconv>
#include <string>

#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/Runtime.h"
#include "game/core/CompositeKey.h"
#include "game/core/DateTimeBinary.h"
#include "game/core/GameData.h"
#include "game/core/StoredRange.h"

namespace game {

namespace {

engine::Preferences& Store() {
  return engine::Runtime::Current().Prefs();
}

bool GetFlag(std::string_view key, bool def) {
  return Store().GetInt(key, def ? 1 : 0) == 1;
}
void SetFlag(std::string_view key, bool value) {
  Store().SetInt(key, value ? 1 : 0);
}

// Calls use(key) with the building's name and `suffix` put together on the stack: the keys are
// read every frame by the income timers and written on every purchase.
template <class Use>
decltype(auto) WithBuildingKey(BuildingType type, std::string_view suffix, Use&& use) {
  const std::string_view name = engine::EnumToName(type);
  char key[64];
  if (name.size() + suffix.size() > sizeof key)
    return use(std::string_view(std::string(name) + std::string(suffix)));
  std::copy(name.begin(), name.end(), key);
  std::copy(suffix.begin(), suffix.end(), key + name.size());
  return use(std::string_view(key, name.size() + suffix.size()));
}

constexpr std::string_view kLevelSuffix = "_building_level";
constexpr std::string_view kStatusSuffix = "_building_status";

}  // namespace

bool GameData::IsNewGame() {
  return GetFlag(kIsNewGameKey, true);
}
void GameData::SetIsNewGame(bool value) {
  SetFlag(kIsNewGameKey, value);
}
bool GameData::isFirstGame() {
  return GetFlag(kIsFirstGameKey, true);
}
void GameData::SetIsFirstGame(bool value) {
  SetFlag(kIsFirstGameKey, value);
}
bool GameData::isBossMission() {
  return GetFlag(kIsBossMissionKey, true);
}
void GameData::SetIsBossMission(bool value) {
  SetFlag(kIsBossMissionKey, value);
}
bool GameData::isNeedShowRateUs() {
  return GetFlag(kIsNeedShowRateUsKey, true);
}
void GameData::SetIsNeedShowRateUs(bool value) {
  SetFlag(kIsNeedShowRateUsKey, value);
}
bool GameData::isMusicOn() {
  return GetFlag(kIsMusicOnKey, true);
}
void GameData::SetIsMusicOn(bool value) {
  SetFlag(kIsMusicOnKey, value);
}
bool GameData::isHapticOn() {
  return GetFlag(kIsHapticOnKey, true);
}
void GameData::SetIsHapticOn(bool value) {
  SetFlag(kIsHapticOnKey, value);
}
bool GameData::isSoundsOn() {
  return GetFlag(kIsSoundsOnKey, true);
}
void GameData::SetIsSoundsOn(bool value) {
  SetFlag(kIsSoundsOnKey, value);
}

int GameData::BrothelIncomeLevel() {
  return Store().GetInt(kBrothelIncomeLevelKey, 0);
}
void GameData::SetBrothelIncomeLevel(int value) {
  Store().SetInt(kBrothelIncomeLevelKey, value);
}
int GameData::BrothelCapacityLevel() {
  return Store().GetInt(kBrothelCapacityLevelKey, 0);
}
void GameData::SetBrothelCapacityLevel(int value) {
  Store().SetInt(kBrothelCapacityLevelKey, value);
}
int GameData::BrothelCurrentCoins() {
  return Store().GetInt(kBrothelCurrentCoinsKey, 0);
}
void GameData::SetBrothelCurrentCoins(int value) {
  Store().SetInt(kBrothelCurrentCoinsKey, value);
}
int GameData::AllowCountWatchAdsFreeRum() {
  return Store().GetInt(kAllowCountWatchAdsFreeRumKey, 4);
}
void GameData::SetAllowCountWatchAdsFreeRum(int value) {
  Store().SetInt(kAllowCountWatchAdsFreeRumKey, value);
}
bool GameData::IsCrewMembersDefautAdded() {
  return GetFlag(kIsCrewMembersDefaultAddedKey, false);
}
void GameData::SetIsCrewMembersDefautAdded(bool value) {
  SetFlag(kIsCrewMembersDefaultAddedKey, value);
}
int GameData::IslandNumber() {
  // Far past the last island (which counts as the last one), far from overflowing the next.
  return ClampStoredInt(kIslandKey, Store().GetInt(kIslandKey, 0), 0, 1'000'000);
}
void GameData::SetIslandNumber(int value) {
  Store().SetInt(kIslandKey, value);
}

int GameData::GetCurrentMission(int locationId) {
  return Store().GetInt(CompositeKey("current_mission", locationId).View(), 0);
}
void GameData::SetCurrentMission(int locationId, int missionIdx) {
  Store().SetInt(CompositeKey("current_mission", locationId).View(), missionIdx);
}
std::string GameData::GetMissionConditionString(int locationId) {
  return std::string(CompositeKey("mission_condition", locationId).View());
}
int GameData::GetMissionConditionProgress(int locationId) {
  return Store().GetInt(CompositeKey("mission_condition", locationId).View(), 0);
}
void GameData::SetMissionConditionProgress(int locationId, int progress) {
  // Written on every kill: the key is put together on the stack.
  Store().SetInt(CompositeKey("mission_condition", locationId).View(), progress);
}

std::string GameData::BuildingTypeToSaveString(BuildingType type) {
  return WithBuildingKey(type, kLevelSuffix, [](std::string_view key) { return std::string(key); });
}
int GameData::GetBuildingLevel(BuildingType type) {
  return WithBuildingKey(type, kLevelSuffix,
                         [](std::string_view key) { return Store().GetInt(key, 0); });
}
void GameData::SetBuildingLevel(BuildingType type, int level) {
  WithBuildingKey(type, kLevelSuffix,
                  [level](std::string_view key) { Store().SetInt(key, level); });
}
BuildingStatus GameData::GetBuildingStatus(BuildingType type) {
  return WithBuildingKey(type, kStatusSuffix, [](std::string_view key) {
    const std::string stored = Store().GetString(key, "None");
    if (auto status = engine::EnumFromName<BuildingStatus>(stored)) return *status;
    engine::Log::Warning("GameData: unknown building status \"" + stored + "\" under " +
                         std::string(key));
    return BuildingStatus::None;
  });
}
void GameData::SetBuildingStatus(BuildingType type, BuildingStatus status) {
  WithBuildingKey(type, kStatusSuffix, [status](std::string_view key) {
    Store().SetString(key, engine::EnumToName(status));
  });
}

void GameData::SetTime(int id, engine::DateTime time) {
  engine::Runtime& runtime = engine::Runtime::Current();
  const int64_t data = DateTimeBinary::ToBinary(time, runtime.Device().UtcOffset());
  // Written on every kill and chest: key and value are put together on the stack, and the
  // store assigns into the string it already holds.
  char key[16];
  char value[24];
  const char* keyEnd = std::to_chars(key, key + sizeof key, id).ptr;
  const char* valueEnd = std::to_chars(value, value + sizeof value, data).ptr;
  runtime.Prefs().SetString(std::string_view(key, static_cast<size_t>(keyEnd - key)),
                            std::string_view(value, static_cast<size_t>(valueEnd - value)));
}

engine::DateTime GameData::GetTime(int id) {
  engine::Runtime& runtime = engine::Runtime::Current();
  // Read by chest and spawn timers: the key is short (no heap) and the text is not copied.
  const std::string key = std::to_string(id);
  const std::string_view text = runtime.Prefs().GetStringView(key, "0");
  int64_t data = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), data);
  if (ec != std::errc() || end != text.data() + text.size()) {
    engine::Log::Warning("GameData: unreadable time \"" + std::string(text) + "\" under " + key);
    return engine::DateTime::MinValue();
  }
  const engine::DateTime stored = DateTimeBinary::FromBinary(data, runtime.Device().UtcOffset());
  // A time after now was written while the device clock ran ahead; taken as it stands, every
  // wait would last until the clock caught up. Counted from now, no wait exceeds its period.
  const engine::DateTime now = runtime.Device().Now();
  if (stored > now) {
    engine::Log::Warning("GameData: the time under " + key + " lies in the future; now is used");
    return now;
  }
  return stored;
}

void GameData::SkipTime(int id, engine::TimeSpan span) {
  SetTime(id, GetTime(id) - span);
  OnTimeSkipped.Raise(id);
}

}  // namespace game
