/*
 * Builds each clip through a factory that fills in the fields of one kind, then hands it out as
 * const so holders can share it without changing it. Samples from a worker stay inside their
 * shared future, and samples() reads from there whenever that future is valid.
 */
#include "engine/audio/audio_clip.h"

#include <chrono>

namespace engine {

std::shared_ptr<const AudioClip> AudioClip::FromSamples(std::string name, std::vector<int16_t> mono, int sampleRate) {
  auto clip = std::shared_ptr<AudioClip>(new AudioClip());
  clip->_name = std::move(name);
  clip->_kind = Kind::Samples;
  clip->_samples = std::move(mono);
  clip->_sampleRate = sampleRate > 0 ? sampleRate : 44100;
  return clip;
}

std::shared_ptr<const AudioClip> AudioClip::FromPendingSamples(std::string name,
                                                               std::shared_future<std::vector<int16_t>> mono,
                                                               int sampleRate) {
  auto clip = std::shared_ptr<AudioClip>(new AudioClip());
  clip->_name = std::move(name);
  clip->_kind = Kind::Samples;
  clip->_pending = std::move(mono);
  clip->_sampleRate = sampleRate > 0 ? sampleRate : 44100;
  return clip;
}

// A clip with no future counts as ready, music included; the zero timeout makes this a poll.
bool AudioClip::ready() const {
  return !_pending.valid() || _pending.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

std::shared_ptr<const AudioClip> AudioClip::FromMusicFile(std::string name, std::string file) {
  auto clip = std::shared_ptr<AudioClip>(new AudioClip());
  clip->_name = std::move(name);
  clip->_kind = Kind::Music;
  clip->_file = std::move(file);
  return clip;
}

double AudioClip::length() const {
  if (_kind != Kind::Samples) return 0.0;
  // Going through samples() makes this wait for pending ones. 22050 samples at 44100 Hz give 0.5
  // seconds.
  return static_cast<double>(samples().size()) / _sampleRate;
}

}  // namespace engine
