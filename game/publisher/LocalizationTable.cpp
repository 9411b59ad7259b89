/*
 * Merges a language's text files into one key-to-text table and fills numbered placeholders in the
 * texts found there. Load decides priority purely by file order, since LoadFile keeps the first
 * text of a key. Lookups that find a text end in FillInto, which writes to the caller's string; a
 * key without a text comes back as itself, with a warning the first time.
 */
#include "game/publisher/LocalizationTable.h"

#include <nlohmann/json.hpp>

#include "engine/content/Assets.h"
#include "engine/core/Format.h"
#include "engine/core/Log.h"

namespace game {
namespace {

bool IsFileOfLanguage(std::string_view path, std::string_view language) {
  const size_t slash = path.rfind('/');
  const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  // The length check also guarantees that rest is not empty, which the front() call below needs.
  if (name.size() <= language.size() || name.substr(0, language.size()) != language) return false;
  const std::string_view rest = name.substr(language.size());
  return rest == ".json" || rest.front() == '.';  // "en.json" or "en.core.json", not "eng.json"
}

}  // namespace

void LocalizationTable::Load(const engine::Assets& assets, std::string_view language) {
  const std::vector<std::string> files = assets.List("localization", ".json");
  // The language's own files first, so their texts win over the English ones underneath.
  for (const std::string& path : files)
    if (IsFileOfLanguage(path, language)) LoadFile(assets, path);
  // For English the first pass has already read these files, so a second one would only meet its
  // own keys.
  if (language != "en")
    for (const std::string& path : files)
      if (IsFileOfLanguage(path, "en")) LoadFile(assets, path);
  if (texts_.empty())
    engine::Log::Warning("No localised texts found for language " + std::string(language));
}

void LocalizationTable::LoadFile(const engine::Assets& assets, const std::string& path) {
  const std::optional<std::string> text = assets.ReadText(path);
  if (!text) return;
  // Broken JSON gives a discarded value instead of an exception, and that is not an object either,
  // so one check covers both cases.
  const nlohmann::json root = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
  if (!root.is_object()) {
    engine::Log::Error(path + ": expected one JSON object of key: text pairs; file skipped");
    return;
  }
  for (const auto& [key, value] : root.items()) {
    if (!value.is_string()) {
      engine::Log::Error(path + ": " + key + ": expected a text");
      continue;
    }
    const auto it = texts_.find(key);
    if (it != texts_.end()) {
      if (it->second != value.get_ref<const std::string&>())
        engine::Log::Warning(path + ": " + key + " already has a text; the first one is kept");
      continue;
    }
    texts_.emplace(key, value.get<std::string>());
  }
}

bool LocalizationTable::Add(std::string key, std::string text) {
  return texts_.emplace(std::move(key), std::move(text)).second;
}

bool LocalizationTable::Has(std::string_view key) const {
  return texts_.find(key) != texts_.end();
}

std::string LocalizationTable::Get(std::string_view key, const VorlaneTextValues& values) {
  std::string out;
  GetInto(key, values, out);
  return out;
}

void LocalizationTable::GetInto(std::string_view key, const VorlaneTextValues& values,
                                std::string& out) {
  const auto it = texts_.find(key);
  if (it == texts_.end()) {
    // warned_ remembers keys already reported, so a text asked for every frame does not flood the
    // log.
    if (warned_.find(key) == warned_.end()) {
      warned_.emplace(key);
      engine::Log::Warning("No localised text for key \"" + std::string(key) + "\"");
    }
    out.assign(key);
    return;
  }
  FillInto(it->second, values, out);
}

std::string LocalizationTable::Fill(const std::string& pattern, const VorlaneTextValues& values) {
  std::string out;
  FillInto(pattern, values, out);
  return out;
}

void LocalizationTable::FillInto(const std::string& pattern, const VorlaneTextValues& values,
                                 std::string& out) {
  // count is the position of the last value given, not the number of values: with only the second
  // set to 7 it is 2, so {0} becomes empty and {1} becomes 7.
  size_t count = 0;
  for (size_t i = 0; i < values.size(); ++i)
    if (values[i]) count = i + 1;
  if (count == 0) {
    out.assign(pattern);
    return;
  }
  std::string_view v[5];  // views: the values are not copied before they are put in
  for (size_t i = 0; i < count; ++i)
    if (values[i]) v[i] = *values[i];
  // One call per count, because the number of arguments is fixed at compile time; passing only
  // count of them leaves later placeholders as written.
  switch (count) {
    case 1:
      return engine::FormatInto(out, pattern, v[0]);
    case 2:
      return engine::FormatInto(out, pattern, v[0], v[1]);
    case 3:
      return engine::FormatInto(out, pattern, v[0], v[1], v[2]);
    case 4:
      return engine::FormatInto(out, pattern, v[0], v[1], v[2], v[3]);
    default:
      return engine::FormatInto(out, pattern, v[0], v[1], v[2], v[3], v[4]);
  }
}

}  // namespace game
