#include "game/core/JsonConvertableConfigBase.h"

#include <typeinfo>

#include "game/core/RemoteSettingsManager.h"
#include "game/core/TypeNames.h"

namespace game {

JsonConvertableConfigBase::~JsonConvertableConfigBase() {
  Release();
}

void JsonConvertableConfigBase::Load() {
  Release();
  ClearExternalData();
  externalDataSerialized_ = false;
  if (RemoteSettingsManager::Exists() && RemoteSettingsManager::Instance()->IsRemoteConfigExists())
    SetExternaSerializablelData();
  token_ = RemoteSettingsManager::OnRemoteConfigLoaded.Subscribe(
      [this] { SetExternaSerializablelData(); });
}

void JsonConvertableConfigBase::Release() {
  // The event is static and outlives every table, so a released table must always leave it.
  if (token_) RemoteSettingsManager::OnRemoteConfigLoaded.Unsubscribe(token_);
}

std::string JsonConvertableConfigBase::TableLabel() const {
  return TypeNames::StripNamespaces(TypeNames::Demangle(typeid(*this)));
}

}  // namespace game
