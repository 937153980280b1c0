#include "engine/audio/sfx_synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

// Each output sample averages this many steps of the oscillator: enough to tame the aliasing of
// hard square and saw edges at high pitches, cheap enough to render every effect at load.
constexpr int kOversample = 4;
constexpr float kMinAttack = 0.0015f;  // seconds: a hard start still may not click
constexpr float kMinRelease = 0.003f;  // seconds: neither may a hard stop
constexpr double kTwoPi = 2.0 * std::numbers::pi;

class NoiseGenerator {
 public:
  explicit NoiseGenerator(uint32_t seed) : _state(seed == 0 ? 0x9e3779b9u : seed) {}
  // Uniform in [-1, 1].
  float Next() {
    _state ^= _state << 13;
    _state ^= _state >> 17;
    _state ^= _state << 5;
    return static_cast<float>(_state) / 2147483648.0f - 1.0f;
  }

 private:
  uint32_t _state;
};

// Envelope gain at time t (seconds), including the punch.
float Envelope(const SfxParams& p, float t) {
  const float attack = std::max(p.attack, kMinAttack);
  if (t < attack) return t / attack;
  t -= p.attack;
  if (t < p.sustain) {
    float punch = p.sustain > 0 ? p.punch * (1.0f - t / p.sustain) : 0.0f;
    return 1.0f + punch;
  }
  t -= p.sustain;
  const float decay = std::max(p.decay, kMinRelease);
  return std::max(0.0f, 1.0f - t / decay);
}

}  // namespace

void SfxSynth::Render(const SfxParams& p, int sampleRate, std::vector<float>& out) {
  out.clear();
  if (sampleRate <= 0 || p.length() <= 0) return;
  const size_t count = static_cast<size_t>(std::ceil(static_cast<double>(p.length()) * sampleRate));
  out.resize(count, 0.0f);

  const double stepRate = static_cast<double>(sampleRate) * kOversample;
  const double dt = 1.0 / stepRate;
  const float maxCutoff = static_cast<float>(stepRate * 0.16);  // the filter stays stable below this
  NoiseGenerator noise(p.seed);
  float noiseTable[32];
  for (float& n : noiseTable) n = noise.Next();

  double phase = 0.0;
  // State-variable low-pass and one-pole high-pass, both at the oversampled rate.
  float lowState = 0, bandState = 0;
  float highIn = 0, highOut = 0;
  const float damping = 1.4f - 1.2f * p.resonance;
  // When a falling slide passes the floor, the sound releases quickly and ends.
  double stopAt = -1.0;
  size_t end = count;

  for (size_t i = 0; i < count; ++i) {
    float sum = 0.0f;
    for (int k = 0; k < kOversample; ++k) {
      const double t = (static_cast<double>(i) * kOversample + k) * dt;
      double semitones = p.slide * t + 0.5 * p.deltaSlide * t * t;
      if (p.vibratoDepth > 0) semitones += p.vibratoDepth * std::sin(kTwoPi * p.vibratoSpeed * t);
      if (p.arpeggio != 0 && t >= p.arpeggioTime) semitones += p.arpeggio;
      double freq = p.frequency * std::exp2(semitones / 12.0);
      if (stopAt < 0 && (freq < std::max(10.0, static_cast<double>(p.minFrequency)))) stopAt = t;
      freq = std::clamp(freq, 10.0, 20000.0);

      phase += freq * dt;
      bool wrapped = false;
      if (phase >= 1.0) {
        phase -= std::floor(phase);
        wrapped = true;
      }
      float sample = 0.0f;
      switch (p.wave) {
        case SfxParams::Wave::Square: {
          float duty = std::clamp(p.duty + p.dutySweep * static_cast<float>(t), 0.05f, 0.95f);
          sample = phase < duty ? 1.0f : -1.0f;
          break;
        }
        case SfxParams::Wave::Saw:
          sample = static_cast<float>(2.0 * phase - 1.0);
          break;
        case SfxParams::Wave::Sine:
          sample = static_cast<float>(std::sin(kTwoPi * phase));
          break;
        case SfxParams::Wave::Triangle:
          sample = static_cast<float>(phase < 0.5 ? 4.0 * phase - 1.0 : 3.0 - 4.0 * phase);
          break;
        case SfxParams::Wave::Noise:
          if (wrapped) {
            for (float& n : noiseTable) n = noise.Next();
          }
          sample = noiseTable[static_cast<int>(phase * 32.0) & 31];
          break;
      }

      if (p.lowPass > 0) {
        float cutoff = std::clamp(p.lowPass + p.lowPassSweep * static_cast<float>(t), 20.0f, maxCutoff);
        float f = 2.0f * static_cast<float>(std::sin(std::numbers::pi * cutoff / stepRate));
        lowState += f * bandState;
        float high = sample - lowState - damping * bandState;
        bandState += f * high;
        sample = lowState;
      }
      if (p.highPass > 0) {
        float cutoff = std::clamp(p.highPass + p.highPassSweep * static_cast<float>(t), 1.0f, maxCutoff);
        float rc = 1.0f / (static_cast<float>(kTwoPi) * cutoff);
        float a = rc / (rc + static_cast<float>(dt));
        float filtered = a * (highOut + sample - highIn);
        highIn = sample;
        highOut = filtered;
        sample = filtered;
      }
      sum += sample;
    }
    const float t = static_cast<float>(i) / static_cast<float>(sampleRate);
    float gain = Envelope(p, t) * p.volume;
    if (stopAt >= 0) {
      float released = 1.0f - static_cast<float>((t - stopAt) / kMinRelease);
      if (released <= 0.0f) {
        end = i;
        break;
      }
      gain *= std::min(1.0f, released);
    }
    out[i] = sum / kOversample * gain;
  }
  out.resize(end);

  // A square with an uneven duty and the noise carry a constant offset; remove it (a DC step at
  // the start or end of a sound is heard as a click and wastes headroom).
  float x1 = 0, y1 = 0;
  const float pole = 1.0f - static_cast<float>(kTwoPi * 20.0 / sampleRate);
  for (float& s : out) {
    float y = s - x1 + pole * y1;
    x1 = s;
    y1 = y;
    s = std::clamp(y, -1.0f, 1.0f);
  }
}

std::vector<float> SfxSynth::Render(const SfxParams& params, int sampleRate) {
  std::vector<float> out;
  Render(params, sampleRate, out);
  return out;
}

std::vector<int16_t> SfxSynth::ToPcm16(const std::vector<float>& samples) {
  std::vector<int16_t> pcm(samples.size());
  for (size_t i = 0; i < samples.size(); ++i) {
    pcm[i] = static_cast<int16_t>(std::lround(std::clamp(samples[i], -1.0f, 1.0f) * 32767.0f));
  }
  return pcm;
}

}  // namespace engine
