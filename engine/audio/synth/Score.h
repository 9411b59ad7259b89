#pragma once
// Music written as a short score: tracks of notes played by synthesised instruments, rendered
// to a seamless loop (notes ringing past the end carry on at the start).
//
// Notes are written "D4/1 F#4+A4/0.5 r/2": a pitch (letter, optional # or b, octave), chords
// joined with '+', "r" for a rest, and after the slash the length in beats. Drum tracks use "x"
// for a hit at the instrument's own pitch.

#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/synth/SoundRecipe.h"

namespace engine::synth {

struct Note {
  /// Pitches in Hz; none is a rest.
  std::vector<float> frequencies;
  float beats = 1.0f;
};

struct ScoreTrack {
  /// The instrument; its frequency is used by drum hits, its duration is ignored (each note
  /// lasts its beats times `gate`, then the release).
  SoundLayer instrument;
  float gate = 0.9f;
  std::vector<Note> notes;
};

struct Score {
  float tempo = 100.0f;  // beats a minute
  float volume = 1.0f;
  unsigned seed = 1;
  std::vector<ScoreTrack> tracks;
};

/// Hz of a note name such as "A4" (440), "C#5" or "Bb3"; 0 when it is not one.
float NoteFrequency(std::string_view name);
/// Parses a note line; false with `error` naming the bad word.
bool ParseNotes(std::string_view text, std::vector<Note>& notes, std::string& error);
/// Beats in a track.
float TrackBeats(const ScoreTrack& track);
/// Renders the score as one loop as long as its longest track.
std::vector<float> RenderLoop(const Score& score, int sampleRate);

}  // namespace engine::synth
