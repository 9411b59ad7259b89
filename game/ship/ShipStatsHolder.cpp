#include "game/ship/ShipStatsHolder.h"

#include <vector>

#include "engine/prefs/Preferences.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "game/analytics/AnalyticsEvents.h"
#include "game/core/GameData.h"
#include "game/core/StoredRange.h"
#include "game/core/TableLoader.h"
#include "game/publisher/Vorlane.h"
#include "game/ship/ShipExperienceConfig.h"

namespace game {
namespace {

engine::Preferences& Store() {
  return engine::Runtime::Current().Prefs();
}

// Far above any table's last row, far below where adding to it could overflow.
constexpr int kMaxStoredLevel = 1'000'000;
constexpr int kMaxStoredExperience = 1'000'000'000;

// A stat level, count or experience as stored, kept to what the game can add to.
int Read(std::string_view key, int def = 0, int min = 0, int max = kMaxStoredLevel) {
  return ClampStoredInt(key, Store().GetInt(key, def), min, max);
}

// Health and guns report the value alone; the other stats add the island number.
void WriteWithValue(std::string_view key, std::string_view event, int value) {
  Store().SetInt(key, value);
  Vorlane::trackEvent(event, value);
}
void WriteWithIsland(std::string_view key, std::string_view event, int value) {
  Store().SetInt(key, value);
  Vorlane::trackEvent(event, value, GameData::IslandNumber());
}

}  // namespace

ShipStatsHolder::ShipStatsHolder(std::shared_ptr<const ShipExperienceConfig> experienceConfig)
    : experienceConfig_(std::move(experienceConfig)) {}

ShipStatsHolder ShipStatsHolder::ForCurrentRuntime() {
  engine::Runtime& runtime = engine::Runtime::Current();
  // A view: asked on every death and level read, and the name is too long to copy off the heap.
  std::string_view name = ShipExperienceConfig::kDefaultName;
  if (GameData* data = runtime.GetScene().FindObjectOfType<GameData>(true))
    name = data->experienceConfig;
  return ShipStatsHolder(TableLoader::Load<ShipExperienceConfig>(name));
}

int ShipStatsHolder::Health() const {
  return Read(kHealthKey);
}
void ShipStatsHolder::SetHealth(int value) {
  WriteWithValue(kHealthKey, AnalyticsEvents::kShipHealthLevelChanged, value);
}
int ShipStatsHolder::Guns() const {
  return Read(kGunsKey);
}
void ShipStatsHolder::SetGuns(int value) {
  WriteWithValue(kGunsKey, AnalyticsEvents::kShipGunsLevelChanged, value);
}
int ShipStatsHolder::Speed() const {
  return Read(kSpeedKey);
}
void ShipStatsHolder::SetSpeed(int value) {
  WriteWithIsland(kSpeedKey, AnalyticsEvents::kShipSpeedLevelChanged, value);
}
int ShipStatsHolder::Damage() const {
  return Read(kDamageKey);
}
void ShipStatsHolder::SetDamage(int value) {
  WriteWithIsland(kDamageKey, AnalyticsEvents::kShipDamageLevelChanged, value);
}
int ShipStatsHolder::Hold() const {
  return Read(kHoldKey);
}
void ShipStatsHolder::SetHold(int value) {
  WriteWithIsland(kHoldKey, AnalyticsEvents::kShipHoldLevelChanged, value);
}
int ShipStatsHolder::Experience() const {
  return Read(kExperienceKey, 0, 0, kMaxStoredExperience);
}
void ShipStatsHolder::SetExperience(int value) {
  WriteWithIsland(kExperienceKey, AnalyticsEvents::kShipExperienceLevelChanged, value);
  UpdateLevelByExperience(Experience());
}
int ShipStatsHolder::UpgradesCount() const {
  return Read(kUpgradesKey);
}
void ShipStatsHolder::SetUpgradesCount(int value) {
  WriteWithIsland(kUpgradesKey, AnalyticsEvents::kShipUpgradesCountChanged, value);
}
int ShipStatsHolder::Level() const {
  return Read(kLevelKey, 1, 1);
}
void ShipStatsHolder::SetLevel(int value) {
  // Stored first, so the ship context of the report shows the new level.
  Store().SetInt(kLevelKey, value);
  AnalyticsEvents::SendLevel(value);
}

int ShipStatsHolder::LevelForExperience(const std::vector<int>& levelUpNeededExperience,
                                        int shipExperience) {
  int level = 1;
  long long sum = 0;  // a long table of large steps must not overflow the running sum
  for (size_t i = 0; i < levelUpNeededExperience.size(); ++i) {
    sum += levelUpNeededExperience[i];
    if (sum > shipExperience) break;
    level = static_cast<int>(i) + 1;
  }
  return level;
}

void ShipStatsHolder::UpdateLevelByExperience(int shipExperience) {
  static const std::vector<int> kNoTable;
  const std::vector<int>& list =
      experienceConfig_ ? experienceConfig_->LevelUpNeededExperienceList() : kNoTable;
  const int level = LevelForExperience(list, shipExperience);
  if (level != Level()) SetLevel(level);
}

void ShipStatsHolder::ResetData() {
  SetHealth(0);
  SetGuns(0);
  SetSpeed(0);
  SetDamage(0);
  SetHold(0);
  SetExperience(0);
  SetUpgradesCount(0);
  SetLevel(1);
}

void ShipStatsHolder::DeleteStats() {
  for (std::string_view key : {kHealthKey, kGunsKey, kSpeedKey, kDamageKey, kHoldKey,
                               kExperienceKey, kUpgradesKey, kLevelKey})
    Store().DeleteKey(key);
}

}  // namespace game
