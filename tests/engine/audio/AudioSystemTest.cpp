/*
 * Checks the audio system without making a sound. Music, one-shots and sources all go through
 * AudioSystem, which writes requests into its own record with their frame and passes what should
 * be heard to a backend if one is plugged in. Tests about what was asked for read that record;
 * tests about what reaches the device plug in a fake backend and compare its lines. The two can
 * differ, for example when a channel is muted.
 */
#include "engine/audio/AudioSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/audio/RegisterAudio.h"
#include "engine/content/ContentLoader.h"
#include "engine/core/LogCapture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"

namespace engine {
namespace {

// Writes every backend call as a line, e.g. "start 0 theme 1 loop".
class FakeBackend : public AudioBackend {
 public:
  // The backend is handed over to the audio system, so the lines live in the test's own list,
  // where they can still be read.
  explicit FakeBackend(std::vector<std::string>& log) : log_(log) {}
  // The unnamed float is left out of the line, so no test here can check it through the log.
  void Start(int voice, std::string_view clip, float volume, float, bool loop) override {
    log_.push_back("start " + std::to_string(voice) + " " + std::string(clip) + " " + Vol(volume) +
                   (loop ? " loop" : ""));
  }
  void Stop(int voice) override { log_.push_back("stop " + std::to_string(voice)); }
  void SetPaused(int voice, bool paused) override {
    log_.push_back((paused ? "pause " : "resume ") + std::to_string(voice));
  }
  void SetVolume(int voice, float volume) override {
    log_.push_back("volume " + std::to_string(voice) + " " + Vol(volume));
  }
  void SetAllPaused(bool paused) override { log_.push_back(paused ? "pause all" : "resume all"); }

