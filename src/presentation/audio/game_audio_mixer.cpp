/*
 * Fills the engine's mixer on the first call and takes a "Master" group as the sign that this is
 * done; after a failed read, the next call tries again.
 */
#include "presentation/audio/game_audio_mixer.h"

#include "engine/audio/audio.h"
#include "engine/log.h"
#include "engine/resources.h"

void GameAudioMixer::EnsureLoaded() {
  engine::AudioMixer& mixer = engine::Audio::mixer();
  if (mixer.FindGroup("Master") != nullptr) return;
  engine::JsonResource json = engine::Resources::LoadJson(RESOURCE);
  if (!json.ok()) {
    engine::Log::Error("The mixer \"{0}\" could not be read: sounds play without groups.", RESOURCE);
    return;
  }
  mixer.Load(json.value, json.file);
}
