/*
 * Checks the sound book from two sides: the shipped book must cover the shipped content, and
 * malformed books must be refused. The first test walks the JSON of templates and scenes, gathers
 * clip names into a set, and looks each one up among the book's sounds and music. The second feeds
 * small broken documents to ReadSoundBook and looks for the faulty field in the error text.
 */
#include "tools/soundbake/SoundBook.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

namespace soundbake {
namespace {

// A file that cannot be opened gives an empty string, so the failure shows up in whatever parses
// the text.
std::string ReadText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Clip names in content: "clip" and "clips" of sound components, and every field of the sound
// director that ends in "Clip".
void CollectClips(const nlohmann::json& node, std::set<std::string>& clips) {
  if (node.is_object()) {
    for (const auto& [key, value] : node.items()) {
      // The suffix test is case-sensitive and needs at least one character before "Clip":
      // "hitClip" counts, a bare "Clip" does not. The length check also keeps `size() - 4` from
      // wrapping round on short keys.
      const bool clipField = key == "clip" || key == "clips" ||
                             (key.size() > 4 && key.compare(key.size() - 4, 4, "Clip") == 0);
      if (clipField && value.is_string()) clips.insert(value.get<std::string>());
      if (clipField && value.is_array())
        for (const auto& clip : value)
          if (clip.is_string()) clips.insert(clip.get<std::string>());
      // Descends into each value, clip field or not, so nested components are reached. Strings and
      // numbers end the recursion.
      CollectClips(value, clips);
    }
  } else if (node.is_array()) {
    for (const auto& child : node) CollectClips(child, clips);
  }
}

TEST(SoundBook, EverySoundTheContentAsksForIsInTheBook) {
  const std::filesystem::path assets = SEVEN_ASSETS_DIR;
  SoundBook book;
  std::string error;
  ASSERT_TRUE(ReadSoundBook(ReadText(assets / "audio/sounds.json"), book, error)) << error;
  // These two names are seeded by hand because the walk below sees only JSON, not the code that
  // plays them.
  std::set<std::string> clips = {"cannon_hit_critical", "ui_click"};  // asked for by code
  // Parsing runs with exceptions off. A file that does not parse yields a discarded value, which
  // is neither object nor array, so CollectClips adds nothing for it.
  for (const char* folder : {"templates", "scenes"})
    for (const auto& entry : std::filesystem::recursive_directory_iterator(assets / folder))
      if (entry.path().extension() == ".json")
        CollectClips(nlohmann::json::parse(ReadText(entry.path()), nullptr, false), clips);
  // Keeps the loop below from passing on an almost empty set. With two names seeded, the walk must
  // have found at least nine more.
  ASSERT_GT(clips.size(), 10u);
  for (const std::string& clip : clips)
    EXPECT_TRUE(book.sounds.count(clip) || book.music.count(clip))
        << "\"" << clip << "\" is asked for but assets/audio/sounds.json has no such sound";
}

TEST(SoundBook, BadEntriesAreNamedWithTheirField) {
  struct Case {
    const char* json;
    const char* message;
  };
  const Case cases[] = {
      {"[]", "not a JSON object"},
      {R"({"sampleRate": 100})", "sampleRate: from 8000"},
      {R"({"sounds": {"boom": {"layers": []}}})", "sounds.boom: no layers"},
      {R"({"sounds": {"boom": {"layers": [{"wave": "fart"}]}}})", "sounds.boom.layers[0].wave"},
      {R"({"sounds": {"boom": {"layers": [{"colour": 1}]}}})", "unknown field 'colour'"},
      {R"({"sounds": {"boom": {"layers": [{"duration": -1}]}}})", ".duration: a number of 0"},
      {R"({"music": {"tune": {"tracks": [{"notes": ["Z9/1"]}]}}})",
       "music.tune.tracks[0].notes: 'Z9' is not a note"},
  };
  // Book and error are fresh for each case, so no message can carry over from the one before. Only
  // a fragment is compared, which leaves the rest of the wording free.
  for (const Case& c : cases) {
    SoundBook book;
    std::string error;
    EXPECT_FALSE(ReadSoundBook(c.json, book, error)) << c.json;
    EXPECT_NE(error.find(c.message), std::string::npos) << c.json << " -> " << error;
  }
}

}  // namespace
}  // namespace soundbake
