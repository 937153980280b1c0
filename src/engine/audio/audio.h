#pragma once
// The engine's audio: the backend (the SDL mixer, or silence), the mixer groups and snapshots,
// and the channel pool that sources play on. The pool starts at INITIAL_CHANNELS and doubles
// whenever every channel is busy, so its size follows the most sounds heard at once; channels
// are taken back when their sound ends. Engine::Tick calls Update once a frame.
#include <memory>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_mixer.h"

namespace engine {

class AudioSource;

class Audio {
 public:
  static constexpr int INITIAL_CHANNELS = 16;
  static constexpr int MUSIC_STREAM = -2;

  // Replaces the backend (the silent one is there from the start); sounds playing on the old one
  // are stopped.
  static void UseBackend(std::unique_ptr<AudioBackend> backend);
  static AudioBackend& backend();
  // The game's mixer groups and snapshots, loaded once by the game.
  static AudioMixer& mixer();
  static int channelCount();
  // Channels whose sound has not ended.
  static int busyChannelCount();

  // Advances the mixer and the backend, takes back channels whose sound ended and pushes the
  // volumes of the playing sources.
  static void Update(float unscaledDeltaTime);
  // Stops every sound and empties the mixer (a new engine starts from nothing).
  static void Reset();
  // Off: everything keeps playing, unheard (the game switches it off as it quits).
  static void SetListenerEnabled(bool enabled);
  static bool listenerEnabled();

 private:
  friend class AudioSource;
  static void Play(AudioSource& source);
  static void Stop(AudioSource& source);
  static bool IsPlaying(const AudioSource& source);
};

}  // namespace engine
