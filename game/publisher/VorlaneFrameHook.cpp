/*
 * Feeds the runtime clock's unscaled delta to the installed kit, with a hook on any runtime but
 * the current one doing nothing.
 */
#include "game/publisher/VorlaneFrameHook.h"

#include "game/publisher/Vorlane.h"

namespace game {

void VorlaneFrameHook::BeginFrame() {
  if (engine::Runtime::CurrentOrNull() != &runtime_) return;
  Vorlane::Kit().Tick(runtime_.Clock().UnscaledDeltaTime());
}

void VorlaneFrameHook::EnsureOnCurrentRuntime() {
  if (engine::Runtime* runtime = engine::Runtime::CurrentOrNull())
    runtime->Service<VorlaneFrameHook>();
}

}  // namespace game
