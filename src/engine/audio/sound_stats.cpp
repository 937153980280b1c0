/*
 * Measures a sample buffer in the time domain first, then in the frequency domain. OfPcm16 mixes
 * interleaved frames down to mono floats and hands them to Of, which gathers peak, sums and
 * clipping in one pass, finds the attack in a second, and runs Fft over overlapping windows for
 * the centroid. Empty input or a rate of zero or less gives all-zero stats.
 */
#include "engine/audio/sound_stats.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace engine {

namespace {

constexpr size_t kWindow = 1024;

// In-place radix-2 transform; the length must be a power of two, as kWindow is.
void Fft(std::vector<std::complex<float>>& a) {
  const size_t n = a.size();
  // Bit-reversal order: j counts with its carry running down from the top bit, so for n = 8, i =
  // 1, 2, 3 gives j = 4, 2, 6. Testing i < j swaps each pair once instead of undoing it.
  for (size_t i = 1, j = 0; i < n; ++i) {
    size_t bit = n >> 1;
    for (; j & bit; bit >>= 1) j ^= bit;
    j ^= bit;
    if (i < j) std::swap(a[i], a[j]);
  }
  for (size_t len = 2; len <= n; len <<= 1) {
    const float angle = -2.0f * static_cast<float>(std::numbers::pi) / static_cast<float>(len);
    const std::complex<float> wlen(std::cos(angle), std::sin(angle));
    for (size_t i = 0; i < n; i += len) {
      std::complex<float> w(1);
      for (size_t k = 0; k < len / 2; ++k) {
        const std::complex<float> u = a[i + k], v = a[i + k + len / 2] * w;
        a[i + k] = u + v;
        a[i + k + len / 2] = u - v;
        w *= wlen;
      }
    }
  }
}

}  // namespace

SoundStats SoundStats::Of(const std::vector<float>& samples, int sampleRate) {
  SoundStats s;
  if (samples.empty() || sampleRate <= 0) return s;
  s.seconds = static_cast<double>(samples.size()) / sampleRate;
  double sum = 0, squares = 0;
  for (float x : samples) {
    s.peak = std::max(s.peak, std::fabs(x));
    sum += x;
    squares += static_cast<double>(x) * x;
    if (std::fabs(x) >= 0.9999f) ++s.clipped;
  }
  s.dcOffset = static_cast<float>(sum / static_cast<double>(samples.size()));
  s.rms = static_cast<float>(std::sqrt(squares / static_cast<double>(samples.size())));
  // Needs the final peak, hence a separate pass. In a silent sound the first sample already
  // qualifies, giving 0.
  for (size_t i = 0; i < samples.size(); ++i) {
    if (std::fabs(samples[i]) >= 0.5f * s.peak) {
      s.attackSeconds = static_cast<float>(i) / static_cast<float>(sampleRate);
      break;
    }
  }
  // Energy-weighted mean frequency over Hann windows.
  std::vector<std::complex<float>> bins(kWindow);
  double weighted = 0, energy = 0;
  // Windows overlap by half, so sound faded by one window's edge is weighted fully by its
  // neighbour; the last ones are padded with zeros.
  for (size_t start = 0; start < samples.size(); start += kWindow / 2) {
    for (size_t i = 0; i < kWindow; ++i) {
      const float hann = 0.5f - 0.5f * std::cos(2.0f * static_cast<float>(std::numbers::pi) * static_cast<float>(i) /
                                                static_cast<float>(kWindow - 1));
      const float x = start + i < samples.size() ? samples[start + i] : 0.0f;
      bins[i] = {x * hann, 0.0f};
    }
    Fft(bins);
    // Bin 0 is left out so a constant offset can't drag the mean down, and the upper half only
    // mirrors the lower for real input. At 44100 Hz, bin 10 stands for about 431 Hz.
    for (size_t k = 1; k < kWindow / 2; ++k) {
      const double e = std::norm(bins[k]);
      weighted += e * static_cast<double>(k) * sampleRate / kWindow;
      energy += e;
    }
  }
  s.centroid = energy > 0 ? static_cast<float>(weighted / energy) : 0.0f;
  return s;
}

SoundStats SoundStats::OfPcm16(const int16_t* samples, size_t count, int channels, int sampleRate) {
  std::vector<float> mono;
  if (channels <= 0) return {};
  mono.reserve(count / static_cast<size_t>(channels));
  // The count is in samples, not frames; an incomplete last frame is dropped, so 5 stereo samples
  // give 2 mono ones.
  for (size_t i = 0; i + static_cast<size_t>(channels) <= count; i += static_cast<size_t>(channels)) {
    float sum = 0;
    for (int c = 0; c < channels; ++c) sum += samples[i + static_cast<size_t>(c)] / 32768.0f;
    mono.push_back(sum / static_cast<float>(channels));
  }
  return Of(mono, sampleRate);
}

}  // namespace engine
