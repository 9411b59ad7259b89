#pragma once
// 16-bit PCM WAV files: the baked game sounds are written as them and the audio backends and
// tests read them back.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

struct WavData {
  int sampleRate = 0;
  int channels = 0;
  /// Interleaved samples.
  std::vector<int16_t> samples;
};

/// Writes mono samples in -1..1 (clamped) as 16-bit PCM; false with `error` on failure.
bool WriteWav(const std::filesystem::path& file, const std::vector<float>& samples, int sampleRate,
              std::string& error);
/// Reads a 16-bit PCM WAV (mono or stereo); false with `error` for anything else.
bool ReadWav(const std::filesystem::path& file, WavData& out, std::string& error);

}  // namespace engine
