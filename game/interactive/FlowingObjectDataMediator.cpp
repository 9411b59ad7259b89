/*
 * Reads and writes one object's progress straight through to the preferences store; only the set
 * of written keys is held in memory. Initialize has to run first, since every key is built from id
 * and the key set is loaded there. Each setter composes its key, has MarkKey list it, stores the
 * value and, except for the state id, raises OnDataChanged last, so that listeners already read
 * the new value. Unreadable data sets malformed_, which the owner can answer with
 * ResetAllKnownKeys.
 */
#include "game/interactive/FlowingObjectDataMediator.h"

#include <charconv>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/Runtime.h"
#include "game/core/DateTimeBinary.h"
#include "game/interactive/ActionMediator.h"

namespace game {
namespace {

engine::Preferences& Store() {
  return engine::Runtime::Current().Prefs();
}

engine::TimeSpan UtcOffset() {
  return engine::Runtime::Current().Device().UtcOffset();
}

}  // namespace

void FlowingObjectDataMediator::Initialize(std::string objectId, ObjectsMap idsToObjects) {
  id = std::move(objectId);
  idsToObjectsMap = std::move(idsToObjects);
  malformed_ = false;
  LoadUsedKeys();
}

void FlowingObjectDataMediator::LoadUsedKeys() {
  usedKeys.clear();
  const std::string text = Store().GetString(MarkedKeysKey());
  if (text.empty()) return;
  // With exceptions turned off, broken text yields a discarded value, for which is_array() is
  // false, so it takes the same path as valid JSON of another type.
  const nlohmann::json list = nlohmann::json::parse(text, nullptr, false);
  bool readable = list.is_array();
  if (readable) {
    for (const nlohmann::json& key : list) {
      if (!key.is_string()) {
        readable = false;
        break;
      }
      usedKeys.insert(key.get<std::string>());
    }
  }
  if (!readable) {
    // Keys read before the bad element are dropped too: ["a", 5] inserts "a" and then ends up as
    // an empty set.
    usedKeys.clear();
    malformed_ = true;
    engine::Log::Warning(engine::Format(
        "Interactive object {0}: its stored key list is unreadable and was dropped", id));
  }
}

// Builds its own store key in listKeyBuffer_, because the setters still hold a reference into
// writeKeyBuffer_ while MarkKey runs and use it afterwards to store the value.
void FlowingObjectDataMediator::SaveUsedKeys() {
  listKeyBuffer_.assign("marked_keys").append(id);
  // Keys of plain printable characters are written as the JSON writer writes them, into a kept
  // buffer; anything that would need escaping goes through the writer itself.
  bool plain = true;
  for (const std::string& key : usedKeys)
    for (const char c : key) plain = plain && c >= 0x20 && c < 0x7f && c != '"' && c != '\\';
  if (!plain) {
    nlohmann::json list = nlohmann::json::array();
    for (const std::string& key : usedKeys) list.push_back(key);
    Store().SetString(listKeyBuffer_, list.dump());
    return;
  }
  listBuffer_.assign("[");
  for (const std::string& key : usedKeys) {
    // A size above 1 means that an element already follows the opening bracket, so two keys a and
    // b give ["a","b"].
    if (listBuffer_.size() > 1) listBuffer_.push_back(',');
    listBuffer_.append("\"").append(key).append("\"");
  }
  listBuffer_.push_back(']');
  Store().SetString(listKeyBuffer_, listBuffer_);
}

void FlowingObjectDataMediator::MarkKey(const std::string& key) {
  // Only a key that is new to the set rewrites the list; repeated writes of the same value key
  // skip that cost.
  if (usedKeys.insert(key).second) SaveUsedKeys();
}

bool FlowingObjectDataMediator::IsEnteredOnce() const {
  return Store().GetInt(EnteredOnceKey()) == 1;
}

const std::string& FlowingObjectDataMediator::WriteKey(std::string_view suffix,
                                                       std::string_view actionId) {
  writeKeyBuffer_.assign(id).append(suffix).append(actionId);
  return writeKeyBuffer_;
}

void FlowingObjectDataMediator::SetIsEnteredOnce(bool value) {
  const std::string& key = WriteKey("is_entered_once");
  MarkKey(key);
  Store().SetInt(key, value ? 1 : 0);
  OnDataChanged.Raise();
}

std::string FlowingObjectDataMediator::ActionAppliedKey(std::string_view actionId) const {
  return id + "is_action_applied_" + std::string(actionId);
}

const std::string& FlowingObjectDataMediator::ActionAppliedKeyInBuffer(
    std::string_view actionId) const {
  keyBuffer_.assign(id).append("is_action_applied_").append(actionId);
  return keyBuffer_;
}

bool FlowingObjectDataMediator::IsActionApplied(std::string_view actionId) const {
  return Store().GetInt(ActionAppliedKeyInBuffer(actionId)) == 1;
}

void FlowingObjectDataMediator::MarkActionApplied(std::string_view actionId) {
  const std::string& key = WriteKey("is_action_applied_", actionId);
  MarkKey(key);
  Store().SetInt(key, 1);
  OnDataChanged.Raise();
}

engine::DateTime FlowingObjectDataMediator::WaitingStartDate() const {
  const std::string text = Store().GetString(WaitingStartDateKey(), "0");
  int64_t word = 0;
  // Parsing must consume the whole text: "12x" gives 12 without an error but stops before the x,
  // and is therefore rejected.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), word);
  if (error != std::errc() || end != text.data() + text.size()) {
    // Once malformed_ is set, further reads of the bad date return the minimum date without
    // logging again.
    if (!malformed_)
      engine::Log::Warning(engine::Format(
          "Interactive object {0}: stored waiting date \"{1}\" is unreadable", id, text));
    malformed_ = true;
    return engine::DateTime::MinValue();
  }
  if (word == 0) return engine::DateTime::MinValue();
  engine::DateTime time = DateTimeBinary::FromBinary(word, UtcOffset());
  // A stored word may decode to a local time, which is converted here because callers expect UTC.
  if (time.kind == engine::DateTimeKind::Local) time = time.ToUniversal(UtcOffset());
  return time;
}

void FlowingObjectDataMediator::SetWaitingStartDate(engine::DateTime utc) {
  const std::string& key = WriteKey("waiting_started_date");
  MarkKey(key);
  // This only relabels the value and converts nothing, so the caller must pass a time that is
  // already UTC.
  utc.kind = engine::DateTimeKind::Utc;
  Store().SetString(key, std::to_string(DateTimeBinary::ToBinary(utc, UtcOffset())));
  OnDataChanged.Raise();
}

std::string FlowingObjectDataMediator::CurrentStateId() const {
  return Store().GetString(CurrentStateKey());
}

void FlowingObjectDataMediator::SetCurrentStateId(std::string_view stateId) {
  const std::string& key = WriteKey("current_state");
  MarkKey(key);
  Store().SetString(key, stateId);
}

void FlowingObjectDataMediator::ResetProgress() {
  for (auto it = usedKeys.begin(); it != usedKeys.end();) {
    // Keys that do not contain the id stay in the store and in the list; erase returns the next
    // iterator, so only the other branch advances.
    if (it->find(id) != std::string::npos) {
      Store().DeleteKey(*it);
      it = usedKeys.erase(it);
    } else {
      ++it;
    }
  }
  SaveUsedKeys();
}

// Adds the keys derivable from id and actions to the listed ones, because an unreadable list
// leaves usedKeys empty while the values are still stored. The owner must fill actions beforehand,
// or the applied flags of unlisted choices would survive.
void FlowingObjectDataMediator::ResetAllKnownKeys() {
  std::set<std::string> keys = usedKeys;
  keys.insert(EnteredOnceKey());
  keys.insert(WaitingStartDateKey());
  keys.insert(CurrentStateKey());
  for (const std::shared_ptr<ActionMediator>& action : actions)
    if (action) keys.insert(ActionAppliedKey(action->id));
  for (const std::string& key : keys) Store().DeleteKey(key);
  usedKeys.clear();
  SaveUsedKeys();
  malformed_ = false;
}

}  // namespace game
