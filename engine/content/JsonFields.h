#pragma once
// Reading and writing records with a Fields() list as JSON text, without exposing the JSON
// library to callers. Used for balancing tables, stored JSON and tools.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/FieldVisitor.h"

namespace engine {

/// Reads `text` into the fields that `fields` visits. Problems are appended to `reports` as
/// "label: path: message" (and logged); false when the text is not JSON at all.
bool ReadJsonFields(std::string_view text, std::string_view label,
                    const std::function<void(FieldVisitor&)>& fields,
                    std::vector<std::string>* reports = nullptr);

template <HasFields T>
bool ReadJsonFields(std::string_view text, std::string_view label, T& record,
                    std::vector<std::string>* reports = nullptr) {
  return ReadJsonFields(
      text, label, [&record](FieldVisitor& v) { record.Fields(v); }, reports);
}

/// Writes the fields that `fields` visits as a JSON object (`indent` < 0: one line).
std::string WriteJsonFields(const std::function<void(FieldVisitor&)>& fields, int indent = -1);

template <HasFields T>
std::string WriteJsonFields(T& record, int indent = -1) {
  return WriteJsonFields([&record](FieldVisitor& v) { record.Fields(v); }, indent);
}

}  // namespace engine
