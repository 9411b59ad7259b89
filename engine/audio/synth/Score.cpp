/*
 * Turns note text into a looping piece of music. ParseNotes splits a line into words and passes
 * pitch names to NoteFrequency; RenderLoop sizes one buffer for the longest track, then mixes a
 * copy of the track's instrument into it for each pitch through AddLayer. Volume and Limit come
 * last because they act on the whole mix.
 */
#include "engine/audio/synth/Score.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace engine::synth {

float NoteFrequency(std::string_view name) {
  static constexpr int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G from C
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return 0.0f;
  int semitone = kSemitone[name[0] - 'A'];
  size_t at = 1;
  if (name[at] == '#')
    ++semitone, ++at;
  else if (name[at] == 'b')
    --semitone, ++at;
  if (at + 1 != name.size() || name[at] < '0' || name[at] > '8') return 0.0f;
  const int octave = name[at] - '0';
  // Semitones from A4, which lies 9 above C4. Bb3 has semitone 11 - 1 = 10, so -12 + 10 - 9 = -11,
  // about 233.08 Hz. Cb and B# leave 0..11 and still land in the neighbouring octave.
  const int fromA4 = (octave - 4) * 12 + semitone - 9;
  return static_cast<float>(440.0 * std::pow(2.0, fromA4 / 12.0));
}

bool ParseNotes(std::string_view text, std::vector<Note>& notes, std::string& error) {
  notes.clear();
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == ' ' || text[i] == '\t' || text[i] == '|') {  // '|' marks bars for readers
      ++i;
      continue;
    }
    const size_t end = text.find_first_of(" \t|", i);
    const std::string_view word = text.substr(i, end == std::string_view::npos ? end : end - i);
    i = end == std::string_view::npos ? text.size() : end;
    const size_t slash = word.find('/');
    Note note;
    const std::string beats(slash == std::string_view::npos ? "" : word.substr(slash + 1));
    char* beatsEnd = nullptr;
    note.beats = std::strtof(beats.c_str(), &beatsEnd);
    // Written as !(x > 0) so that NaN is refused along with zero and negative lengths.
    if (beats.empty() || beatsEnd != beats.c_str() + beats.size() || !(note.beats > 0.0f)) {
      error = "'" + std::string(word) + "' needs a length in beats after '/'";
      return false;
    }
    std::string_view pitches = word.substr(0, slash);
    while (!pitches.empty() && pitches != "r") {
      const size_t plus = pitches.find('+');
      const std::string_view pitch = pitches.substr(0, plus);
      // -1 marks a drum hit, which keeps it apart from the 0 that means a bad name.
      const float hz = pitch == "x" ? -1.0f : NoteFrequency(pitch);
      if (hz == 0.0f) {
        error = "'" + std::string(pitch) + "' is not a note (such as C4, F#3, Bb5, x or r)";
        return false;
      }
      note.frequencies.push_back(hz);
      pitches = plus == std::string_view::npos ? std::string_view{} : pitches.substr(plus + 1);
    }
    notes.push_back(std::move(note));
  }
  return true;
}

float TrackBeats(const ScoreTrack& track) {
  float beats = 0.0f;
  for (const Note& note : track.notes) beats += note.beats;
  return beats;
}

std::vector<float> RenderLoop(const Score& score, int sampleRate) {
  float beats = 0.0f;
  for (const ScoreTrack& track : score.tracks) beats = std::max(beats, TrackBeats(track));
  const double secondsPerBeat = 60.0 / std::max(1.0f, score.tempo);
  std::vector<float> out(static_cast<size_t>(beats * secondsPerBeat * sampleRate), 0.0f);
  unsigned seed = score.seed;
  for (const ScoreTrack& track : score.tracks) {
    double at = 0.0;
    for (const Note& note : track.notes) {
      for (float hz : note.frequencies) {
        SoundLayer layer = track.instrument;
        if (hz > 0.0f) {
          // The slide is kept as a ratio: an instrument falling from 100 to 50 Hz ends at 220 when
          // played at 440.
          const float slide =
              layer.frequencyEnd > 0.0f ? layer.frequencyEnd / layer.frequency : 1.0f;
          layer.frequency = hz;
          layer.frequencyEnd = hz * slide;
        }
        // At tempo 120, gate 0.9 and release 0.1, a one-beat note lasts 0.45 + 0.1 = 0.55 s and so
        // rings 0.05 s into the next one.
        layer.duration =
            static_cast<float>(note.beats * secondsPerBeat * track.gate) + layer.release;
        AddLayer(layer, sampleRate, seed++, static_cast<size_t>(at * sampleRate), true, out);
      }
      at += note.beats * secondsPerBeat;
    }
  }
  for (float& s : out) s *= score.volume;
  Limit(out);
  return out;
}

}  // namespace engine::synth
