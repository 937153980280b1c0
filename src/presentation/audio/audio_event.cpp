#include "presentation/audio/audio_event.h"

#include "engine/audio/audio_source.h"
#include "engine/random.h"

float FloatRange::Pick() const {
  if (!(max > min)) return min;
  return engine::Random::Range(min, max);
}

void AudioEvent::PlayClip(engine::AudioSource& source, const engine::AudioClipRef& clip) {
  source.pitch = pitch.Pick();
  source.volume = volume.Pick();
  source.clip = clip;
  // The group is set before the start, so the first buffer already plays at the group's level.
  source.outputAudioMixerGroup = mixerGroup;
  source.Play();
}

void AudioEventBasic::Play(engine::AudioSource* source) {
  if (source == nullptr) return;
  PlayClip(*source, clip);
}

void AudioEventRandom::Play(engine::AudioSource* source) {
  if (source == nullptr) return;
  engine::AudioClipRef chosen;
  if (!clips.empty()) chosen = clips[static_cast<size_t>(engine::Random::Range(static_cast<int>(clips.size())))];
  PlayClip(*source, chosen);
}
