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
#include <unordered_set>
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

  /// Created by Runtime::Service: no backend, nothing playing, nothing muted.
  explicit AudioSystem(Runtime& runtime);
  ~AudioSystem() override;

  /// The audio system of the current runtime (created on first use).
  static AudioSystem& Current();

  // --- music ---
  /// Plays `clip` as looping music at `volume` (0..1), replacing other music.
  void PlayMusic(std::string_view clip, float volume = 1.0f);
  /// Stops the music (no-op when none plays).
  void StopMusic();
  /// True from PlayMusic to StopMusic (PauseAll does not change it).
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
  /// True between PauseAll and ResumeAll.
  bool IsPaused() const { return paused_; }
  /// Mutes or unmutes the Music channel (recorded when it changes).
  void SetMusicMuted(bool muted);
  /// True while the Music channel is muted.
  bool IsMusicMuted() const { return musicMuted_; }
  /// Mutes or unmutes the Sounds channel (recorded when it changes).
  void SetSoundsMuted(bool muted);
  /// True while the Sounds channel is muted.
  bool IsSoundsMuted() const { return soundsMuted_; }
  /// True while `channel` is muted.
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
  /// The plugged-in backend, or nullptr (headless).
  AudioBackend* Backend() const { return backend_.get(); }

  // --- record ---
  /// The record, oldest first.
  const std::vector<AudioCall>& Calls() const { return calls_; }
  /// Empties the record.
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
  // Every clip name the record has seen, stored once; entries view them. Names are assets, so
  // the set stays as small as the sound book.
  struct NameHash {
    using is_transparent = void;
    size_t operator()(std::string_view name) const noexcept {
      return std::hash<std::string_view>{}(name);
    }
  };
  std::unordered_set<std::string, NameHash, std::equal_to<>> clipNames_;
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
