/*
 * Keeps one float bonus per ship stat in the preferences, plus a counter that goes up with each
 * stored bonus. Key maps a stat to its preference key, and the reads and writes by stat go through
 * it, so a stat without a key is turned away there. Nothing is cached: each access goes to the
 * store, and range limits are applied on reading.
 */
#include "game/ship/ShipAdditionalStats.h"

#include "engine/math/Mathf.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/Runtime.h"
#include "game/core/StoredRange.h"

namespace game {
namespace {

engine::Preferences& Store() {
  return engine::Runtime::Current().Prefs();
}

// Bonuses are small flat additions; a stored 3e38 or infinity added to a speed or damage would
// wrap it negative, so the stored value is kept well inside the int range.
constexpr float kMaxBonus = 1'000'000.0f;

}  // namespace

std::string_view ShipAdditionalStats::Key(ShipParamentersType type) {
  switch (type) {
    case ShipParamentersType::Health:
      return "additional_ship_health";
    case ShipParamentersType::Guns:
      return "additional_ship_guns";
    case ShipParamentersType::Speed:
      return "additional_ship_speed";
    case ShipParamentersType::Damage:
      return "additional_ship_damage";
    case ShipParamentersType::Hold:
      return "additional_ship_hold";
    case ShipParamentersType::None:
      break;
  }
  return {};
}

// The -1 for None is a marker, not a bonus; a caller that adds it without checking takes 1 off the
// stat.
float ShipAdditionalStats::operator[](ShipParamentersType type) const {
  const std::string_view key = Key(type);
  if (key.empty()) return -1.0f;
  return ClampStoredFloat(key, Store().GetFloat(key, 0.0f), -kMaxBonus, kMaxBonus, 0.0f);
}

// The value replaces the stored bonus, so a caller that wants bonuses to add up must pass the new
// total.
void ShipAdditionalStats::Set(ShipParamentersType type, float value) {
  const std::string_view key = Key(type);
  if (key.empty()) return;
  Store().SetFloat(key, value);
  Store().SetInt(kBuffsCountKey, BuffsCount() + 1);
}

int ShipAdditionalStats::BuffsCount() const {
  return ClampStoredInt(kBuffsCountKey, Store().GetInt(kBuffsCountKey, 0), 0, 1'000'000);
}

// Writes the store directly because going through Set would raise the counter for each stat.
void ShipAdditionalStats::Reset() {
  for (ShipParamentersType type :
       {ShipParamentersType::Health, ShipParamentersType::Guns, ShipParamentersType::Speed,
        ShipParamentersType::Damage, ShipParamentersType::Hold})
    Store().SetFloat(Key(type), 0.0f);
  Store().SetInt(kBuffsCountKey, 0);
}

int ShipAdditionalStats::Truncated(float bonus) {
  return engine::Mathf::TruncToInt(bonus);
}

}  // namespace game
