/*
 * Finds the event for an identifier and lets it start itself on a source, either one from the pool
 * or the caller's own.
 */
#include "presentation/audio/audio_event_player.h"

#include "presentation/audio/audio_event_registry.h"
#include "presentation/audio/audio_source_pool.h"

void AudioEventPlayer::Play(std::string_view id) {
  AudioSourcePool* pool = _audioSourcePool.get();
  if (pool == nullptr) return;
  engine::AudioSource* source = pool->GetUnusedSource();
  AudioEvent* event = _eventRegistry != nullptr ? _eventRegistry->FindEventByID(id) : nullptr;
  if (event != nullptr) event->Play(source);
}

void AudioEventPlayer::Play(AudioEvent* audioEvent) {
  AudioSourcePool* pool = _audioSourcePool.get();
  // Both are checked before a source is taken, so a null event does not move one to the pool's
  // used list.
  if (pool == nullptr || audioEvent == nullptr) return;
  audioEvent->Play(pool->GetUnusedSource());
}

void AudioEventPlayer::Play(std::string_view id, engine::AudioSource* audioSource) {
  AudioEvent* event = _eventRegistry != nullptr ? _eventRegistry->FindEventByID(id) : nullptr;
  if (event != nullptr) event->Play(audioSource);
}
