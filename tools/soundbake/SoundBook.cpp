/*
 * Turns the sound book's JSON text into recipes and scores ready for the synthesiser. The
 * top-level reader walks the sounds first and the music second, and both pass their layers or
 * instruments through the same strict layer reader. The first fault stops the reading, with a
 * message that starts at the entry's path in the book. One seed counter runs through both
 * sections, so an entry's seed depends on its position.
 */
#include "tools/soundbake/SoundBook.h"

#include <nlohmann/json.hpp>

namespace soundbake {
namespace {

using engine::synth::SoundLayer;
using engine::synth::Wave;
using nlohmann::json;

// Names must match exactly, including case. An unknown name leaves `wave` as it was.
bool ReadWave(const std::string& name, Wave& wave) {
  static const std::map<std::string, Wave> kWaves = {
      {"sine", Wave::Sine},         {"square", Wave::Square}, {"saw", Wave::Saw},
      {"triangle", Wave::Triangle}, {"noise", Wave::Noise},   {"pluck", Wave::Pluck}};
  const auto it = kWaves.find(name);
  if (it == kWaves.end()) return false;
  wave = it->second;
  return true;
}

// Fields absent from the JSON keep the defaults of SoundLayer. On failure `l` may already be
// partly changed, so callers drop it.
bool ReadLayer(const json& j, SoundLayer& l, const std::string& where, std::string& error) {
  if (!j.is_object()) {
    error = where + ": a layer is an object";
    return false;
  }
  for (const auto& [key, value] : j.items()) {
    if (key == "wave") {
      // The type is tested first because get<std::string>() throws on a value that is not a
      // string.
      if (!value.is_string() || !ReadWave(value.get<std::string>(), l.wave)) {
        error = where + ".wave: one of sine, square, saw, triangle, noise, pluck";
        return false;
      }
      continue;
    }
    // Maps the key to the member it fills, so the numeric fields share one check and one
    // assignment. A misspelt key ends as nullptr and is refused rather than ignored.
    float* field = key == "frequency"      ? &l.frequency
                   : key == "frequencyEnd" ? &l.frequencyEnd
                   : key == "start"        ? &l.start
                   : key == "duration"     ? &l.duration
                   : key == "attack"       ? &l.attack
                   : key == "decay"        ? &l.decay
                   : key == "sustain"      ? &l.sustain
                   : key == "release"      ? &l.release
                   : key == "volume"       ? &l.volume
                   : key == "lowPass"      ? &l.lowPass
                   : key == "lowPassEnd"   ? &l.lowPassEnd
                   : key == "highPass"     ? &l.highPass
                   : key == "vibrato"      ? &l.vibrato
                   : key == "vibratoRate"  ? &l.vibratoRate
                   : key == "duty"         ? &l.duty
                                           : nullptr;
    if (!field) {
      error = where + ": unknown field '" + key + "'";
      return false;
    }
    if (!value.is_number() || value.get<double>() < 0.0) {
      error = where + "." + key + ": a number of 0 or more";
      return false;
    }
    *field = value.get<float>();
  }
  // Checked after the loop so that it also covers a frequency left at its default. The field check
  // above lets 0 through, and a tiny value such as 1e-60 becomes 0 as a float; both are stopped
  // here.
  if (!(l.frequency > 0.0f)) {
    error = where + ".frequency: above 0";
    return false;
  }
  return true;
}

// More lenient than ReadLayer: a missing key or a value of another type silently gives the
// fallback, and no range is checked.
float Number(const json& j, const char* key, float fallback) {
  const auto it = j.find(key);
  return it != j.end() && it->is_number() ? it->get<float>() : fallback;
}

}  // namespace

bool ReadSoundBook(std::string_view text, SoundBook& book, std::string& error) {
  const json root = json::parse(text, nullptr, false);
  if (!root.is_object()) {
    error = "the sound book is not a JSON object";
    return false;
  }
  // Clears entries from an earlier read. From here on a failure leaves the book partly filled, so
  // use it only when the result is true.
  book = SoundBook{};
  // The cast drops the fraction before the range check, so 7999.9 becomes 7999 and is refused.
  book.sampleRate = static_cast<int>(Number(root, "sampleRate", 22050.0f));
  if (book.sampleRate < 8000 || book.sampleRate > 96000) {
    error = "sampleRate: from 8000 to 96000";
    return false;
  }
  // The library's objects iterate in key order, not file order. Sounds "a" and "b" and track "c"
  // get seeds 1, 2 and 3; adding a sound "aa" moves "b" to 3 and "c" to 4.
  unsigned seed = 1;
  // Kept in a named variable because items() refers to the object it walks, which must outlive the
  // loop. A missing section counts as empty and is no error.
  const json sounds = root.value("sounds", json::object());
  for (const auto& [name, entry] : sounds.items()) {
    engine::synth::SoundRecipe recipe;
    recipe.volume = Number(entry, "volume", 1.0f);
    recipe.loopSeconds = Number(entry, "loopSeconds", 0.0f);
    recipe.seed = seed++;
    const json layers = entry.value("layers", json::array());
    for (size_t i = 0; i < layers.size(); ++i) {
      SoundLayer layer;
      // The path makes messages such as "sounds.click.layers[0].attack: a number of 0 or more".
      if (!ReadLayer(layers[i], layer, "sounds." + name + ".layers[" + std::to_string(i) + "]",
                     error))
        return false;
      recipe.layers.push_back(layer);
    }
    if (recipe.layers.empty()) {
      error = "sounds." + name + ": no layers";
      return false;
    }
    book.sounds[name] = recipe;
  }
  const json music = root.value("music", json::object());
  for (const auto& [name, entry] : music.items()) {
    engine::synth::Score score;
    score.tempo = Number(entry, "tempo", 100.0f);
    score.volume = Number(entry, "volume", 1.0f);
    score.seed = seed++;
    const json tracks = entry.value("tracks", json::array());
    for (size_t i = 0; i < tracks.size(); ++i) {
      const std::string where = "music." + name + ".tracks[" + std::to_string(i) + "]";
      engine::synth::ScoreTrack track;
      // An instrument is read as a layer, so the same field names and limits apply to it.
      if (!ReadLayer(tracks[i].value("instrument", json::object()), track.instrument,
                     where + ".instrument", error))
        return false;
      track.gate = Number(tracks[i], "gate", 0.9f);
      // Notes may be split over several strings. The added space keeps the last note of one line
      // apart from the first of the next: "x y" and "z" join to "x y z ". Items that are not
      // strings are skipped.
      std::string notes;
      const json lines = tracks[i].value("notes", json::array());
      for (const json& line : lines)
        if (line.is_string()) notes += line.get<std::string>() + " ";
      // ParseNotes puts its own reason in `error`, and the track's path is then set in front of
      // it.
      if (!engine::synth::ParseNotes(notes, track.notes, error)) {
        error = where + ".notes: " + error;
        return false;
      }
      score.tracks.push_back(std::move(track));
    }
    if (score.tracks.empty()) {
      error = "music." + name + ": no tracks";
      return false;
    }
    book.music[name] = std::move(score);
  }
  return true;
}

}  // namespace soundbake
