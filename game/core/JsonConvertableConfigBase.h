#pragma once
// The part of a remote-capable balancing table that does not depend on its record type: the
// state (built-in or remote) and the wiring to RemoteSettingsManager::OnRemoteConfigLoaded.

#include <string>
#include <string_view>

#include "engine/core/Event.h"

namespace game {

class JsonConvertableConfigBase {
 public:
  virtual ~JsonConvertableConfigBase();
  JsonConvertableConfigBase(const JsonConvertableConfigBase&) = delete;
  JsonConvertableConfigBase& operator=(const JsonConvertableConfigBase&) = delete;

  /// True once a remote copy has been applied; accessors then read it instead of the built-in.
  bool isExternalDataSerialized() const { return externalDataSerialized_; }
  /// The table's sheet name (not read by the game at run time).
  virtual std::string_view GoogleSheetName() const { return {}; }
  /// Applies the table's remote text from Vorlane::gameConfig() (nothing when it has none or a
  /// remote copy is already applied).
  virtual void SetExternaSerializablelData() = 0;

  /// The table was loaded (first use, or a reload): back to built-in; applies the remote text at
  /// once when the remote configuration is already there; then listens for it.
  void Load();
  /// The table is released: stops listening (also done on destruction).
  void Release();
  /// True between Load and Release.
  bool IsLoaded() const { return token_.id != 0; }

 protected:
  JsonConvertableConfigBase() = default;
  /// Drops the remote copy.
  virtual void ClearExternalData() = 0;
  /// Name used in log lines: the table's class name.
  std::string TableLabel() const;

  bool externalDataSerialized_ = false;

 private:
  engine::EventToken token_;
};

}  // namespace game
