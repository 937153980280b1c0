#pragma once
// Audio sources for sound effects, all on the pool's own object. A source is taken from the
// available ones (or made when there is none) and goes back once it has fallen silent, so the
// pool's size is the most effects heard at once and playing allocates nothing after warm-up.
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/component.h"

class AudioSourcePool : public engine::Component {
 public:
  AudioSourcePool() {
    _availableSources.reserve(32);
    _usedSources.reserve(32);
  }
  // The last available source, or a new one; either way it counts as used from now on.
  engine::AudioSource* GetUnusedSource();

  size_t availableCount() const { return _availableSources.size(); }
  size_t usedCount() const { return _usedSources.size(); }

 protected:
  // Every frame: used sources that no longer play become available again.
  void Update() override;

 private:
  std::vector<engine::AudioSource*> _availableSources;
  std::vector<engine::AudioSource*> _usedSources;
};
