/*
 * Keeps float values in the preferences store, with one table deciding which kinds have a key.
 * Lookup, Set and Reset all go through that table, so a row added there is covered by each of
 * them. The object holds no value itself, so separate instances read the same data.
 */
#include "game/core/ShipAdditionalBuff.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/Runtime.h"

namespace game {

namespace {

struct ExtraKey {
  BuffType type;
  std::string_view key;
};

constexpr ExtraKey kExtraKeys[] = {
    {BuffType::Intimidation, "additional_intimidation_key"},
    {BuffType::SpawnReduce, "additional_spawn_reduce_key"},
    {BuffType::Luck, "additional_luck_key"},
    {BuffType::CritChance, "additional_crit_chance_key"},
    {BuffType::CritValue, "additional_crit_key"},
};

engine::Preferences& Store() {
  return engine::Runtime::Current().Prefs();
}

}  // namespace

std::string_view ShipAdditionalBuff::ValueKey(BuffType type) {
  for (const ExtraKey& entry : kExtraKeys)
    if (entry.type == type) return entry.key;
  return {};
}

float ShipAdditionalBuff::operator[](BuffType type) const {
  const std::string_view key = ValueKey(type);
  // A kind with a key that was never set reads 0, so -1 is told apart from "nothing stored yet".
  return key.empty() ? -1.0f : Store().GetFloat(key, 0.0f);
}

void ShipAdditionalBuff::Set(BuffType type, float value) {
  const std::string_view key = ValueKey(type);
  if (key.empty()) return;
  Store().SetFloat(key, value);
  if (engine::Log::Writes(engine::LogLevel::Debug))
    engine::Log::Debug(engine::Format("Deb set {0} {1}", key, value));
  // Counts calls, not kinds: setting Luck twice adds 2.
  Store().SetInt(kCountKey, Store().GetInt(kCountKey, 0) + 1);
}

int ShipAdditionalBuff::AdditionalBuffsCount() const {
  return Store().GetInt(kCountKey, 0);
}

void ShipAdditionalBuff::Reset() {
  for (const ExtraKey& entry : kExtraKeys) Store().SetFloat(entry.key, 0.0f);
  Store().SetInt(kCountKey, 0);
}

}  // namespace game
