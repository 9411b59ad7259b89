#pragma once
// Freezes game time and sound while the application is out of focus or paused: every frame it
// forces the time scale to 0 and pauses all audio while paused, and back to 1 and resumes audio
// otherwise (so while the game has focus the time scale is 1 every frame).

#include "engine/scene/Component.h"

namespace game {

class NotificationPause : public engine::Component {
 public:
  bool IsPaused() const { return _isPaused; }
  bool IsMute() const { return _isMute; }

  void OnApplicationFocus(bool focused) override { _isPaused = !focused; }
  void OnApplicationPause(bool paused) override { _isPaused = paused; }
  void Update() override;

 private:
  bool _isPaused = false;
  bool _isMute = false;
};

}  // namespace game
