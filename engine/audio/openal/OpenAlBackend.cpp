/*
 * Plays numbered voices on a fixed pool of OpenAL sources that Open creates up front. Start takes
 * a source for the voice and loads the clip's buffer on first use; the other voice calls look the
 * source up by number and do nothing when the voice no longer has one. A finished sound keeps its
 * source until Stop is called or Take hands it on. Two pause states are kept apart, one per voice
 * and one for everything, and a voice sounds only while both are off.
 */
#include "engine/audio/openal/OpenAlBackend.h"

#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "engine/audio/WavFile.h"
#include "engine/core/Log.h"

namespace engine {

struct OpenAlBackend::Impl {
  struct Source {
    ALuint id = 0;
    int voice = -1;  // -1: free
    bool loop = false;
    bool paused = false;  // paused by its voice, not by SetAllPaused
    uint64_t started = 0;
  };

  std::filesystem::path clipsDir;
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  std::unordered_map<std::string, ALuint> buffers;  // 0: missing clip
  std::vector<Source> sources;
  uint64_t starts = 0;
  bool allPaused = false;

  // Sources go before buffers, because OpenAL refuses to delete a buffer still attached to a
  // source. The context is released before it is destroyed, and the device closes last. With null
  // pointers and no sources this also cleans up after an Open that failed halfway.
  ~Impl() {
    for (Source& s : sources) {
      alSourceStop(s.id);
      alDeleteSources(1, &s.id);
    }
    for (auto& [name, buffer] : buffers)
      if (buffer) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    if (context) alcDestroyContext(context);
    if (device) alcCloseDevice(device);
  }

  ALuint Buffer(std::string_view clip) {
    auto it = buffers.find(std::string(clip));
    if (it != buffers.end()) return it->second;
    WavData wav;
    std::string error;
    ALuint buffer = 0;
    if (ReadWav(clipsDir / (std::string(clip) + ".wav"), wav, error)) {
      alGenBuffers(1, &buffer);
      alBufferData(buffer, wav.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16,
                   wav.samples.data(), static_cast<ALsizei>(wav.samples.size() * 2),
                   wav.sampleRate);
    } else {
      Log::Warning("No sound for \"" + std::string(clip) + "\": " + error);
    }
    // A failed load is stored as 0, so a missing clip is looked up on disk and warned about only
    // once.
    buffers.emplace(std::string(clip), buffer);
    return buffer;
  }

  bool Ended(const Source& s) const {
    ALint state = AL_STOPPED;
    alGetSourcei(s.id, AL_SOURCE_STATE, &state);
    return state == AL_STOPPED || state == AL_INITIAL;
  }

  Source* Find(int voice) {
    for (Source& s : sources)
      if (s.voice == voice) return &s;
    return nullptr;
  }

