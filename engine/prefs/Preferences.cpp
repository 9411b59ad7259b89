/*
 * Holds the preferences in a hash map and carries changes to the store file in batches. OpenFile
 * fills the map once; after that the getters read only the map, and the setters go through Change,
 * which puts the entry on the dirty list. Flush hands that list to Write and resets the dirty
 * state only on success, so a failed flush can be repeated. With no file_, path_ tells two states
 * apart: empty for an in-memory store, set for a store that failed to open.
 */
#include "engine/prefs/Preferences.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>
#include <utility>

#include "engine/core/FloatChars.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/prefs/PreferencesFile.h"

namespace engine {
namespace {

// The double that prints like the float does (0.1f -> 0.1, not 0.10000000149011612).
double ShortestDouble(float value) {
  // Printing the float and parsing the text as a double gives the short decimal; if printing
  // fails, the plainly widened value is kept.
  char buffer[32];
  const auto printed = ToChars(buffer, buffer + sizeof(buffer), value);
  double result = value;
  if (printed.ec == std::errc()) FromChars(buffer, printed.ptr, result);
  return result;
}

}  // namespace

// Hashing a view lets the map be searched by std::string_view without building a std::string.
size_t Preferences::KeyHash::operator()(std::string_view key) const noexcept {
  return std::hash<std::string_view>{}(key);
}

std::unique_ptr<Preferences> Preferences::InMemory() {
  return std::unique_ptr<Preferences>(new Preferences(nullptr, {}));
}

std::unique_ptr<Preferences> Preferences::OpenFile(const std::filesystem::path& file) {
  PreferencesFile::Rows rows;
  std::unique_ptr<PreferencesFile> store = PreferencesFile::Open(file, rows);
  if (store == nullptr) {
    Log::Error(
        Format("Preferences: running without a store file; progress will not be saved to {0}",
               file.string()));
    rows.clear();
  }
  std::unique_ptr<Preferences> prefs(new Preferences(std::move(store), file));
  prefs->entries_.reserve(rows.size());
  for (auto& [key, value] : rows) prefs->entries_.emplace(std::move(key), Entry{std::move(value)});
  return prefs;
}

Preferences::Preferences(std::unique_ptr<PreferencesFile> file, std::filesystem::path path)
    : file_(std::move(file)), path_(std::move(path)) {}

Preferences::~Preferences() {
  if (IsDirty()) Flush();
}

const PrefValue* Preferences::Find(std::string_view key) const {
  const auto it = entries_.find(key);
  return it != entries_.end() && it->second.present ? &it->second.value : nullptr;
}

int Preferences::GetInt(std::string_view key, int def) const {
  const PrefValue* value = Find(key);
  const int* i = value != nullptr ? std::get_if<int>(value) : nullptr;
  return i != nullptr ? *i : def;
}

float Preferences::GetFloat(std::string_view key, float def) const {
  const PrefValue* value = Find(key);
  const float* f = value != nullptr ? std::get_if<float>(value) : nullptr;
  return f != nullptr ? *f : def;
}

std::string Preferences::GetString(std::string_view key, std::string_view def) const {
  const PrefValue* value = Find(key);
  const std::string* s = value != nullptr ? std::get_if<std::string>(value) : nullptr;
  return s != nullptr ? *s : std::string(def);
}

std::string_view Preferences::GetStringView(std::string_view key, std::string_view def) const {
  const PrefValue* value = Find(key);
  const std::string* s = value != nullptr ? std::get_if<std::string>(value) : nullptr;
  return s != nullptr ? std::string_view(*s) : def;
}

bool Preferences::HasKey(std::string_view key) const {
  return Find(key) != nullptr;
}

// The flag keeps a key from entering the list twice, so Flush visits each node once and does not
// meet one it has already erased.
void Preferences::MarkDirty(Map::value_type& item) {
  if (item.second.dirty) return;
  item.second.dirty = true;
  dirty_.push_back(&item);
}

// Adds a missing key, or revives one whose deletion is not flushed yet: that entry is already on
// the dirty list, and present = true turns the pending delete into a write. The caller must then
// set the value, since a new entry starts as int 0.
Preferences::Entry& Preferences::Change(std::string_view key) {
  auto it = entries_.find(key);
  if (it == entries_.end()) it = entries_.emplace(std::string(key), Entry{}).first;
  it->second.present = true;
  MarkDirty(*it);
  return it->second;
}

void Preferences::SetInt(std::string_view key, int value) {
  Change(key).value = value;
}

void Preferences::SetFloat(std::string_view key, float value) {
  Change(key).value = value;
}

void Preferences::SetString(std::string_view key, std::string_view value) {
  Entry& entry = Change(key);
  // Assigning into the held string reuses its buffer.
  if (auto* s = std::get_if<std::string>(&entry.value)) {
    s->assign(value);
  } else {
    entry.value.emplace<std::string>(value);
  }
}

void Preferences::DeleteKey(std::string_view key) {
  const auto it = entries_.find(key);
  if (it == entries_.end() || !it->second.present) return;
  // The entry stays in the map so that the next flush knows which row to delete.
  it->second.present = false;
  MarkDirty(*it);
}

void Preferences::DeleteAll() {
  entries_.clear();
  // These pointers lead into the nodes just destroyed. Keys set from here on are listed anew and
  // written after the clear.
  dirty_.clear();
  clearAll_ = true;
}

bool Preferences::IsDirty() const {
  return clearAll_ || !dirty_.empty();
}

bool Preferences::Write() {
  if (file_ == nullptr) {
    if (path_.empty()) return true;  // an in-memory store has nowhere to write
    Log::Error(Format("Preferences: cannot flush, the store {0} is not open", path_.string()));
    return false;
  }
  std::vector<PreferencesFile::Change> changes;
  changes.reserve(dirty_.size());
  for (const Map::value_type* item : dirty_) {
    // A null value asks the file to delete the key. The change only points into the map, which
    // must stay untouched until the write returns.
    changes.push_back({item->first, item->second.present ? &item->second.value : nullptr});
  }
  return file_->Write(clearAll_, changes);
}

bool Preferences::Flush() {
  if (!IsDirty()) return true;
  if (!Write()) return false;
  for (Map::value_type* item : dirty_) {
    if (item->second.present) {
      item->second.dirty = false;
    } else {
      // Erasing by iterator avoids passing erase a reference to a key that lives in the node it
      // destroys.
      entries_.erase(entries_.find(item->first));
    }
  }
  dirty_.clear();
  clearAll_ = false;
  dirtySeconds_ = 0.0;
  return true;
}

void Preferences::Tick(double realSeconds) {
  if (!IsDirty()) {
    dirtySeconds_ = 0.0;
    return;
  }
  // Written as negated tests so that a NaN step is ignored too.
  if (!(realSeconds > 0.0) || !(autoCommitSeconds_ > 0.0)) return;
  if (file_ == nullptr && !path_.empty()) return;  // the file never opened; OpenFile logged it
  // With the interval at 3, two ticks of 1.6 add up to 3.2 and flush; the timer then restarts at 0
  // and the extra 0.2 is dropped.
  dirtySeconds_ += realSeconds;
  if (dirtySeconds_ < autoCommitSeconds_) return;
  // Restart the interval even on failure, so a broken disk is retried, not hammered every frame.
  dirtySeconds_ = 0.0;
  Flush();
}

void Preferences::SetAutoCommitSeconds(double seconds) {
  autoCommitSeconds_ = std::isnan(seconds) ? 0.0 : seconds;
}

void Preferences::ForEach(
    const std::function<void(std::string_view key, const PrefValue&)>& visit) const {
  // Pointers are sorted rather than copies, so the visitor must not call DeleteAll, which would
  // destroy the nodes they lead to.
  std::vector<const Map::value_type*> sorted;
  sorted.reserve(entries_.size());
  for (const auto& item : entries_) {
    if (item.second.present) sorted.push_back(&item);
  }
  std::sort(sorted.begin(), sorted.end(),
            [](const Map::value_type* a, const Map::value_type* b) { return a->first < b->first; });
  for (const Map::value_type* item : sorted) visit(item->first, item->second.value);
}

std::string Preferences::ToJson(int indent) const {
  nlohmann::json object = nlohmann::json::object();
  ForEach([&object](std::string_view key, const PrefValue& value) {
    nlohmann::json& slot = object[std::string(key)];
    if (const int* i = std::get_if<int>(&value)) {
      slot = *i;
    } else if (const float* f = std::get_if<float>(&value)) {
      slot = ShortestDouble(*f);
    } else {
      slot = std::get<std::string>(value);
    }
  });
  // Stored text is outside input: replace bad UTF-8 rather than let the writer throw.
  return object.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace engine
