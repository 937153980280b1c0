/*
 * Funnels enabling, clicking and submitting into Play, each behind its own flag. Awake settles
 * which source Play hands to the audio event, so it has to run before the first Play.
 */
#include "presentation/audio/play_audio_event.h"

#include "engine/audio/audio_source.h"
#include "engine/game_object.h"
#include "engine/ui/event_system.h"
#include "presentation/audio/audio_event.h"

namespace {
bool NavigationEventsOn() {
  engine::EventSystem* events = engine::EventSystem::current();
  // Having no current event system counts as off, so clicks and submits then stay silent.
  return events != nullptr && events->sendNavigationEvents();
}
}  // namespace

void PlayAudioEvent::Awake() {
  _source = gameObject().GetComponent<engine::AudioSource>();
  if (_source == nullptr) {
    _source = &gameObject().AddComponent<engine::AudioSource>();
    // Only a source added here is changed; one already on the object keeps its own setting.
    _source->playOnAwake = false;
  }
}

void PlayAudioEvent::OnEnable() {
  if (onEnable) Play();
}

void PlayAudioEvent::Play() {
  if (audioEvent != nullptr) audioEvent->Play(_source);
}

void PlayAudioEvent::OnPointerClick(const engine::PointerEventData&) {
  if (onClick && NavigationEventsOn()) Play();
}

void PlayAudioEvent::OnSubmit(const engine::BaseEventData&) {
  if (onSubmit && NavigationEventsOn()) Play();
}
