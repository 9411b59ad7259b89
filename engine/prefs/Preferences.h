#pragma once
// The key-value preferences store: typed int / float / string values under text keys.
//
// Values live in memory while the game runs; reads are a hash lookup that never allocates.
// Flush() writes the changed and deleted keys to the store file in one SQLite transaction, so a
// crash leaves either the previous or the new state on disk, never a mix. Tick() flushes on its
// own every AutoCommitSeconds() of real time while there are unsaved changes, and the destructor
// flushes what is left. A store file that cannot be read is moved aside to "<name>.corrupt" and a
// fresh store is started, so the game still runs and nothing is silently overwritten.
//
// Reading a key stored with another type gives the default. Main thread only.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/prefs/PrefValue.h"

namespace engine {

class PreferencesFile;

/// The preferences store; create it with InMemory() or OpenFile().
class Preferences {
 public:
  /// A store that keeps nothing beyond its own life (tests, tools).
  static std::unique_ptr<Preferences> InMemory();
  /// The store kept in the file, read back from an earlier run. When no store can be opened
  /// there at all (logged), the store runs in memory and every Flush() fails.
  static std::unique_ptr<Preferences> OpenFile(const std::filesystem::path& file);

  /// Flushes unsaved changes (a failure is logged).
  ~Preferences();
  Preferences(const Preferences&) = delete;
  Preferences& operator=(const Preferences&) = delete;

  /// The int under the key, or def when it is missing or not an int.
  int GetInt(std::string_view key, int def = 0) const;
  /// The float under the key, or def when it is missing or not a float.
  float GetFloat(std::string_view key, float def = 0.0f) const;
  /// The string under the key, or def when it is missing or not a string.
  std::string GetString(std::string_view key, std::string_view def = "") const;
  /// The same without a copy: the stored text (or def), valid until the store changes.
  std::string_view GetStringView(std::string_view key, std::string_view def = "") const;
  /// Stores an int, replacing any value of any type under the key.
  void SetInt(std::string_view key, int value);
  /// Stores a float, replacing any value of any type under the key.
  void SetFloat(std::string_view key, float value);
  /// Stores a string, replacing any value of any type under the key.
  void SetString(std::string_view key, std::string_view value);
  /// True when some value is stored under the key.
  bool HasKey(std::string_view key) const;
  /// Removes the key (nothing happens when it is missing).
  void DeleteKey(std::string_view key);
  /// Removes every key.
  void DeleteAll();

  /// Writes the unsaved changes; on failure logs an error, keeps them unsaved and returns false.
  bool Flush();
  /// True while there are changes that no Flush() has written yet.
  bool IsDirty() const;
  /// Advances the auto-commit timer by real (unscaled) seconds; flushes when it runs out.
  void Tick(double realSeconds);
  /// Real seconds between automatic flushes while dirty (3 at start).
  double AutoCommitSeconds() const { return autoCommitSeconds_; }
  /// Sets the interval between automatic flushes; zero or less turns them off.
  void SetAutoCommitSeconds(double seconds);

  /// Visits every entry in key order (byte order of the keys).
  void ForEach(const std::function<void(std::string_view key, const PrefValue&)>& visit) const;
  /// A JSON object of every entry: ints as integers, floats as numbers (NaN and infinities as
  /// null, since JSON has no such numbers), strings as strings (bad UTF-8 replaced by U+FFFD).
  std::string ToJson(int indent = -1) const;
  /// The store file; empty for an in-memory store.
  const std::filesystem::path& FilePath() const { return path_; }

 private:
  struct Entry {
    PrefValue value;
    bool present = true;  // false: a deletion not flushed yet
    bool dirty = false;
  };
  struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const noexcept;
  };
  using Map = std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>>;

  Preferences(std::unique_ptr<PreferencesFile> file, std::filesystem::path path);
  const PrefValue* Find(std::string_view key) const;
  Entry& Change(std::string_view key);
  void MarkDirty(Map::value_type& item);
  bool Write();

  Map entries_;
  // Nodes of an unordered_map keep their address across rehashing, so pointers are safe here.
  std::vector<Map::value_type*> dirty_;
  bool clearAll_ = false;
  double autoCommitSeconds_ = 3.0;
  double dirtySeconds_ = 0.0;
  std::unique_ptr<PreferencesFile> file_;
  std::filesystem::path path_;
};

}  // namespace engine
