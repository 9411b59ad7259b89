#include "game/core/RemoteSettingsManager.h"

#include "engine/core/Log.h"
#include "game/publisher/Vorlane.h"

namespace game {

void RemoteSettingsManager::Start() {
  started_ = true;
  BeginWaiting();
}

void RemoteSettingsManager::OnEnable() {
  // A routine stops with its component; a manager disabled while waiting picks the wait up
  // again when it comes back, so the event is not lost.
  if (started_) BeginWaiting();
}

void RemoteSettingsManager::BeginWaiting() {
  if (isRemoteConfigExists_) return;
  StartRoutine(WaitForRemoteConfig());
}

engine::Routine RemoteSettingsManager::WaitForRemoteConfig() {
  co_await engine::WaitUntil{[] { return Vorlane::isInitialized(); }};
  if (isRemoteConfigExists_) co_return;
  isRemoteConfigExists_ = true;
  OnRemoteConfigLoaded.Raise();
  engine::Log::Debug("Remote config loaded, build " + Vorlane::BuildVersion());
}

}  // namespace game
