/*
 * Keeps buff levels as ints in the preferences store; one table row gives a kind both its storage
 * key and its analytics event. Set stores the level, then raises the change count, then reports
 * the event, and a kind without a row stops before all three.
 */
#include "game/core/ShipBuffsStatsHolder.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/Runtime.h"
#include "game/core/GameData.h"
#include "game/publisher/Vorlane.h"

namespace game {

namespace {

struct BuffKeys {
  BuffType type;
  std::string_view levelKey;
  std::string_view eventName;
};

// The event names are the analytics contract, misspelling included.
constexpr BuffKeys kBuffKeys[] = {
    {BuffType::Intimidation, "intimidation_key", "buff_intimidation_level_key"},
    {BuffType::SpawnReduce, "spawn_reduce_key", "buff_spawn_reguce_level_key"},
    {BuffType::Luck, "luck_key", "buff_luck_level_key"},
    {BuffType::CritChance, "crit_chance_key", "buff_crit_chance_level_key"},
    {BuffType::CritValue, "crit_key", "buff_crit_level_key"},
};

// The pointer leads into a static table, so callers may keep it; nullptr marks a kind without a
// row.
const BuffKeys* Find(BuffType type) {
  for (const BuffKeys& keys : kBuffKeys)
    if (keys.type == type) return &keys;
  return nullptr;
}

engine::Preferences& Store() {
  return engine::Runtime::Current().Prefs();
}

}  // namespace

std::string_view ShipBuffsStatsHolder::LevelKey(BuffType type) {
  const BuffKeys* keys = Find(type);
  return keys ? keys->levelKey : std::string_view();
}

std::string_view ShipBuffsStatsHolder::EventName(BuffType type) {
  const BuffKeys* keys = Find(type);
  return keys ? keys->eventName : std::string_view();
}

int ShipBuffsStatsHolder::operator[](BuffType type) const {
  const BuffKeys* keys = Find(type);
  return keys ? Store().GetInt(keys->levelKey, 0) : -1;
}

void ShipBuffsStatsHolder::Set(BuffType type, int level) {
  const BuffKeys* keys = Find(type);
  if (!keys) return;
  Store().SetInt(keys->levelKey, level);
  if (engine::Log::Writes(engine::LogLevel::Debug))
    engine::Log::Debug(engine::Format("Deb set {0} {1}", keys->levelKey, level));
  // The old level is not compared, so storing level 3 twice adds 2 and sends two events.
  Store().SetInt(kBuffsCountKey, Store().GetInt(kBuffsCountKey, 0) + 1);
  Vorlane::trackEvent(keys->eventName, level, GameData::IslandNumber());
}

int ShipBuffsStatsHolder::BuffsCount() const {
  return Store().GetInt(kBuffsCountKey, 0);
}

void ShipBuffsStatsHolder::Reset() {
  // Writes the store directly instead of calling Set, so a reset neither raises the change count
  // nor sends events.
  for (const BuffKeys& keys : kBuffKeys) Store().SetInt(keys.levelKey, 0);
}

}  // namespace game
