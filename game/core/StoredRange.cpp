/*
 * Brings stored numbers into a range and logs a replaced value once per key.
 */
#include "game/core/StoredRange.h"

#include <cmath>
#include <set>
#include <string>

#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace game {
namespace {

template <class T>
void WarnOnce(std::string_view key, T value, T used) {
  // Each T has its own set, which lasts until the program ends, so later bad values under the same
  // key stay silent.
  static std::set<std::string, std::less<>> warned;
  if (warned.find(key) != warned.end()) return;
  warned.emplace(key);
  engine::Log::Warning(
      engine::Format("Stored value {0} = {1} is out of range; {2} is used", key, value, used));
}

}  // namespace

int ClampStoredInt(std::string_view key, int value, int min, int max) {
  const int used = value < min ? min : value > max ? max : value;
  if (used != value) WarnOnce(key, value, used);
  return used;
}

float ClampStoredFloat(std::string_view key, float value, float min, float max, float fallback) {
  // NaN fails both comparisons and would pass through unchanged, so it is tested first; fallback
  // is returned without clamping.
  const float used = std::isnan(value) ? fallback : value < min ? min : value > max ? max : value;
  if (!(used == value)) WarnOnce(key, value, used);
  return used;
}

}  // namespace game
