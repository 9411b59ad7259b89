#pragma once
// What the desktop app implements to make the AudioSystem audible. Headless runs have none and
// only record. All calls come on the main thread, from AudioSystem only.

#include <string_view>

namespace engine {

class AudioBackend {
 public:
  /// Voice id of the music.
  static constexpr int kMusicVoice = 0;

  /// Destroyed by the AudioSystem that owns it.
  virtual ~AudioBackend() = default;
  /// Starts (or restarts) voice `voice` with a clip at a volume (0..1) and pitch; a looping
  /// voice plays until stopped, others end by themselves.
  virtual void Start(int voice, std::string_view clip, float volume, float pitch, bool loop) = 0;
  /// Stops a voice (unknown or ended voices are ignored).
  virtual void Stop(int voice) = 0;
  /// Pauses or resumes one voice.
  virtual void SetPaused(int voice, bool paused) = 0;
  /// Changes the volume of a playing voice (muting sets 0).
  virtual void SetVolume(int voice, float volume) = 0;
  /// Pauses or resumes everything at once, fire-and-forget sounds included; voices started
  /// while everything is paused begin paused.
  virtual void SetAllPaused(bool paused) = 0;
};

}  // namespace engine
