#pragma once
// Sound effect events: a clip (or clips to pick from) with the pitch and volume it plays at and
// the mixer group it goes through. Pitch and volume are ranges: each play draws a value in
// [min, max], so repeated sounds (a row of filled cells) do not sound mechanical.
#include <vector>

#include "engine/audio/audio_clip.h"

namespace engine {
class AudioSource;
class AudioMixerGroup;
}  // namespace engine

struct FloatRange {
  float min = 1.0f;
  float max = 1.0f;
  // Uniform in [min, max]; min when the range is a single value (no random draw then).
  float Pick() const;
};

class IAudioEvent {
 public:
  virtual ~IAudioEvent() = default;
  virtual void Play(engine::AudioSource* source) = 0;
};

class AudioEvent : public IAudioEvent {
 public:
  FloatRange pitch;
  FloatRange volume;
  engine::AudioMixerGroup* mixerGroup = nullptr;

 protected:
  // Sets the source up with this event's settings and `clip`, then starts it.
  void PlayClip(engine::AudioSource& source, const engine::AudioClipRef& clip);
};

class AudioEventBasic : public AudioEvent {
 public:
  engine::AudioClipRef clip;
  // Nothing happens without a source.
  void Play(engine::AudioSource* source) override;
};

class AudioEventRandom : public AudioEvent {
 public:
  std::vector<engine::AudioClipRef> clips;
  // One of `clips`, uniformly at random, at each play.
  void Play(engine::AudioSource* source) override;
};
