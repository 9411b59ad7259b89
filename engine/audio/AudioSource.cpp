/*
 * Keeps the play state of one clip on a scene object and reports starts, pauses, stops and volume
 * changes to the AudioSystem, which records them and drives the backend. The fields are set before
 * the system is called, because SourceStarted reads voice, clip and volume from the source. While
 * a play runs, the AudioSystem advances time_ and clears playing_ once a known clip length is
 * reached.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

namespace engine {

namespace {

float Clamp01(float v) {
  return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f;
}  // NaN gives 0
// Keeps the pitch above zero, so that time_ * pitch_ in EndOfFrame can still reach the clip
// length: -2 becomes 0.01, NaN becomes 1.
float SanePitch(float p) {
  if (!std::isfinite(p)) return 1.0f;
  return p < 0.01f ? 0.01f : p;
}

}  // namespace

AudioSystem& AudioSource::system() const {
  return runtime().Service<AudioSystem>();
}

void AudioSource::SetVolume(float volume) {
  volume_ = Clamp01(volume);
  if (playing_) system().SourceVolumeChanged(*this);
}

void AudioSource::SetPitch(float pitch) {
  pitch_ = SanePitch(pitch);
}

void AudioSource::Play() {
  if (!IsActiveAndEnabled()) {
    Log::Warning("AudioSource on '" + gameObject().Name() + "' is not active and cannot play");
    return;
  }
  if (clip_.empty()) return;
  // The source keeps one voice id, so playing again replaces its own sound.
  if (voice_ == 0) voice_ = system().NewVoiceId();
  playingClip_ = clip_;
  playing_ = true;
  paused_ = false;
  time_ = 0.0f;
  system().SourceStarted(*this);
}

void AudioSource::Pause() {
  if (!playing_ || paused_) return;
  paused_ = true;
  system().SourcePaused(*this, true);
}

void AudioSource::UnPause() {
  if (!playing_ || !paused_) return;
  paused_ = false;
  system().SourcePaused(*this, false);
}

void AudioSource::Stop() {
  if (!playing_) return;
  playing_ = false;
  paused_ = false;
  system().SourceStopped(*this);
}

void AudioSource::PlayOneShot(std::string_view clip, float volumeScale) {
  if (!IsActiveAndEnabled()) {
    Log::Warning("AudioSource on '" + gameObject().Name() + "' is not active and cannot play");
    return;
  }
  // The one-shot gets a voice of its own, which Pause and Stop here do not reach. Volume 0.8 with
  // scale 2 gives 1.6, clamped to 1.
  system().PlayOneShot(clip, Clamp01(volume_ * volumeScale), pitch_, channel_);
}

void AudioSource::OnEnable() {
  if (playOnAwake_) Play();
}

void AudioSource::OnDisable() {
  if (!playing_) return;
  playing_ = false;
  paused_ = false;
  // The AudioSystem may not exist here; resetting the flags is then all there is to do.
  if (AudioSystem* audio = runtime().FindService<AudioSystem>()) audio->SourceStopped(*this);
}

void AudioSource::Fields(FieldVisitor& v) {
  v.Field("clip", clip_);
  v.Field("loop", loop_);
  v.Field("volume", volume_);
  v.Field("pitch", pitch_);
  v.Field("playOnAwake", playOnAwake_);
  v.Field("channel", channel_);
  // Content writes the fields directly, past the limits in the setters.
  if (v.IsReading()) {
    volume_ = Clamp01(volume_);
    pitch_ = SanePitch(pitch_);
  }
}

}  // namespace engine