 private:
  // Volume as a whole percentage. Adding 0.5 rounds where the cast alone would cut off: 0.666
  // gives 67, not 66.
  static std::string Vol(float v) { return std::to_string(static_cast<int>(v * 100 + 0.5f)); }
  std::vector<std::string>& log_;
};

class AudioTest : public ::testing::Test {
 protected:
  // Reduces the record to the order of its entries, so a test can compare a whole sequence at
  // once.
  std::vector<AudioCallKind> Kinds() const {
    std::vector<AudioCallKind> kinds;
    for (const AudioCall& c : audio.Calls()) kinds.push_back(c.kind);
    return kinds;
  }
  AudioSource& Source(const char* clip, bool playOnAwake = false, bool active = true) {
    // The object is created inactive, so the clip and play-on-awake are set before it is first
    // enabled. On an active object they would come too late for the moment when play-on-awake is
    // looked at.
    GameObject& object = runtime.GetScene().CreateObject(clip, nullptr, false);
    AudioSource& source = object.AddComponent<AudioSource>();
    source.SetClip(clip);
    source.SetPlayOnAwake(playOnAwake);
    if (active) object.SetActive(true);
    return source;
  }
  std::vector<std::string> log;  // backend calls; outlives the runtime, which stops sources
  Runtime runtime;
  AudioSystem& audio = runtime.Service<AudioSystem>();
};

TEST_F(AudioTest, PauseAllAndResumeAllRecordOnlyChanges) {
  runtime.Frame(0.02f);
  // The focus handler calls these every frame; the record keeps the changes with their frame.
  for (int i = 0; i < 3; ++i) {
    audio.PauseAll();
    runtime.Frame(0.02f);
  }
  audio.ResumeAll();
  audio.ResumeAll();
  EXPECT_FALSE(audio.IsPaused());
  // PauseAll is called in frames 1, 2 and 3, but only the first call changes anything. Three
  // frames later, in frame 4, the first ResumeAll is recorded and the second is not.
  ASSERT_EQ(Kinds(), (std::vector{AudioCallKind::PauseAll, AudioCallKind::ResumeAll}));
  EXPECT_EQ(audio.Calls()[0].frame, 1);
  EXPECT_EQ(audio.Calls()[1].frame, 4);
}

// A new clip replaces the old one directly, with no StopMusic entry between them. Stopping when
// nothing plays leaves no entry, and the one that is recorded names the clip that was playing.
TEST_F(AudioTest, MusicPlaysOnceReplacesAndStops) {
  audio.PlayMusic("theme");
  audio.PlayMusic("theme");  // already playing: nothing new
  EXPECT_TRUE(audio.IsMusicPlaying());
  EXPECT_EQ(audio.MusicClip(), "theme");
  audio.PlayMusic("battle", 0.5f);
  audio.StopMusic();
  audio.StopMusic();
  EXPECT_FALSE(audio.IsMusicPlaying());
  ASSERT_EQ(Kinds(), (std::vector{AudioCallKind::PlayMusic, AudioCallKind::PlayMusic,
                                  AudioCallKind::StopMusic}));
  EXPECT_EQ(audio.Calls()[1].clip, "battle");
  EXPECT_FLOAT_EQ(audio.Calls()[1].volume, 0.5f);
  EXPECT_EQ(audio.Calls()[2].clip, "battle");
}

TEST_F(AudioTest, MutedChannelsAreSilentButKeepTheirPlace) {
  audio.SetBackend(std::make_unique<FakeBackend>(log));
  audio.PlayMusic("theme");
  audio.SetMusicMuted(true);
  audio.SetSoundsMuted(true);
  audio.PlayOneShot("coin", 0.8f);
  audio.PlayOneShot("coin", 0.8f, 1.0f, AudioChannel::Music);
  audio.SetMusicMuted(false);
  // Muting music turns its voice down to 0 instead of stopping it, so unmuting finds the clip
  // further along. The two muted one-shots never reach the backend.
  EXPECT_EQ(log,
            (std::vector<std::string>{"start 0 theme 100 loop", "volume 0 0", "volume 0 100"}));
  ASSERT_EQ(audio.CountCalls(AudioCallKind::OneShot, "coin"), 2);
  // Entry 3 is the first one-shot, after the music start and the two mute calls.
  EXPECT_FLOAT_EQ(audio.Calls()[3].volume, 0.0f) << "muted one-shot is recorded as silent";
  EXPECT_EQ(audio.CountCalls(AudioCallKind::MuteSounds), 1);
  EXPECT_TRUE(audio.IsSoundsMuted());
}

TEST_F(AudioTest, BackendPluggedInLateCatchesUp) {
  audio.PlayMusic("theme");
  AudioSource& loop = Source("waves");
  loop.SetLoop(true);
  loop.Play();
  audio.PauseAll();
  audio.SetBackend(std::make_unique<FakeBackend>(log));
  // The paused state comes first, so the voices start under it and nothing is heard for a moment.
  // Music has voice 0; the number of the source's voice is not part of the contract, so only the
  // text around it is checked.
  ASSERT_EQ(log.size(), 3u);
  EXPECT_EQ(log[0], "pause all");
  EXPECT_EQ(log[1], "start 0 theme 100 loop");
  EXPECT_EQ(log[2].rfind("start ", 0), 0u);
  EXPECT_NE(log[2].find("waves 100 loop"), std::string::npos);
}

TEST_F(AudioTest, SourceLifecycle) {
  audio.SetBackend(std::make_unique<FakeBackend>(log));
  AudioSource& music = Source("island_theme", true);
  EXPECT_TRUE(music.IsPlaying()) << "play on awake";
  music.Pause();
  EXPECT_FALSE(music.IsPlaying());
  EXPECT_TRUE(music.IsPaused());
  music.UnPause();
  EXPECT_TRUE(music.IsPlaying());
  music.gameObject().SetActive(false);
  EXPECT_FALSE(music.IsPlaying()) << "disabling stops";
  music.gameObject().SetActive(true);
  EXPECT_TRUE(music.IsPlaying()) << "and enabling plays again";
  // The destroyed source is stopped by the time the next frame has run, which gives the last Stop
  // in the sequence. The Stop before it came from disabling the object, and the second Play from
  // play-on-awake on enabling it.
  runtime.GetScene().Destroy(music.gameObject());
  runtime.Frame(0.02f);
  EXPECT_EQ(Kinds(), (std::vector{AudioCallKind::Play, AudioCallKind::Pause, AudioCallKind::UnPause,
                                  AudioCallKind::Stop, AudioCallKind::Play, AudioCallKind::Stop}));
  EXPECT_EQ(log.back().rfind("stop ", 0), 0u);

  LogCapture capture;
  // The last argument keeps the object inactive. Play then refuses with a warning and the source
  // stays silent.
  AudioSource& off = Source("cannon", false, false);
  off.Play();
  EXPECT_FALSE(off.IsPlaying());
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "cannot play"));
}

// The splash lasts 0.1 s. After one frame 0.06 s have been heard, the 0.3 s spent paused add
// nothing, and the next frame brings it to 0.12 s, past the end. The waves have the same length
// but loop.
TEST_F(AudioTest, KnownClipLengthsEndSourcesWhileHeard) {
  audio.SetClipLength("splash", 0.1f);
  AudioSource& splash = Source("splash");
  AudioSource& waves = Source("waves");
  waves.SetLoop(true);
  audio.SetClipLength("waves", 0.1f);
  splash.Play();
  waves.Play();
  runtime.Frame(0.06f);
  EXPECT_TRUE(splash.IsPlaying());
  audio.PauseAll();
  runtime.RunFrames(5, 0.06f);  // paused time does not count
  EXPECT_TRUE(splash.IsPlaying());
  audio.ResumeAll();
  runtime.Frame(0.06f);
  EXPECT_FALSE(splash.IsPlaying());
  EXPECT_TRUE(waves.IsPlaying()) << "loops never end by themselves";
  EXPECT_EQ(audio.CountCalls(AudioCallKind::Stop), 0) << "an ending is not a Stop request";

  AudioSource& bell = Source("bell");  // length unknown: plays until stopped
  bell.Play();
  // Five seconds in all, far longer than the clips above.
  runtime.RunFrames(50, 0.1f);
  EXPECT_TRUE(bell.IsPlaying());
}

