#pragma once
// The audible AudioBackend: OpenAL Soft playing the baked WAV clips of a folder (one file per
// clip name). A library of its own, so the headless simulator and tests need no audio device;
// the window (and the browser build) plug it in.
//
// Rules:
//  - A clip is loaded on first use and kept; a missing or unreadable clip is reported once and
//    stays silent.
//  - Voices beyond the source pool take the oldest fire-and-forget sound's source; looping
//    voices keep theirs.
//  - Everything runs on the main thread, from AudioSystem.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class OpenAlBackend final : public AudioBackend {
 public:
  /// Sources played at once at most.
  static constexpr int kSources = 32;

  /// Opens the default output device for the clips in `clipsDir`; nullptr with `error` when
  /// there is no device.
  static std::unique_ptr<OpenAlBackend> Open(std::filesystem::path clipsDir, std::string& error);
  ~OpenAlBackend() override;

  void Start(int voice, std::string_view clip, float volume, float pitch, bool loop) override;
  void Stop(int voice) override;
  void SetPaused(int voice, bool paused) override;
  void SetVolume(int voice, float volume) override;
  void SetAllPaused(bool paused) override;

  /// Voices sounding now (tests).
  int PlayingCount() const;

 private:
  struct Impl;
  explicit OpenAlBackend(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
