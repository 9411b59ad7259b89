/*
 * Reads a table's text and fills a record through the caller's visitor callback, while the
 * templates in the header handle types and sharing. Problems end in the log and not in a return
 * value, so Get stores the table either way.
 */
#include "game/core/TableLoader.h"

#include <vector>

#include "engine/content/Assets.h"
#include "engine/core/Log.h"
#include "game/core/JsonConvert.h"

namespace game {

TableLoader::~TableLoader() = default;

std::string TableLoader::PathOf(std::string_view name) {
  return "tables/" + std::string(name) + ".json";
}

void TableLoader::ReadAsset(std::string_view name,
                            const std::function<void(engine::FieldVisitor&)>& fields) {
  const std::string path = PathOf(name);
  const std::optional<std::string> text = runtime_.GetAssets().ReadText(path);
  if (!text) {
    // Returning before any field is visited keeps the record as its constructor left it.
    engine::Log::Warning("Table " + path + " not found; its built-in values are the defaults");
    return;
  }
  std::vector<std::string> errors;
  if (!JsonConvert::Populate(*text, path, fields, &errors)) {
    std::string message = "Table " + path + " has problems:";
    for (const std::string& error : errors) message += "\n  " + error;
    engine::Log::Error(message);
  }
}

}  // namespace game
