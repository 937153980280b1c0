#pragma once
// Renders a sound effect record to mono samples. Pure and deterministic: the same record and
// rate always give the same samples (the noise has its own seeded generator).
#include <cstdint>
#include <vector>

#include "engine/audio/sfx_params.h"

namespace engine {

class SfxSynth {
 public:
  static constexpr int SAMPLE_RATE = 44100;

  // Samples in [-1, 1]; the sound is as long as its envelope, or shorter when a falling slide
  // passes `minFrequency`.
  static std::vector<float> Render(const SfxParams& params, int sampleRate = SAMPLE_RATE);
  // Into a buffer the caller keeps (reused between renders, so repeated renders allocate nothing
  // once it is large enough).
  static void Render(const SfxParams& params, int sampleRate, std::vector<float>& out);

  static std::vector<int16_t> ToPcm16(const std::vector<float>& samples);
};

}  // namespace engine
