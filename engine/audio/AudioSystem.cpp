/*
 * Turns music, one-shot and AudioSource requests into record entries and, when a backend is
 * plugged in, into voice commands. The state kept here does not depend on a backend, so SetBackend
 * can start the music and the source voices from it later. Wanted volumes are stored unmuted and
 * pass through Heard on the way out, which lets unmuting restore them. playing_ holds plain
 * pointers, so a playing source must leave it through SourceStopped before it is destroyed;
 * EndOfFrame removes those that reach their clip length.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioSource.h"

namespace engine {

namespace {

float Clamp01(float v) {
  return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f;
}  // NaN gives 0

}  // namespace

AudioSystem::AudioSystem(Runtime& runtime) : runtime_(runtime) {}

// Clearing the flag makes a later Stop or OnDisable return early instead of calling a system that
// is gone.
AudioSystem::~AudioSystem() {
  // Sources normally stop when their objects go; any left must not point back here.
  for (AudioSource* source : playing_) source->playing_ = false;
}

AudioSystem& AudioSystem::Current() {
  return Runtime::Current().Service<AudioSystem>();
}

void AudioSystem::Record(AudioCallKind kind, std::string_view clip, float volume) {
  // The record's whole bound at once: it fills up in any long session, and growing it step by
  // step would allocate in the middle of play.
  if (calls_.capacity() == 0) calls_.reserve(kMaxCalls);
  // Dropping half at once keeps the shifting rare: at 4096 entries the oldest 2048 go, and the
  // next 2048 entries, this one included, are appended without moving others.
  if (calls_.size() >= kMaxCalls)
    calls_.erase(calls_.begin(), calls_.begin() + static_cast<std::ptrdiff_t>(kMaxCalls / 2));
  // The entry views the string in the set, not the argument, which may not live long. Set elements
  // keep their address when the table grows, so views in older entries stay valid.
  auto name = clipNames_.find(clip);
  if (name == clipNames_.end()) name = clipNames_.emplace(clip).first;
  calls_.push_back({kind, *name, runtime_.Clock().FrameCount(), volume});
}

int AudioSystem::CountCalls(AudioCallKind kind, std::string_view clip) const {
  return static_cast<int>(std::count_if(calls_.begin(), calls_.end(), [&](const AudioCall& c) {
    return c.kind == kind && (clip.empty() || c.clip == clip);
  }));
}

// ---------------------------------------------------------------------------------------------
// Music and sounds

void AudioSystem::PlayMusic(std::string_view clip, float volume) {
  if (clip.empty()) {
    StopMusic();
    return;
  }
  volume = Clamp01(volume);
  // Asking again for the running clip must not restart it; only a new volume is passed on, and
  // that adds no record entry.
  if (music_ == clip) {
    if (volume != musicVolume_) {
      musicVolume_ = volume;
      if (backend_)
        backend_->SetVolume(AudioBackend::kMusicVoice, Heard(AudioChannel::Music, volume));
    }
    return;
  }
  music_ = clip;
  // The wanted volume is kept even while muted: a request at 0.6 is then recorded and started at
  // 0, and SetMusicMuted(false) later sends 0.6.
  musicVolume_ = volume;
  const float heard = Heard(AudioChannel::Music, volume);
  Record(AudioCallKind::PlayMusic, clip, heard);
  if (backend_) backend_->Start(AudioBackend::kMusicVoice, clip, heard, 1.0f, true);
}

void AudioSystem::StopMusic() {
  if (music_.empty()) return;
  // Recording comes before the clear, because the name is read from music_.
  Record(AudioCallKind::StopMusic, music_, 0.0f);
  music_.clear();
  if (backend_) backend_->Stop(AudioBackend::kMusicVoice);
}

void AudioSystem::PlayOneShot(std::string_view clip, float volume, float pitch,
                              AudioChannel channel) {
  if (clip.empty()) return;
  const float heard = Heard(channel, Clamp01(volume));
  Record(AudioCallKind::OneShot, clip, heard);
  if (backend_ && !IsMuted(channel))
    backend_->Start(NewVoiceId(), clip, heard, std::isfinite(pitch) && pitch > 0.01f ? pitch : 1.0f,
                    false);
}

// ---------------------------------------------------------------------------------------------
// Switches

void AudioSystem::PauseAll() {
  if (paused_) return;
  // The sources' own paused_ flags stay untouched, which keeps a pause by game code apart from
  // this global one.
  paused_ = true;
  Record(AudioCallKind::PauseAll, {}, 0.0f);
  if (backend_) backend_->SetAllPaused(true);
}

void AudioSystem::ResumeAll() {
  if (!paused_) return;
  paused_ = false;
  Record(AudioCallKind::ResumeAll, {}, 0.0f);
  if (backend_) backend_->SetAllPaused(false);
}

void AudioSystem::SetMusicMuted(bool muted) {
  if (musicMuted_ == muted) return;
  musicMuted_ = muted;
  Record(muted ? AudioCallKind::MuteMusic : AudioCallKind::UnmuteMusic, {}, 0.0f);
  // Without a backend the flag is enough, since SetBackend works out each volume through Heard.
  if (!backend_) return;
  // The music has a fixed voice outside playing_, so it is updated separately from the sources
  // that use the Music channel.
  if (!music_.empty())
    backend_->SetVolume(AudioBackend::kMusicVoice, Heard(AudioChannel::Music, musicVolume_));
  for (AudioSource* s : playing_)
    if (s->channel_ == AudioChannel::Music) SourceVolumeChanged(*s);
}

void AudioSystem::SetSoundsMuted(bool muted) {
  if (soundsMuted_ == muted) return;
  soundsMuted_ = muted;
  Record(muted ? AudioCallKind::MuteSounds : AudioCallKind::UnmuteSounds, {}, 0.0f);
  if (!backend_) return;
  for (AudioSource* s : playing_)
    if (s->channel_ == AudioChannel::Sounds) SourceVolumeChanged(*s);
}

// ---------------------------------------------------------------------------------------------
// Clips and backend

void AudioSystem::SetClipLength(std::string_view clip, float seconds) {
  // Written as a negation so that NaN also erases the entry.
  if (!(seconds > 0.0f)) {
    clipLengths_.erase(std::string(clip));
    return;
  }
  // SourceStarted copies the length into the source, so a play already running keeps the value it
  // began with.
  clipLengths_[std::string(clip)] = seconds;
}

float AudioSystem::ClipLength(std::string_view clip) const {
  if (clipLengths_.empty()) return 0.0f;
  auto it = clipLengths_.find(std::string(clip));
  return it == clipLengths_.end() ? 0.0f : it->second;
}

void AudioSystem::SetBackend(std::unique_ptr<AudioBackend> backend) {
  backend_ = std::move(backend);
  if (!backend_) return;
  // The pause goes first, so that the voices started below are not heard before ResumeAll.
  if (paused_) backend_->SetAllPaused(true);
  if (!music_.empty())
    backend_->Start(AudioBackend::kMusicVoice, music_, Heard(AudioChannel::Music, musicVolume_),
                    1.0f, true);
  for (AudioSource* s : playing_) {
    // Uses playingClip_, because clip_ may have been changed since Play.
    backend_->Start(s->voice_, s->playingClip_, Heard(s->channel_, s->volume_), s->pitch_,
                    s->loop_);
    if (s->paused_) backend_->SetPaused(s->voice_, true);
  }
}

// ---------------------------------------------------------------------------------------------
// Sources

void AudioSystem::SourceStarted(AudioSource& source) {
  // Playing again must not add a second entry, or EndOfFrame would add the frame time to the
  // source twice.
  if (std::find(playing_.begin(), playing_.end(), &source) == playing_.end())
    playing_.push_back(&source);
  // A length of 0 turns off the end check, for loops and for unknown clips alike.
  source.length_ = source.loop_ ? 0.0f : ClipLength(source.playingClip_);
  const float heard = Heard(source.channel_, source.volume_);
  Record(AudioCallKind::Play, source.playingClip_, heard);
  if (backend_)
    backend_->Start(source.voice_, source.playingClip_, heard, source.pitch_, source.loop_);
}

void AudioSystem::SourcePaused(AudioSource& source, bool paused) {
  Record(paused ? AudioCallKind::Pause : AudioCallKind::UnPause, source.playingClip_,
         Heard(source.channel_, source.volume_));
  if (backend_) backend_->SetPaused(source.voice_, paused);
}

void AudioSystem::SourceStopped(AudioSource& source) {
  // Callers have already cleared playing_; this takes the pointer out of the list to match.
  Forget(source);
  Record(AudioCallKind::Stop, source.playingClip_, 0.0f);
  if (backend_) backend_->Stop(source.voice_);
}

void AudioSystem::SourceVolumeChanged(AudioSource& source) {
  if (backend_) backend_->SetVolume(source.voice_, Heard(source.channel_, source.volume_));
}

void AudioSystem::Forget(AudioSource& source) {
  playing_.erase(std::remove(playing_.begin(), playing_.end(), &source), playing_.end());
}

void AudioSystem::EndOfFrame() {
  if (paused_) return;
  // Clips are timed by the unscaled clock, so a changed game time scale does not shift their end.
  const float dt = runtime_.Clock().UnscaledDeltaTime();
  for (size_t i = 0; i < playing_.size();) {
    AudioSource& s = *playing_[i];
    if (s.paused_) {
      ++i;
      continue;
    }
    s.time_ += dt;
    const float length = s.length_;
    // Pitch shortens or stretches a clip: 3 seconds at pitch 1.5 end after 2 seconds of play, as 2
    // * 1.5 reaches 3.
    if (length > 0.0f && s.time_ * s.pitch_ >= length) {
      // Ended on its own: not a Stop request, so not recorded.
      s.playing_ = false;
      // The index stays where it is, because erasing moves the next source into this slot.
      playing_.erase(playing_.begin() + static_cast<std::ptrdiff_t>(i));
      if (backend_) backend_->Stop(s.voice_);
      continue;
    }
    ++i;
  }
}

}  // namespace engine
