#include "engine/audio/openal/OpenAlBackend.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "engine/audio/AudioSystem.h"
#include "engine/audio/WavFile.h"
#include "engine/scene/Runtime.h"
#include "engine/time/DeviceClock.h"

namespace engine {
namespace {

// Root-mean-square level of one channel between two moments of the file.
double Level(const WavData& wav, double from, double to) {
  const size_t first = static_cast<size_t>(from * wav.sampleRate) * wav.channels;
  const size_t last =
      std::min(wav.samples.size(), static_cast<size_t>(to * wav.sampleRate) * wav.channels);
  double sum = 0.0;
  size_t count = 0;
  for (size_t i = first; i < last; i += wav.channels, ++count)
    sum += double(wav.samples[i]) * wav.samples[i];
  return count ? std::sqrt(sum / count) / 32768.0 : 0.0;
}

void Wait(double seconds) {
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

// OpenAL Soft's file writer stands in for speakers: the mix is written to a WAV in real time,
// and the levels in it tell what a player would have heard when.
TEST(OpenAlOutput, AShotSoundsWhenFiredMutedSoundsLeaveTheMusicAndPauseSilencesBoth) {
  const std::filesystem::path dir = std::filesystem::path(::testing::TempDir()) / "openal_wave";
  std::filesystem::create_directories(dir);
  std::string error;
  // Two clips of our own: a steady quiet hum for music, a loud burst for the shot.
  std::vector<float> hum(22050 * 2), shot(22050 / 2);
  for (size_t i = 0; i < hum.size(); ++i) hum[i] = 0.1f * std::sin(i * 0.05f);
  for (size_t i = 0; i < shot.size(); ++i) shot[i] = 0.8f * std::sin(i * 0.3f);
  ASSERT_TRUE(WriteWav(dir / "hum.wav", hum, 22050, error)) << error;
  ASSERT_TRUE(WriteWav(dir / "bang.wav", shot, 22050, error)) << error;
  const std::filesystem::path out = dir / "heard.wav";
  std::filesystem::remove(out);
  {
    std::ofstream conf(dir / "alsoft.conf");
    conf << "[general]\ndrivers = wave\nsample-type = int16\n[wave]\nfile = " << out.string()
         << "\n";
  }
  setenv("ALSOFT_CONF", (dir / "alsoft.conf").c_str(), 1);
  setenv("ALSOFT_DRIVERS", "wave", 1);

  {
    RuntimeConfig config;
    config.deviceClock = std::make_unique<ManualClock>();
    Runtime runtime(std::move(config));
    AudioSystem& audio = runtime.Service<AudioSystem>();
    auto backend = OpenAlBackend::Open(dir, error);
    ASSERT_NE(backend, nullptr) << error;
    audio.SetBackend(std::move(backend));
    audio.PlayMusic("hum", 1.0f);  // t = 0
    Wait(1.0);
    audio.PlayOneShot("bang");  // t = 1.0
    Wait(1.0);
    audio.SetSoundsMuted(true);  // t = 2.0
    audio.PlayOneShot("bang");
    Wait(1.0);
    audio.PauseAll();  // t = 3.0
    Wait(0.8);
    audio.SetBackend(nullptr);  // closing the device finishes the file
  }
  unsetenv("ALSOFT_CONF");
  unsetenv("ALSOFT_DRIVERS");

  WavData wav;
  ASSERT_TRUE(ReadWav(out, wav, error)) << error;
  const double music = Level(wav, 0.4, 0.9);
  const double firing = Level(wav, 1.1, 1.4);
  const double mutedShot = Level(wav, 2.1, 2.4);
  const double paused = Level(wav, 3.3, 3.6);
  EXPECT_GT(music, 0.03) << "the music plays";
  EXPECT_GT(firing, music * 3) << "the shot is heard over the music";
  EXPECT_NEAR(mutedShot, music, music * 0.3) << "muted sounds leave the music alone";
  EXPECT_LT(paused, 0.002) << "pause silences everything";
}

}  // namespace
}  // namespace engine
