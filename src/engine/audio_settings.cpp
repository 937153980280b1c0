/*
 * Keeps one process-wide volume and signals listeners only when the clamped value differs.
 */
#include "engine/audio_settings.h"

#include <cmath>

namespace engine {

namespace {
float g_masterVolume = 1.0f;
}

void AudioSettings::SetMasterVolume(float volume) {
  float stored = std::isnan(volume) ? 0.0f : std::fmin(1.0f, std::fmax(0.0f, volume));
  if (stored == g_masterVolume) return;
  // Stored before the signal, so a listener calling masterVolume() reads the new value.
  g_masterVolume = stored;
  onMasterVolumeChanged().Invoke(stored);
}

float AudioSettings::masterVolume() { return g_masterVolume; }

Signal<float>& AudioSettings::onMasterVolumeChanged() {
  static Signal<float> signal;
  return signal;
}

}  // namespace engine
