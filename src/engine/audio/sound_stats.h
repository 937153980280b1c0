#pragma once
// Numbers that tell what a sound is like without hearing it: length, peak, loudness, offset and
// brightness. For content checks, tests and the audio check tool.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

struct SoundStats {
  double seconds = 0;
  float peak = 0;           // largest |sample|, 1 is full scale
  float rms = 0;            // root mean square over the whole sound
  float dcOffset = 0;       // mean sample
  int clipped = 0;          // samples at or beyond full scale
  float centroid = 0;       // spectral centroid in hertz: where the energy sits (brightness)
  float attackSeconds = 0;  // time until the sound first reaches half its peak

  static SoundStats Of(const std::vector<float>& samples, int sampleRate);
  // Interleaved 16-bit frames; channels are averaged.
  static SoundStats OfPcm16(const int16_t* samples, size_t count, int channels, int sampleRate);
};

}  // namespace engine