// The volume heard is the source's own times the one passed in: 0.5 × 0.5 = 0.25. Because the
// source is on the music channel, muting music silences its one-shots too.
TEST_F(AudioTest, SourceOneShotUsesItsVolumeAndChannel) {
  AudioSource& source = Source("ui");
  source.SetVolume(0.5f);
  source.SetChannel(AudioChannel::Music);
  audio.SetMusicMuted(true);
  source.PlayOneShot("click", 0.5f);
  audio.SetMusicMuted(false);
  source.PlayOneShot("click", 0.5f);
  ASSERT_EQ(audio.CountCalls(AudioCallKind::OneShot, "click"), 2);
  // Muting and unmuting are entries as well, so the one-shots are at 1 and 3.
  EXPECT_FLOAT_EQ(audio.Calls()[1].volume, 0.0f);
  EXPECT_FLOAT_EQ(audio.Calls()[3].volume, 0.25f);

  // Out-of-range settings are pulled into range and not refused: volume stops at 1, and pitch
  // stays above 0.
  source.SetVolume(7.0f);
  EXPECT_FLOAT_EQ(source.Volume(), 1.0f);
  source.SetPitch(-1.0f);
  EXPECT_GT(source.Pitch(), 0.0f);
}

TEST_F(AudioTest, RecordKeepsTheNewestEntries) {
  for (size_t i = 0; i < AudioSystem::kMaxCalls + 10; ++i)
    audio.PlayOneShot("tick" + std::to_string(i));
  // The size may be below the bound, because the record is free to drop several old entries at
  // once. Only the newest is fixed: numbering starts at 0, so the last of kMaxCalls + 10 is
  // kMaxCalls + 9.
  EXPECT_LE(audio.Calls().size(), AudioSystem::kMaxCalls);
  EXPECT_EQ(audio.Calls().back().clip, "tick" + std::to_string(AudioSystem::kMaxCalls + 9));
  audio.ClearCalls();
  EXPECT_TRUE(audio.Calls().empty());
}

TEST_F(AudioTest, AWrappedRecordKeepsEachEntrysOwnClipInOrder) {
  // Past the bound, entries reuse dropped texts of other lengths: none may keep a stale tail.
  auto clip = [](size_t i) {
    // Every third name is too long for the string's built-in buffer, so long and short texts keep
    // taking each other's place.
    return (i % 3 == 0 ? "a_long_clip_name_past_the_small_buffer_" : "s") + std::to_string(i);
  };
  // Enough calls to go past the bound several times; the odd 7 keeps the end from falling exactly
  // on a multiple of it.
  const size_t total = 3 * AudioSystem::kMaxCalls + 7;
  for (size_t i = 0; i < total; ++i) audio.PlayOneShot(clip(i));
  const auto& calls = audio.Calls();
  ASSERT_FALSE(calls.empty());
  // The number of the oldest clip still kept. Counting on from it checks the order and the texts
  // together.
  const size_t first = total - calls.size();
  for (size_t k = 0; k < calls.size(); ++k) ASSERT_EQ(calls[k].clip, clip(first + k)) << k;
}

TEST(AudioContent, SourceReadsItsFields) {
  // The type has to be registered before the content that names it is built.
  RegisterAudioComponents();
  Runtime runtime;
  runtime.Content().BuildFromText(R"({"objects": [{"id": 1, "name": "Music", "components": [
      {"type": "AudioSource", "clip": "island_theme", "loop": true, "volume": 0.7,
       "playOnAwake": true, "channel": "Music"}]}]})",
                                  "test.json", runtime.GetScene());
  EXPECT_TRUE(runtime.Content().Reports().empty());
  auto* source = runtime.GetScene().Find("Music")->GetComponent<AudioSource>();
  ASSERT_NE(source, nullptr);
  // No frame has been run, so play-on-awake took effect while the content was being built.
  EXPECT_TRUE(source->IsPlaying());
  EXPECT_TRUE(source->Loop());
  EXPECT_EQ(source->Channel(), AudioChannel::Music);
  EXPECT_FLOAT_EQ(source->Volume(), 0.7f);
  // Current() reaches the same system the source played through, without going by way of the
  // runtime.
  EXPECT_EQ(AudioSystem::Current().CountCalls(AudioCallKind::Play, "island_theme"), 1);
}

}  // namespace
}  // namespace engine
