// Bakes the game's sounds and music: reads the sound book and writes one WAV per clip name into
// the output folder. Run by the build; the window plays what it writes.
//
//   seven_soundbake BOOK.json OUT_DIR

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/audio/WavFile.h"
#include "tools/soundbake/SoundBook.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s BOOK.json OUT_DIR\n", argv[0]);
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  soundbake::SoundBook book;
  std::string error;
  if (!in || !soundbake::ReadSoundBook(text, book, error)) {
    std::fprintf(stderr, "%s: %s\n", argv[1], in ? error.c_str() : "cannot be read");
    return 1;
  }
  const std::filesystem::path out = argv[2];
  std::filesystem::create_directories(out);
  for (const auto& [name, recipe] : book.sounds)
    if (!engine::WriteWav(out / (name + ".wav"), engine::synth::Render(recipe, book.sampleRate),
                          book.sampleRate, error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 1;
    }
  for (const auto& [name, score] : book.music)
    if (!engine::WriteWav(out / (name + ".wav"), engine::synth::RenderLoop(score, book.sampleRate),
                          book.sampleRate, error)) {
      std::fprintf(stderr, "%s\n", error.c_str());
      return 1;
    }
  std::printf("baked %zu sounds and %zu music tracks into %s\n", book.sounds.size(),
              book.music.size(), out.string().c_str());
  return 0;
}
