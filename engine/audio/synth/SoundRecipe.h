#pragma once
// The description of a synthesised sound: layers of oscillators or noise, each with its pitch
// slide, envelope and filters, mixed together. The game's sound effects and the instruments of
// its music are written this way (assets/audio/sounds.json) and rendered at build time.

#include <string>
#include <vector>

namespace engine::synth {

enum class Wave { Sine, Square, Saw, Triangle, Noise, Pluck };

/// One voice of a sound.
struct SoundLayer {
  Wave wave = Wave::Sine;
  /// Start and end pitch in Hz; the pitch slides exponentially from one to the other.
  float frequency = 440.0f;
  float frequencyEnd = 0.0f;  // 0: no slide
  /// Seconds from the sound's start to this layer's start, and the layer's length.
  float start = 0.0f;
  float duration = 0.5f;
  /// Envelope: seconds up to full level, down to the sustain level, and the closing fade.
  float attack = 0.005f;
  float decay = 0.1f;
  float sustain = 0.5f;
  float release = 0.1f;
  float volume = 1.0f;
  /// One-pole filters in Hz (0: off); the low pass may sweep to `lowPassEnd`.
  float lowPass = 0.0f;
  float lowPassEnd = 0.0f;
  float highPass = 0.0f;
  /// Vibrato depth in semitones and its rate in Hz.
  float vibrato = 0.0f;
  float vibratoRate = 5.0f;
  /// Square waves: the share of a period spent high.
  float duty = 0.5f;
};

struct SoundRecipe {
  std::vector<SoundLayer> layers;
  /// Overall gain after mixing.
  float volume = 1.0f;
  /// Seeds the noise, so a sound renders the same every time.
  unsigned seed = 1;
  /// Above 0: the sound is a seamless loop this many seconds long (layers wrap around).
  float loopSeconds = 0.0f;
};

/// Renders a recipe to mono samples in -1..1 at `sampleRate`; the length is the end of the last
/// layer, or the loop's. Peaks above 1 are softly limited.
std::vector<float> Render(const SoundRecipe& recipe, int sampleRate);

/// Adds one layer into `out` starting at sample `offset` (samples past the end wrap around to
/// the start when `wrap`, for seamless loops; else the buffer grows).
void AddLayer(const SoundLayer& layer, int sampleRate, unsigned seed, size_t offset, bool wrap,
              std::vector<float>& out);

/// Soft limiter: leaves quiet samples alone and bends loud ones below 1.
void Limit(std::vector<float>& samples);

}  // namespace engine::synth
