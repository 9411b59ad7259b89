#pragma once
// Tells the remote-capable tables when the publisher's remote configuration is there: once the
// scene starts it waits (testing once a frame) for the kit to report itself initialised, then
// raises OnRemoteConfigLoaded, once per manager. If the kit never starts it waits for ever and
// every table stays built-in; nothing else waits on it.

#include "engine/core/Event.h"
#include "engine/routines/Routine.h"
#include "game/core/SingletonComponent.h"

namespace game {

class RemoteSettingsManager : public SingletonComponent<RemoteSettingsManager> {
 public:
  /// Raised once per manager when the remote configuration has arrived.
  static inline engine::Event<> OnRemoteConfigLoaded;

  /// False until the remote configuration is there; set by the manager only.
  bool IsRemoteConfigExists() const { return isRemoteConfigExists_; }

  void Start() override;
  void OnEnable() override;

 private:
  engine::Routine WaitForRemoteConfig();
  void BeginWaiting();

  bool isRemoteConfigExists_ = false;
  bool started_ = false;
};

}  // namespace game