  // A free source, else one whose sound ended, else the oldest fire-and-forget one.
  Source* Take() {
    Source* oldest = nullptr;
    for (Source& s : sources) {
      if (s.voice < 0) return &s;
      // A voice started during a pause is still in the initial state, which Ended takes for
      // finished. The two pause checks keep such a waiting voice from being handed on here.
      if (!s.loop && !s.paused && !allPaused && Ended(s)) return &s;
      // Looping sounds are not given up. Among the rest the lowest start number goes: of 7, 3 and
      // 9 it is 3.
      if (!s.loop && (!oldest || s.started < oldest->started)) oldest = &s;
    }
    return oldest;
  }
};

std::unique_ptr<OpenAlBackend> OpenAlBackend::Open(std::filesystem::path clipsDir,
                                                   std::string& error) {
  // Early returns below destroy impl, which closes whatever was opened so far.
  auto impl = std::make_unique<Impl>();
  impl->clipsDir = std::move(clipsDir);
  impl->device = alcOpenDevice(nullptr);
  if (!impl->device) {
    error = "no audio output device (OpenAL); the game plays silent";
    return nullptr;
  }
  impl->context = alcCreateContext(impl->device, nullptr);
  if (!impl->context || !alcMakeContextCurrent(impl->context)) {
    error = "the audio device could not be set up (OpenAL); the game plays silent";
    return nullptr;
  }
  impl->sources.resize(kSources);
  for (Impl::Source& s : impl->sources) alGenSources(1, &s.id);
  return std::unique_ptr<OpenAlBackend>(new OpenAlBackend(std::move(impl)));
}

OpenAlBackend::OpenAlBackend(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

OpenAlBackend::~OpenAlBackend() = default;

void OpenAlBackend::Start(int voice, std::string_view clip, float volume, float pitch, bool loop) {
  // Frees the voice's earlier source first, so a voice holds at most one, and its old sound ends
  // even when the new clip is missing.
  Stop(voice);
  const ALuint buffer = impl_->Buffer(clip);
  if (!buffer) return;
  Impl::Source* s = impl_->Take();
  if (!s) return;  // every source loops: nothing to give up
  // The source may still be playing for another voice, and OpenAL accepts a new buffer only on a
  // stopped or unused one.
  alSourceStop(s->id);
  alSourcei(s->id, AL_BUFFER, static_cast<ALint>(buffer));
  alSourcef(s->id, AL_GAIN, std::clamp(volume, 0.0f, 1.0f));
  // Limits are tighter than in AudioSource: a pitch of 0.01 plays at 0.5.
  alSourcef(s->id, AL_PITCH, std::clamp(pitch, 0.5f, 2.0f));
  alSourcei(s->id, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
  alSourcei(s->id, AL_SOURCE_RELATIVE, AL_TRUE);  // no 3D placement: heard as on a phone
  *s = Impl::Source{s->id, voice, loop, false, ++impl_->starts};
  // During a global pause the source stays in its initial state until SetAllPaused(false) starts
  // it.
  if (!impl_->allPaused) alSourcePlay(s->id);
}

void OpenAlBackend::Stop(int voice) {
  if (Impl::Source* s = impl_->Find(voice)) {
    alSourceStop(s->id);
    alSourcei(s->id, AL_BUFFER, 0);
    s->voice = -1;
  }
}

void OpenAlBackend::SetPaused(int voice, bool paused) {
  Impl::Source* s = impl_->Find(voice);
  if (!s) return;
  // Stored even during a global pause: resuming a voice then only clears the flag, and
  // SetAllPaused(false) plays it later.
  s->paused = paused;
  if (paused)
    alSourcePause(s->id);
  else if (!impl_->allPaused)
    alSourcePlay(s->id);
}

void OpenAlBackend::SetVolume(int voice, float volume) {
  if (Impl::Source* s = impl_->Find(voice))
    alSourcef(s->id, AL_GAIN, std::clamp(volume, 0.0f, 1.0f));
}

void OpenAlBackend::SetAllPaused(bool paused) {
  if (paused == impl_->allPaused) return;
  impl_->allPaused = paused;
  for (Impl::Source& s : impl_->sources) {
    // Voices paused on their own stay paused when everything resumes.
    if (s.voice < 0 || s.paused) continue;
    // The state is checked because playing a stopped source would start a finished sound again.
    ALint state = AL_STOPPED;
    alGetSourcei(s.id, AL_SOURCE_STATE, &state);
    if (paused && state == AL_PLAYING) alSourcePause(s.id);
    // A voice started while everything was paused has not begun yet.
    if (!paused && (state == AL_PAUSED || state == AL_INITIAL)) alSourcePlay(s.id);
  }
}

int OpenAlBackend::PlayingCount() const {
  int count = 0;
  for (const Impl::Source& s : impl_->sources) {
    ALint state = AL_STOPPED;
    alGetSourcei(s.id, AL_SOURCE_STATE, &state);
    // Voices at volume 0 count as well, since muting leaves them running; paused and finished ones
    // do not.
    count += s.voice >= 0 && state == AL_PLAYING;
  }
  return count;
}

}  // namespace engine
