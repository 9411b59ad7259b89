/*
 * Carries the flag last written by the focus and pause callbacks to the clock and the audio system
 * at the next Update.
 */
#include "game/core/NotificationPause.h"

#include "engine/audio/AudioSystem.h"
#include "engine/scene/Runtime.h"

namespace game {

void NotificationPause::Update() {
  engine::AudioSystem& audio = runtime().Service<engine::AudioSystem>();
  if (_isPaused) {
    runtime().Clock().SetTimeScale(0.0f);
    audio.PauseAll();
    _isMute = true;
  } else {
    runtime().Clock().SetTimeScale(1.0f);
    audio.ResumeAll();
    _isMute = false;
  }
}

}  // namespace game
