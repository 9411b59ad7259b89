/*
 * Synthesises mono sound by adding layers into a float buffer. Render sizes the buffer for a loop
 * or lets AddLayer grow it, gives each layer its own seed, then applies the gain and Limit. Within
 * AddLayer every sample goes from the oscillator through the low pass and the high pass to the
 * envelope, with phase and filter state carried from one sample to the next.
 */
#include "engine/audio/synth/SoundRecipe.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace engine::synth {
namespace {

constexpr double kTwoPi = 6.283185307179586;

// A small generator of our own so noise is the same on every platform.
class Noise {
 public:
  // Xorshift never leaves a state of zero; the + 1 keeps seed 0 from starting there.
  explicit Noise(unsigned seed) : state_(seed * 2654435761u + 1u) {}
  float Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_) / 2147483648.0f - 1.0f;
  }

 private:
  uint32_t state_;
};

// The closing fade multiplies the decay or sustain level instead of replacing it. With the default
// layer the fade starts at 0.4 s, so at 0.45 s the level is 0.5 * 0.5 = 0.25. The attack returns
// early and is not faded.
float Envelope(const SoundLayer& l, double t) {
  if (t < l.attack) return static_cast<float>(t / std::max(l.attack, 1e-6f));
  double level = 1.0;
  const double afterAttack = t - l.attack;
  if (afterAttack < l.decay)
    level = 1.0 - (1.0 - l.sustain) * afterAttack / std::max(l.decay, 1e-6f);
  else
    level = l.sustain;
  const double releaseStart = l.duration - l.release;
  if (t > releaseStart && l.release > 0.0f)
    level *= std::max(0.0, 1.0 - (t - releaseStart) / l.release);
  return static_cast<float>(level);
}

// One-pole coefficient for a cutoff.
float Coefficient(float cutoff, int sampleRate) {
  // Gives the share of the gap to the input closed per sample: 1000 Hz at 44100 gives about 0.133.
  // It stays below 1 for positive cutoffs, so the filter cannot overshoot.
  return static_cast<float>(1.0 - std::exp(-kTwoPi * cutoff / sampleRate));
}

}  // namespace

void AddLayer(const SoundLayer& l, int sampleRate, unsigned seed, size_t offset, bool wrap,
              std::vector<float>& out) {
  const size_t count = static_cast<size_t>(std::max(0.0f, l.duration) * sampleRate);
  if (!wrap && out.size() < offset + count) out.resize(offset + count, 0.0f);
  // An empty loop buffer must stop here, since wrapping takes the index modulo its size.
  if (out.empty()) return;
  Noise noise(seed);
  const double endFrequency = l.frequencyEnd > 0.0f ? l.frequencyEnd : l.frequency;
  // Karplus-Strong: a burst of noise circulating in a delay line a period long.
  std::vector<float> string;
  size_t stringAt = 0;
  if (l.wave == Wave::Pluck) {
    // The delay length sets the pitch, 441 Hz at 44100 being 100 samples. It is fixed for the
    // whole layer, so slide and vibrato do not reach plucks.
    string.resize(
        std::max<size_t>(2, static_cast<size_t>(sampleRate / std::max(20.0f, l.frequency))));
    for (float& s : string) s = noise.Next();
    // A softened burst: raw white noise makes every pluck click.
    for (int pass = 0; pass < 3; ++pass)
      for (size_t i = 1; i < string.size(); ++i) string[i] = 0.5f * (string[i] + string[i - 1]);
  }
  double phase = 0.0;
  float low = 0.0f;
  float highIn = 0.0f;
  float highOut = 0.0f;
  const float highCoefficient = l.highPass > 0.0f ? Coefficient(l.highPass, sampleRate) : 0.0f;
  for (size_t i = 0; i < count; ++i) {
    const double t = static_cast<double>(i) / sampleRate;
    const double progress = count > 1 ? static_cast<double>(i) / (count - 1) : 0.0;
    double frequency = l.frequency * std::pow(endFrequency / l.frequency, progress);
    if (l.vibrato > 0.0f)
      frequency *= std::pow(2.0, l.vibrato / 12.0 * std::sin(kTwoPi * l.vibratoRate * t));
    // Phase is accumulated rather than computed from t, so the wave stays continuous while the
    // frequency moves.
    phase += frequency / sampleRate;
    phase -= std::floor(phase);
    float v = 0.0f;
    switch (l.wave) {
      case Wave::Sine:
        v = static_cast<float>(std::sin(kTwoPi * phase));
        break;
      case Wave::Square:
        v = phase < l.duty ? 1.0f : -1.0f;
        break;
      case Wave::Saw:
        v = static_cast<float>(2.0 * phase - 1.0);
        break;
      case Wave::Triangle:
        v = static_cast<float>(phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase);
        break;
      case Wave::Noise:
        v = noise.Next();
        break;
      case Wave::Pluck: {
        const size_t next = (stringAt + 1) % string.size();
        v = string[stringAt];
        // Averaging neighbours dulls the tone on each round, and the two weights sum to 0.996,
        // just under 1, so the string dies away.
        string[stringAt] = 0.498f * (string[stringAt] + string[next]);
        stringAt = next;
        break;
      }
    }
    if (l.lowPass > 0.0f) {
      const float cutoff =
          l.lowPassEnd > 0.0f
              ? static_cast<float>(l.lowPass * std::pow(l.lowPassEnd / l.lowPass, progress))
              : l.lowPass;
      low += Coefficient(cutoff, sampleRate) * (v - low);
      v = low;
    }
    if (l.highPass > 0.0f) {  // the input minus its own low-passed copy
      highIn += highCoefficient * (v - highIn);
      highOut = v - highIn;
      v = highOut;
    }
    size_t at = offset + i;
    if (wrap) at %= out.size();
    out[at] += v * Envelope(l, t) * l.volume;
  }
}

void Limit(std::vector<float>& samples) {
  for (float& s : samples) s = static_cast<float>(std::tanh(s));
}

std::vector<float> Render(const SoundRecipe& recipe, int sampleRate) {
  const bool loop = recipe.loopSeconds > 0.0f;
  std::vector<float> out(loop ? static_cast<size_t>(recipe.loopSeconds * sampleRate) : 0, 0.0f);
  unsigned seed = recipe.seed;
  for (const SoundLayer& layer : recipe.layers)
    AddLayer(layer, sampleRate, seed++,
             static_cast<size_t>(std::max(0.0f, layer.start) * sampleRate), loop, out);
  // The gain comes before the limiter, so a higher volume also bends the peaks more.
  for (float& s : out) s *= recipe.volume;
  Limit(out);
  return out;
}

}  // namespace engine::synth
