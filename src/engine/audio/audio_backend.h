#pragma once
// What the audio system needs from a sound device: numbered channels that play sample clips,
// and one music stream. The SDL mixer implements it when a device opened; the silent backend
// stands in otherwise (no device, or tests) and keeps the same timing, so a clip "plays" for its
// length and game logic that waits for sounds to end behaves the same.
#include "engine/audio/audio_clip.h"

namespace engine {

class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual const char* name() const = 0;
  // Grows the number of channels (never shrinks).
  virtual void SetChannelCount(int count) = 0;
  // Starts `clip` (samples) on a channel, replacing what it played; pitch changes speed and pitch
  // together.
  virtual void PlayChannel(int channel, const AudioClip& clip, float pitch, bool loop, float volume) = 0;
  virtual void StopChannel(int channel) = 0;
  virtual bool IsChannelPlaying(int channel) const = 0;
  virtual void SetChannelVolume(int channel, float volume) = 0;

  virtual void PlayMusic(const AudioClip& clip, bool loop, float volume) = 0;
  virtual void StopMusic() = 0;
  virtual bool IsMusicPlaying() const = 0;
  virtual void SetMusicVolume(float volume) = 0;
  // Gets a music clip ready ahead of its first play (off the main thread where it can).
  virtual void PreloadMusic(const AudioClip& /*clip*/) {}

  // Once a frame, with unscaled frame time.
  virtual void Update(float /*unscaledDeltaTime*/) {}
};

}  // namespace engine
