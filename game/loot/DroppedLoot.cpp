/*
 * Converts one loot record between its stored text and a live object in the scene. Parse and
 * SaveToRawData handle the text, Spawn creates the object and hands it the record's amounts, and
 * RefreshFromObject reads the pile's remaining barrels back before a save. The spawnedObject
 * reference links the two sides and is not part of the stored text.
 */
#include "game/loot/DroppedLoot.h"

#include <cstdio>
#include <locale>
#include <sstream>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "game/core/GameData.h"
#include "game/loot/TakeBarrels.h"
#include "game/loot/TakeCoin.h"
#include "game/ui/TemplateResolver.h"

namespace game {
namespace {

// The loop runs one step past the last character so that the end of the text closes the final
// field. Empty fields are kept: "1;;2" gives three parts, and an empty text gives one. The parts
// are views into `text` and must not outlive it.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i == text.size() || text[i] == separator) {
      parts.push_back(text.substr(start, i - start));
      start = i + 1;
    }
  }
  return parts;
}

// A whole field read in the classic locale, so a stored record reads back the same everywhere.
template <class T>
bool ReadNumber(std::string_view field, T& out) {
  std::istringstream in{std::string(field)};
  in.imbue(std::locale::classic());
  in >> out;
  // The number has to use up the whole field: "12" passes, while "12x" and an empty field fail.
  return !in.fail() && in.peek() == std::char_traits<char>::eof();
}

std::string FormatFloat(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.7g", static_cast<double>(value));
  return text;
}

}  // namespace

DroppedLoot::DroppedLoot(int barrels_, int coins_, float x, float y, float z)
    : barrels(barrels_), coins(coins_), position{x, y, z} {}

std::optional<DroppedLoot> DroppedLoot::Parse(std::string_view rawData) {
  const std::vector<std::string_view> parts = Split(rawData, Separator);
  if (parts.size() != 5) return std::nullopt;
  DroppedLoot loot;
  if (!ReadNumber(parts[0], loot.barrels) || !ReadNumber(parts[1], loot.coins) ||
      !ReadNumber(parts[2], loot.position.x) || !ReadNumber(parts[3], loot.position.y) ||
      !ReadNumber(parts[4], loot.position.z))
    return std::nullopt;
  return loot;
}

std::string DroppedLoot::SaveToRawData() const {
  std::string text = std::to_string(barrels);
  text += Separator;
  text += std::to_string(coins);
  for (const float v : {position.x, position.y, position.z}) {
    text += Separator;
    text += FormatFloat(v);
  }
  return text;
}

void DroppedLoot::Spawn(engine::Scene& scene, GameData& data, const engine::Template* tmpl) {
  // Spawning again replaces the earlier object, so one record does not leave two pick-ups in the
  // sea.
  if (engine::GameObject* previous = spawnedObject.Get()) scene.Destroy(*previous);
  spawnedObject.Reset();
  if (!tmpl) tmpl = TemplateResolver::Resolve(barrels <= 0 ? data.chest : data.lootVisual);
  if (!tmpl) return;
  engine::GameObject* object = scene.Instantiate(*tmpl, position, engine::Quaternion::Identity());
  if (!object) return;
  // A caller's template may carry either component, so both are looked for, whatever the barrel
  // count says.
  if (TakeCoin* chest = object->GetComponent<TakeCoin>()) chest->gold = coins;
  if (TakeBarrels* pile = object->GetComponent<TakeBarrels>()) pile->Size = barrels;
  spawnedObject = object;
}

// An open chest or an inactive pile reports false before any amount is copied. A pile of 5 that
// gave up 2 is still active with Size 3, so barrels becomes 3 and the record is kept.
bool DroppedLoot::RefreshFromObject() {
  engine::GameObject* object = spawnedObject.Get();
  if (!object) return true;  // nothing live to compare with; the record stands as it is
  if (const TakeCoin* chest = object->GetComponent<TakeCoin>(); chest && chest->IsOpen())
    return false;  // its gold is in the wallet already
  if (const TakeBarrels* pile = object->GetComponent<TakeBarrels>()) {
    if (!object->ActiveSelf()) return false;  // emptied, its icons still flying
    barrels = pile->Size;
  }
  return true;
}

}  // namespace game
