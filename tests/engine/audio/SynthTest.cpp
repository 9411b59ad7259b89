/*
 * Exercises the stages from note text to samples to a WAV on disk. Note text is parsed into a
 * track, tracks and sound layers are rendered to floats, and floats are written as 16-bit samples
 * and read back. The renders run at 8000 samples a second, so an expected length is the seconds
 * times 8000.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/WavFile.h"
#include "engine/audio/synth/Score.h"
#include "engine/audio/synth/SoundRecipe.h"

namespace engine::synth {
namespace {

TEST(Synth, NoteNamesGiveTheirPitches) {
  struct Case {
    const char* name;
    float hz;
  };
  // Malformed names give 0 Hz: an unknown letter, a missing octave, a two-digit octave, a
  // lower-case letter. Bb3 sits one semitone above A3: 220 * 2^(1/12) = 233.08.
  const Case cases[] = {{"A4", 440.0f},   {"A3", 220.0f}, {"C4", 261.63f}, {"C#5", 554.37f},
                        {"Bb3", 233.08f}, {"E2", 82.41f}, {"H4", 0.0f},    {"A", 0.0f},
                        {"A#", 0.0f},     {"C44", 0.0f},  {"c4", 0.0f},    {"", 0.0f}};
  for (const Case& c : cases) EXPECT_NEAR(NoteFrequency(c.name), c.hz, 0.01f) << c.name;
}

TEST(Synth, NoteLinesReadChordsRestsAndHitsAndNameBadWords) {
  std::vector<Note> notes;
  std::string error;
  ASSERT_TRUE(ParseNotes("D4/1 | F4+A4/0.5 r/1.5 x/0.25", notes, error)) << error;
  ASSERT_EQ(notes.size(), 4u);
  EXPECT_EQ(notes[1].frequencies.size(), 2u);
  EXPECT_TRUE(notes[2].frequencies.empty());
  EXPECT_FLOAT_EQ(notes[3].frequencies[0], -1.0f) << "a hit at the instrument's own pitch";
  ScoreTrack track;
  track.notes = notes;
  // A chord counts once and the bar line adds nothing: 1 + 0.5 + 1.5 + 0.25 = 3.25 beats.
  EXPECT_FLOAT_EQ(TrackBeats(track), 3.25f);

  EXPECT_FALSE(ParseNotes("D4/1 Q4/1", notes, error));
  EXPECT_NE(error.find("'Q4' is not a note"), std::string::npos) << error;
  EXPECT_FALSE(ParseNotes("D4", notes, error));
  EXPECT_NE(error.find("'D4' needs a length"), std::string::npos) << error;
  EXPECT_FALSE(ParseNotes("D4/0", notes, error));
}

TEST(Synth, ASoundRendersTheSameEveryTimeAsLongAsItsLastLayerAndWithinRange) {
  SoundRecipe recipe;
  SoundLayer noise;
  noise.wave = Wave::Noise;
  noise.duration = 0.3f;
  noise.lowPass = 2000.0f;
  SoundLayer tone;
  tone.wave = Wave::Square;
  tone.start = 0.2f;
  tone.duration = 0.3f;
  tone.volume = 3.0f;  // far too loud: the limiter must hold it
  recipe.layers = {noise, tone};
  const std::vector<float> a = Render(recipe, 8000);
  EXPECT_EQ(a, Render(recipe, 8000));
  // The tone ends last, at 0.2 + 0.3 = 0.5 s, and 0.5 * 8000 = 4000 samples.
  EXPECT_EQ(a.size(), 4000u);
  double energy = 0.0;
  for (float s : a) {
    ASSERT_LE(std::fabs(s), 1.0f);
    energy += s * s;
  }
  // Silence would pass the range check above, so the summed energy shows that there is sound.
  EXPECT_GT(energy, 10.0);
  recipe.seed = 2;
  EXPECT_NE(a, Render(recipe, 8000)) << "another seed, other noise";
}

// A loop ends where it begins: notes that ring past the end carry on at the start, so the
// seam is no louder a jump than the music's own steps.
TEST(Synth, AScoreLoopsWithoutAClickAtTheSeam) {
  Score score;
  score.tempo = 120.0f;
  ScoreTrack track;
  track.instrument.wave = Wave::Triangle;
  track.instrument.release = 0.4f;
  std::string error;
  ASSERT_TRUE(ParseNotes("A3/1 C4/1 E4/1 A4/1", track.notes, error));
  score.tracks = {track};
  const std::vector<float> loop = RenderLoop(score, 8000);
  // Four beats at 120 a minute last 2 s, hence 16000 samples; the 0.4 s release adds no length.
  ASSERT_EQ(loop.size(), 16000u);
  float biggestStep = 0.0f;
  for (size_t i = 1; i < loop.size(); ++i)
    biggestStep = std::max(biggestStep, std::fabs(loop[i] - loop[i - 1]));
  EXPECT_LE(std::fabs(loop.front() - loop.back()), biggestStep);
  EXPECT_GT(std::fabs(loop.front()) + std::fabs(loop[1]), 0.0f)
      << "the last note's release sounds on at the start";
}

TEST(Synth, WavFilesReadBackWhatWasWritten) {
  const std::filesystem::path file = std::filesystem::path(::testing::TempDir()) / "synth.wav";
  std::string error;
  ASSERT_TRUE(WriteWav(file, {0.0f, 0.5f, -1.0f, 2.0f, NAN}, 11025, error)) << error;
  WavData wav;
  ASSERT_TRUE(ReadWav(file, wav, error)) << error;
  EXPECT_EQ(wav.sampleRate, 11025);
  EXPECT_EQ(wav.channels, 1);
  // Samples scale by 32767: 0.5 becomes 16383.5 and rounds to 16384, 2.0 is held at full scale,
  // and NaN turns into 0.
  EXPECT_EQ(wav.samples, (std::vector<int16_t>{0, 16384, -32767, 32767, 0}));
  std::filesystem::remove(file);
  EXPECT_FALSE(ReadWav(file, wav, error));
}

}  // namespace
}  // namespace engine::synth
