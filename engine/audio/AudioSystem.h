#pragma once
// Music, sounds and the global audio switches, recorded for tests; audible through an
// AudioBackend that the desktop app plugs in.
//
// Rules:
//  - Music loops until stopped; asking for the clip that is already playing changes nothing.
//  - One-shots are fire-and-forget; a one-shot on a muted channel is recorded with volume 0
//    and not started.
//  - Muting keeps voices running at volume 0 (unmuting brings them back where they are).
//  - PauseAll / ResumeAll pause and resume everything (the game calls them every frame while
//    out of focus); only changes are recorded.
//  - Without a known clip length (SetClipLength) a non-looping AudioSource plays until stopped.
//  - The record keeps the last kMaxCalls entries: every request that changed what is heard or
//    asked for a sound, with the frame it came in.

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioCall.h"
#include "engine/audio/AudioChannel.h"
#include "engine/scene/Runtime.h"

namespace engine {

class AudioSource;

class AudioSystem : public RuntimeService {
 public:
  /// Record entries kept; older ones are dropped.
  static constexpr size_t kMaxCalls = 4096;

  explicit AudioSystem(Runtime& runtime);
  ~AudioSystem() override;

  /// The audio system of the current runtime (created on first use).
  static AudioSystem& Current();

  // --- music ---
  /// Plays `clip` as looping music at `volume` (0..1), replacing other music.
  void PlayMusic(std::string_view clip, float volume = 1.0f);
  /// Stops the music (no-op when none plays).
  void StopMusic();
  bool IsMusicPlaying() const { return !music_.empty(); }
  /// The music clip playing, empty when none.
  const std::string& MusicClip() const { return music_; }

  // --- sounds ---
  /// Plays `clip` once at `volume` (0..1) and `pitch` (> 0) on a channel.
  void PlayOneShot(std::string_view clip, float volume = 1.0f, float pitch = 1.0f,
                   AudioChannel channel = AudioChannel::Sounds);

  // --- global switches ---
  /// Pauses every voice (the app lost focus).
  void PauseAll();
  /// Resumes every voice paused by PauseAll.
  void ResumeAll();
  bool IsPaused() const { return paused_; }
  void SetMusicMuted(bool muted);
  bool IsMusicMuted() const { return musicMuted_; }
  void SetSoundsMuted(bool muted);
  bool IsSoundsMuted() const { return soundsMuted_; }
  bool IsMuted(AudioChannel channel) const {
    return channel == AudioChannel::Music ? musicMuted_ : soundsMuted_;
  }

  // --- clips ---
  /// Tells how long a clip lasts, so non-looping sources end on their own; <= 0 forgets it.
  void SetClipLength(std::string_view clip, float seconds);
  /// Seconds of a clip, 0 when unknown.
  float ClipLength(std::string_view clip) const;

  // --- backend ---
  /// Plugs in (or with nullptr removes) the device backend; it is brought up to date at once.
  void SetBackend(std::unique_ptr<AudioBackend> backend);
  AudioBackend* Backend() const { return backend_.get(); }

  // --- record ---
  const std::vector<AudioCall>& Calls() const { return calls_; }
  void ClearCalls() { calls_.clear(); }
  /// Entries of a kind (and of a clip, unless `clip` is empty).
  int CountCalls(AudioCallKind kind, std::string_view clip = {}) const;

  void EndOfFrame() override;

 private:
  friend class AudioSource;

  // AudioSource hooks.
  int NewVoiceId() { return nextVoice_++; }
  void SourceStarted(AudioSource& source);
  void SourcePaused(AudioSource& source, bool paused);
  void SourceStopped(AudioSource& source);
  void SourceVolumeChanged(AudioSource& source);

  void Record(AudioCallKind kind, std::string_view clip, float volume);
  float Heard(AudioChannel channel, float volume) const { return IsMuted(channel) ? 0.0f : volume; }
  void Forget(AudioSource& source);

  Runtime& runtime_;
  std::unique_ptr<AudioBackend> backend_;
  std::vector<AudioCall> calls_;
  std::vector<AudioSource*> playing_;  // sources playing (paused ones included)
  std::unordered_map<std::string, float> clipLengths_;
  std::string music_;
  float musicVolume_ = 1.0f;
  int nextVoice_ = 1;
  bool paused_ = false;
  bool musicMuted_ = false;
  bool soundsMuted_ = false;
};

}  // namespace engine
