#pragma once
// The master output volume, kept here until the mixer exists; the audio layer reads it and listens
// for changes.
#include "engine/signal.h"

namespace engine {

class AudioSettings {
 public:
  // Clamped to [0, 1]; a value that is not a number counts as 0.
  static void SetMasterVolume(float volume);
  static float masterVolume();
  // Raised with the stored volume when it changes.
  static Signal<float>& onMasterVolumeChanged();
};

}  // namespace engine
