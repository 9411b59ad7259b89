#pragma once
// The JSON reader of the balancing tables and their remote overrides. Records declare their
// fields once (Fields()); the reader fills them from JSON text:
//  - members absent from the text keep the record's defaults; unknown members are ignored;
//  - a member declared as a base record names its class in "$type" (see Polymorphic.h), which
//    may stand anywhere among the object's members;
//  - "$id" marks an object, and an object whose only member is "$ref" stands for the object with
//    that "$id" anywhere in the document (polymorphic members then share one object);
//  - a text that is not JSON, or has a value of the wrong kind, an unknown "$type" or a "$ref"
//    without its "$id", is refused as a whole: the caller keeps what it had.
// The JSON library stays inside JsonConvert.cpp.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/FieldVisitor.h"
#include "engine/content/JsonFields.h"

namespace game {

class JsonConvert {
 public:
  JsonConvert() = delete;

  /// Reads `text` into the fields that `fields` visits. False when the text is refused; the
  /// reasons are appended to `errors` as "label: path: message" (nothing is logged). Fields may
  /// have been partly written on failure: read into a fresh record (DeserializeObject).
  static bool Populate(std::string_view text, std::string_view label,
                       const std::function<void(engine::FieldVisitor&)>& fields,
                       std::vector<std::string>* errors = nullptr);

  /// A fresh T read from `text`, or nullopt when the text is refused.
  template <engine::HasFields T>
  static std::optional<T> DeserializeObject(std::string_view text, std::string_view label,
                                            std::vector<std::string>* errors = nullptr) {
    T record{};
    if (!Populate(
            text, label, [&record](engine::FieldVisitor& v) { record.Fields(v); }, errors))
      return std::nullopt;
    return record;
  }

  /// The fields of `record` as JSON text ("$type" written for polymorphic members).
  template <engine::HasFields T>
  static std::string SerializeObject(T& record, int indent = -1) {
    return engine::WriteJsonFields(record, indent);
  }
};

}  // namespace game
