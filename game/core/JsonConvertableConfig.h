#pragma once
// Base of the remote-capable balancing tables. T is the table's record (the JSON root, with
// Fields()); a table keeps its built-in record, read from its asset file, and a remote copy read
// from the JSON text that the remote configuration delivers. Accessors read Data(): wholly the
// remote copy once one is applied, wholly the built-in record otherwise.
//
//   class IslandsConfig : public JsonConvertableConfig<IslandConfigData> {
//     std::string_view GoogleSheetName() const override { return "Islands"; }
//     std::string RemoteText() const override { return Vorlane::gameConfig().islandConfigData; }
//   };
//
// Tables are loaded through TableLoader::Load<T>(name), which reads the asset and calls Load().

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Log.h"
#include "game/core/JsonConvert.h"
#include "game/core/JsonConvertableConfigBase.h"

namespace game {

template <engine::HasFields T>
class JsonConvertableConfig : public JsonConvertableConfigBase {
 public:
  using Data_t = T;

  /// The remote copy, or none.
  std::optional<T> serializableData;

  /// Parses `text` into a new T and applies it, unless `text` is empty or a remote copy is
  /// already applied. A text that cannot be read is logged with the table's name and leaves the
  /// table built-in.
  void SetExternaSerializablelData(std::string_view text) {
    if (text.empty() || externalDataSerialized_) return;
    std::vector<std::string> errors;
    std::optional<T> parsed = JsonConvert::DeserializeObject<T>(text, TableLabel(), &errors);
    if (!parsed) {
      std::string message = "Remote data of " + TableLabel() + " refused, built-in values kept:";
      for (const std::string& error : errors) message += "\n  " + error;
      engine::Log::Error(message);
      return;
    }
    serializableData = std::move(parsed);
    externalDataSerialized_ = true;
    OnExternalDataApplied();
  }
  /// Stores an already built record as the remote copy without touching the flag.
  void SetExternaSerializablelData(T data) { serializableData = std::move(data); }
  /// Applies RemoteText().
  void SetExternaSerializablelData() override { SetExternaSerializablelData(RemoteText()); }

  /// The record in use: the remote copy once applied, else the built-in values.
  const T& Data() const {
    return externalDataSerialized_ && serializableData ? *serializableData : builtIn_;
  }
  /// The built-in values (the table's asset).
  const T& BuiltIn() const { return builtIn_; }
  T& BuiltIn() { return builtIn_; }

  /// The asset file holds the built-in record.
  void Fields(engine::FieldVisitor& v) { builtIn_.Fields(v); }

 protected:
  /// The table's field of Vorlane::gameConfig(); empty for tables without a remote override.
  virtual std::string RemoteText() const { return {}; }
  /// Runs after a remote copy has been applied (for tables that derive values from it).
  virtual void OnExternalDataApplied() {}
  void ClearExternalData() override { serializableData.reset(); }

 private:
  T builtIn_{};
};

}  // namespace game
