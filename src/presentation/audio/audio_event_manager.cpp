/*
 * Passes play requests to one AudioEventPlayer, which Awake builds; until then they do nothing.
 */
#include "presentation/audio/audio_event_manager.h"

#include "engine/log.h"
#include "engine/time.h"
#include "presentation/audio/audio_source_pool.h"

void AudioEventManager::Awake() {
  engine::Stopwatch watch;
  watch.Start();
  if (!eventRegistry) {
    eventRegistry = std::make_shared<AudioEventRegistry>();
    eventRegistry->LoadResource(_clips);
  }
  // The player keeps a raw pointer to the registry, so eventRegistry must not be replaced after
  // this.
  _player = std::make_unique<AudioEventPlayer>(eventRegistry.get(), audioSourcePool);
  if (!Register()) return;
  _dummyAudioEvent.mixerGroup = defaultMixerGroup;
  engine::Log::Info("Sound effects: {0} events, {1} clips read ({2} ms; rendered on a worker).",
                    eventRegistry->eventList.size(), _clips.size(), watch.ElapsedMilliseconds());
}

AudioEvent* AudioEventManager::FindEvent(std::string_view id) {
  AudioEventManager* m = Get();
  return m != nullptr && m->eventRegistry ? m->eventRegistry->FindEventByID(id) : nullptr;
}

void AudioEventManager::Play(std::string_view id) {
  if (_player) _player->Play(id);
}

void AudioEventManager::Play(AudioEvent* audioEvent) {
  if (_player && audioEvent != nullptr) _player->Play(audioEvent);
}

void AudioEventManager::Play(std::string_view id, engine::AudioSource* audioSource) {
  if (_player) _player->Play(id, audioSource);
}

void AudioEventManager::Play(const engine::AudioClipRef& clip) {
  if (!clip || !_player) return;
  // One event is reused for all bare clips: its clip is overwritten at each call, after PlayClip
  // has already handed the previous one to its source. Its pitch and volume keep the default range
  // 1 to 1.
  _dummyAudioEvent.clip = clip;
  _player->Play(&_dummyAudioEvent);
}
