#pragma once
// The local kit's texts: every "localization/<language>.json" and "localization/<language>.*.json"
// file merged into one table (one text per key), with English underneath other languages so a
// missing translation still reads.

#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

#include "game/publisher/VorlaneKit.h"

namespace engine {
class Assets;
}

namespace game {

class LocalizationTable {
 public:
  /// Loads the texts of `language` ("en") from the content folder; bad files are logged and
  /// skipped, a key given twice keeps its first text (logged).
  void Load(const engine::Assets& assets, std::string_view language);
  /// Adds one text unless the key has one already; false when it had.
  bool Add(std::string key, std::string text);
  /// True when the key has a text.
  bool Has(std::string_view key) const;
  /// Number of keys.
  size_t Size() const { return texts_.size(); }

  /// The text with the values in {0}..{4} (nulls read as empty; with no values the text is
  /// returned as written). A missing key returns the key and logs one warning per key.
  std::string Get(std::string_view key, const VorlaneTextValues& values);
  /// Get() written into `out`, keeping its buffer.
  void GetInto(std::string_view key, const VorlaneTextValues& values, std::string& out);

  /// The pattern with the values in {0}..{4}: placeholders up to the last given value are filled
  /// (nulls before it read as empty), later ones stay as written; no values leaves the pattern
  /// as it is.
  static std::string Fill(const std::string& pattern, const VorlaneTextValues& values);
  /// Fill() written into `out`, keeping its buffer.
  static void FillInto(const std::string& pattern, const VorlaneTextValues& values,
                       std::string& out);

 private:
  void LoadFile(const engine::Assets& assets, const std::string& path);

  // Looked up by view: texts are asked for during play, and most keys are too long to copy
  // without the heap.
  struct KeyHash {
    using is_transparent = void;
    size_t operator()(std::string_view key) const noexcept {
      return std::hash<std::string_view>{}(key);
    }
  };
  std::unordered_map<std::string, std::string, KeyHash, std::equal_to<>> texts_;
  std::set<std::string, std::less<>> warned_;
};

}  // namespace game
