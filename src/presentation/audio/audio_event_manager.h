#pragma once
// The one entry point game code plays sound effects through: by identifier, by event, on a given
// source, or a bare clip (a dialog line's voice) with default settings.
#include <memory>
#include <string_view>

#include "engine/audio/audio_clip.h"
#include "foundation/singleton_behaviour.h"
#include "presentation/audio/audio_event.h"
#include "presentation/audio/audio_event_player.h"
#include "presentation/audio/audio_event_registry.h"
#include "presentation/audio/sfx_library.h"

class AudioSourcePool;

class AudioEventManager : public Zarn::SingletonBehaviour<AudioEventManager> {
 public:
  // Output of bare clips.
  engine::AudioMixerGroup* defaultMixerGroup = nullptr;
  // Set before the object wakes; when left empty the manager reads AudioEventRegistry::RESOURCE.
  std::shared_ptr<AudioEventRegistry> eventRegistry;
  engine::Handle<AudioSourcePool> audioSourcePool;

  // Static helpers that do nothing when there is no manager (tests, tools, early boot).
  static void PlayEvent(std::string_view id) {
    if (AudioEventManager* m = Get()) m->Play(id);
  }
  static void PlayEvent(AudioEvent* audioEvent) {
    if (AudioEventManager* m = Get()) m->Play(audioEvent);
  }
  // The registered event for `id`, for views that keep a direct reference; nullptr when unknown.
  static AudioEvent* FindEvent(std::string_view id);

  void Play(std::string_view id);
  void Play(AudioEvent* audioEvent);
  void Play(std::string_view id, engine::AudioSource* audioSource);
  // With no clip nothing happens.
  void Play(const engine::AudioClipRef& clip);

  SfxLibrary& clips() { return _clips; }

 protected:
  void Awake() override;

 private:
  SfxLibrary _clips;
  std::unique_ptr<AudioEventPlayer> _player;
  AudioEventBasic _dummyAudioEvent;
};
