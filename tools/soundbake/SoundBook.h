#pragma once
// The game's sound book (assets/audio/sounds.json): every sound effect as a synthesiser recipe
// and every music track as a score, by the clip name the game asks for.

#include <map>
#include <string>
#include <string_view>

#include "engine/audio/synth/Score.h"
#include "engine/audio/synth/SoundRecipe.h"

namespace soundbake {

struct SoundBook {
  int sampleRate = 22050;
  std::map<std::string, engine::synth::SoundRecipe> sounds;
  std::map<std::string, engine::synth::Score> music;
};

/// Reads the book from JSON text; false with `error` naming the entry and field at fault.
bool ReadSoundBook(std::string_view text, SoundBook& book, std::string& error);

}  // namespace soundbake
