#pragma once
#include <utility>
// Plays events by identifier or by reference on sources from the pool.
#include <string_view>

#include "engine/object.h"

namespace engine {
class AudioSource;
}
class AudioEvent;
class AudioEventRegistry;
class AudioSourcePool;

class AudioEventPlayer {
 public:
  AudioEventPlayer(const AudioEventRegistry* eventRegistry, engine::Handle<AudioSourcePool> audioSourcePool)
      : _eventRegistry(eventRegistry), _audioSourcePool(std::move(audioSourcePool)) {}

  // Takes a source, then looks the event up: an unknown identifier leaves the source unstarted,
  // and the pool takes it back on its next update.
  void Play(std::string_view id);
  void Play(AudioEvent* audioEvent);
  // On the given source; the pool is not involved.
  void Play(std::string_view id, engine::AudioSource* audioSource);

 private:
  const AudioEventRegistry* _eventRegistry;
  engine::Handle<AudioSourcePool> _audioSourcePool;
};
