/*
 * Keeps the list of loot lying in the sea in step with the scene and the preferences. SpawnLoot
 * adds a record along with its object, and the two pick-up events find that record again through
 * the object's id and shrink or remove it. SaveDroppedLoot writes what is still lying there, and
 * LoadDroppedLoot reads it back and spawns it.
 */
#include "game/loot/DroppedLootManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/WorldGrowth.h"
#include "game/core/GameData.h"
#include "game/loot/TakeBarrels.h"
#include "game/loot/TakeCoin.h"

namespace game {
namespace {

std::string RecordKey(int index) {
  return std::string(DroppedLootManager::DroppedLootId) + std::to_string(index);
}

engine::Preferences& Prefs() {
  return engine::Runtime::Current().Prefs();
}

}  // namespace

// Both handlers capture this, so the subscriptions are held as members of the manager.
DroppedLootManager::DroppedLootManager(GameData& owner) : owner_(owner) {
  coinTaken_ = engine::Subscription(TakeCoin::OnCoinTaken, [this](int id) { OnCoinTaken(id); });
  lootTaken_ = engine::Subscription(TakeBarrels::OnLootTaken,
                                    [this](int id, int count) { OnLootTaken(id, count); });
}

void DroppedLootManager::SpawnLoot(int barrels, int coins, float x, float y, float z,
                                   const engine::Template* tmpl) {
  engine::Random& rng = engine::Runtime::Current().Rng();
  // The loot is scattered on x and z by up to positionOffset either way; the height stays as
  // given.
  const float u = rng.Range(-positionOffset, positionOffset);
  const float w = rng.Range(-positionOffset, positionOffset);
  DroppedLoot record(barrels, coins, x + u, y, z + w);
  record.Spawn(owner_.scene(), owner_, tmpl);
  // More loot lying in the sea than ever before is the world growing, as its pile's copy is.
  engine::GrowthMark growth;
  // A full vector reallocates on the next push_back, so the mark has to begin before that call.
  if (droppedLoots.size() == droppedLoots.capacity()) growth.Begin();
  droppedLoots.push_back(std::move(record));
}

void DroppedLootManager::LoadDroppedLoot() {
  droppedLoots.clear();
  engine::Preferences& prefs = Prefs();
  const int count = prefs.GetInt(DroppedLootCountId, 0);
  // The count and each record are deleted as they are read, so after loading the store is empty
  // until the next save.
  prefs.DeleteKey(DroppedLootCountId);
  for (int i = 0; i < count; ++i) {
    const std::string key = RecordKey(i);
    const std::string raw = prefs.GetString(key);
    prefs.DeleteKey(key);
    // Only this store writes these keys, so a record that does not read back was damaged from
    // outside; it is dropped rather than spawned as an empty chest.
    if (std::optional<DroppedLoot> record = DroppedLoot::Parse(raw)) {
      droppedLoots.push_back(std::move(*record));
    } else {
      engine::Log::Warning("Dropped loot: skipped an unreadable record \"" + raw + "\"");
    }
  }
  // Objects are spawned once the list is complete; with no template given, each record picks its
  // own by its barrel count.
  for (DroppedLoot& record : droppedLoots) record.Spawn(owner_.scene(), owner_, nullptr);
}

void DroppedLootManager::SaveDroppedLoot() {
  engine::Preferences& prefs = Prefs();
  const int previous = prefs.GetInt(DroppedLootCountId, 0);
  prefs.DeleteKey(DroppedLootCountId);
  // The old keys go first, because the new list may be shorter: after 5 records, saving 2 would
  // otherwise leave numbers 2 to 4 behind.
  for (int i = 0; i < previous; ++i) prefs.DeleteKey(RecordKey(i));
  // Loot whose pick-up has begun is in the wallet already; saving it would bring it back twice.
  std::vector<const DroppedLoot*> lying;
  for (DroppedLoot& record : droppedLoots)
    if (record.RefreshFromObject()) lying.push_back(&record);
  prefs.SetInt(DroppedLootCountId, static_cast<int>(lying.size()));
  // Numbering follows the filtered list, so the keys have no gaps: if the middle one of three
  // records is dropped, the others are stored as 0 and 1, as the loading loop expects.
  for (size_t i = 0; i < lying.size(); ++i)
    prefs.SetString(RecordKey(static_cast<int>(i)), lying[i]->SaveToRawData());
}

// This clears the records and leaves their objects alone; a save made after it stores a count of 0
// unless new loot has dropped.
void DroppedLootManager::OnGoingToNextIsland() {
  droppedLoots.clear();
}

// A record without a live object matches no id. The pointer returned is into the vector, so it
// holds only until the list next changes.
DroppedLoot* DroppedLootManager::RecordOf(int id) {
  const auto it =
      std::find_if(droppedLoots.begin(), droppedLoots.end(), [id](const DroppedLoot& r) {
        const engine::GameObject* object = r.spawnedObject.Get();
        return object && object->GetInstanceID() == id;
      });
  return it == droppedLoots.end() ? nullptr : &*it;
}

void DroppedLootManager::OnCoinTaken(int id) {
  if (DroppedLoot* record = RecordOf(id))
    droppedLoots.erase(droppedLoots.begin() + (record - droppedLoots.data()));
}

void DroppedLootManager::OnLootTaken(int id, int count) {
  DroppedLoot* record = RecordOf(id);
  if (!record) return;
  // A pile of 5 that loses 2 stays listed with 3; once the count reaches 0 the record is removed.
  record->barrels -= count;
  if (record->barrels <= 0)
    droppedLoots.erase(droppedLoots.begin() + (record - droppedLoots.data()));
}

}  // namespace game
