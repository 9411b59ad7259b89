#pragma once
// Drives the installed publisher kit from the frame loop: once per frame, at the start of the
// frame, the kit gets the frame's real seconds. The facade creates it on the current runtime.

#include "engine/scene/Runtime.h"

namespace game {

class VorlaneFrameHook final : public engine::RuntimeService {
 public:
  explicit VorlaneFrameHook(engine::Runtime& runtime) : runtime_(runtime) {}

  /// Ticks the installed kit, but only from the current runtime so a kit is ticked once a frame.
  void BeginFrame() override;

  /// Makes sure the current runtime (if any) has a hook.
  static void EnsureOnCurrentRuntime();

 private:
  engine::Runtime& runtime_;
};

}  // namespace game
