/*
 * Converts between samples in memory and 16-bit PCM WAV files. WriteWav builds the whole file as a
 * string and writes it in one go; ReadWav loads all bytes and walks the chunks, skipping those it
 * does not know. The Put and Get helpers store header numbers lowest byte first, whatever the
 * machine's own order.
 */
#include "engine/audio/WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

namespace engine {
namespace {

void Put32(std::string& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xff);
}
void Put16(std::string& out, uint16_t v) {
  out += static_cast<char>(v & 0xff);
  out += static_cast<char>(v >> 8);
}
uint32_t Get32(const std::string& in, size_t at) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(in[at + i]);
  return v;
}
uint16_t Get16(const std::string& in, size_t at) {
  return static_cast<uint16_t>(static_cast<unsigned char>(in[at]) |
                               (static_cast<unsigned char>(in[at + 1]) << 8));
}

}  // namespace

bool WriteWav(const std::filesystem::path& file, const std::vector<float>& samples, int sampleRate,
              std::string& error) {
  std::string out;
  const uint32_t bytes = static_cast<uint32_t>(samples.size() * 2);
  out += "RIFF";
  // The RIFF size leaves out the first 8 bytes: 4 for WAVE, 24 for the format chunk and 8 for the
  // data header make 36. Two samples add 4 bytes, giving 40 in a file of 48.
  Put32(out, 36 + bytes);
  out += "WAVEfmt ";
  Put32(out, 16);
  Put16(out, 1);  // PCM
  Put16(out, 1);  // mono
  Put32(out, static_cast<uint32_t>(sampleRate));
  // Bytes per second: one channel of 2 bytes, so 44100 Hz gives 88200.
  Put32(out, static_cast<uint32_t>(sampleRate * 2));
  Put16(out, 2);
  Put16(out, 16);
  out += "data";
  Put32(out, bytes);
  for (float s : samples) {
    // NaN has to be replaced first, because clamp would let it through to the rounding.
    const float clamped = std::clamp(std::isfinite(s) ? s : 0.0f, -1.0f, 1.0f);
    // Scaling by 32767 keeps both ends in range: 1 gives 32767, -1 gives -32767 and 0.5 gives
    // 16384.
    Put16(out, static_cast<uint16_t>(static_cast<int16_t>(std::lround(clamped * 32767.0f))));
  }
  std::ofstream stream(file, std::ios::binary | std::ios::trunc);
  stream.write(out.data(), static_cast<std::streamsize>(out.size()));
  if (stream) return true;
  error = "could not write " + file.string();
  return false;
}

bool ReadWav(const std::filesystem::path& file, WavData& out, std::string& error) {
  std::ifstream stream(file, std::ios::binary);
  const std::string in((std::istreambuf_iterator<char>(stream)), std::istreambuf_iterator<char>());
  // A file that cannot be opened reads as empty and fails here too, with out still unchanged.
  if (in.size() < 12 || in.compare(0, 4, "RIFF") != 0 || in.compare(8, 4, "WAVE") != 0) {
    error = file.string() + " is not a WAV file";
    return false;
  }
  out = WavData{};
  bool haveFormat = false;
  for (size_t at = 12; at + 8 <= in.size();) {
    const uint32_t size = Get32(in, at + 4);
    const size_t body = at + 8;
    // A chunk may claim more bytes than the file holds; this limit keeps the reads below inside
    // the buffer.
    const size_t available = std::min<size_t>(size, in.size() - body);
    if (in.compare(at, 4, "fmt ") == 0 && available >= 16) {
      // Plain PCM, or the extensible header whose sub-format says PCM.
      const uint16_t tag = Get16(in, body);
      // The extensible header carries its real format tag 24 bytes into the chunk, hence the 26
      // bytes needed.
      const bool pcm = tag == 1 || (tag == 0xFFFE && available >= 26 && Get16(in, body + 24) == 1);
      if (!pcm || Get16(in, body + 14) != 16) {
        error = file.string() + " is not 16-bit PCM";
        return false;
      }
      out.channels = Get16(in, body + 2);
      out.sampleRate = static_cast<int>(Get32(in, body + 4));
      haveFormat = true;
    } else if (in.compare(at, 4, "data") == 0 && haveFormat) {
      // Samples count only once a format chunk was seen. Halving drops an odd last byte.
      out.samples.resize(available / 2);
      std::memcpy(out.samples.data(), in.data() + body, out.samples.size() * 2);
    }
    // Chunks are padded to an even length: one of 5 bytes at offset 12 puts the next at 12 + 8 + 5
    // + 1 = 26.
    at = body + size + (size & 1);
  }
  if (haveFormat && (out.channels == 1 || out.channels == 2) && out.sampleRate > 0) return true;
  error = file.string() + " has no usable format (mono or stereo 16-bit PCM)";
  return false;
}

}  // namespace engine
