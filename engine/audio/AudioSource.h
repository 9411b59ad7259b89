#pragma once
// A sound attached to an object: one clip, played, paused and stopped by game code, heard
// through the AudioSystem.
//
// Rules:
//  - With playOnAwake the clip starts whenever the source becomes active and enabled.
//  - Disabling or destroying a playing source stops it.
//  - Play on an inactive or disabled source does nothing (and warns); Play while playing
//    starts the clip again.
//  - IsPlaying() is true from Play to Stop (or the clip's end when its length is known),
//    except while the source itself is paused. PauseAll does not change it.

#include <string>
#include <string_view>

#include "engine/audio/AudioChannel.h"
#include "engine/scene/Component.h"

namespace engine {

class AudioSystem;

class AudioSource : public Component {
 public:
  /// The clip's name (an asset name; the backend resolves it).
  const std::string& Clip() const { return clip_; }
  /// Changes the clip; a playing source goes on with the old one until played again.
  void SetClip(std::string_view clip) { clip_ = clip; }
  /// True when the clip repeats until stopped.
  bool Loop() const { return loop_; }
  /// Chooses repeating; a playing clip keeps the setting it started with.
  void SetLoop(bool loop) { loop_ = loop; }
  /// 0..1.
  float Volume() const { return volume_; }
  /// Sets the volume, clamped to 0..1; a playing clip follows at once.
  void SetVolume(float volume);
  /// Playback speed factor (> 0).
  float Pitch() const { return pitch_; }
  /// Sets the pitch (kept above 0); takes effect at the next Play.
  void SetPitch(float pitch);
  /// True when the clip starts whenever the source becomes active and enabled.
  bool PlayOnAwake() const { return playOnAwake_; }
  /// Chooses whether enabling starts the clip.
  void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
  /// Which mute switch applies.
  AudioChannel Channel() const { return channel_; }
  /// Chooses the mute switch; takes effect at the next Play or mute change.
  void SetChannel(AudioChannel channel) { channel_ = channel; }

  /// Starts the clip from the beginning.
  void Play();
  /// Pauses a playing clip where it is.
  void Pause();
  /// Resumes a paused clip.
  void UnPause();
  /// Stops the clip.
  void Stop();
  /// Playing and not paused.
  bool IsPlaying() const { return playing_ && !paused_; }
  /// Paused by Pause() (not by PauseAll).
  bool IsPaused() const { return playing_ && paused_; }
  /// Seconds played since Play (counts only while heard).
  float Time() const { return time_; }
  /// Plays another clip once through the AudioSystem, at this source's volume times `scale`,
  /// pitch and channel.
  void PlayOneShot(std::string_view clip, float volumeScale = 1.0f);

  void Fields(FieldVisitor& v) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class AudioSystem;

  AudioSystem& system() const;

  std::string clip_;
  std::string playingClip_;  // what the voice plays, kept when the clip is changed
  AudioChannel channel_ = AudioChannel::Sounds;
  float volume_ = 1.0f;
  float pitch_ = 1.0f;
  float time_ = 0.0f;
  float length_ = 0.0f;  // when a non-looping play ends by itself; 0: never
  int voice_ = 0;
  bool loop_ = false;
  bool playOnAwake_ = false;
  bool playing_ = false;
  bool paused_ = false;
};

}  // namespace engine
