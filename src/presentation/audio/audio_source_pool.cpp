/*
 * Hands out sources and moves them between two lists, used and available, by checking each frame
 * whether they still play.
 */
#include "presentation/audio/audio_source_pool.h"

#include "engine/game_object.h"

engine::AudioSource* AudioSourcePool::GetUnusedSource() {
  engine::AudioSource* source = nullptr;
  if (!_availableSources.empty()) {
    source = _availableSources.back();
    _availableSources.pop_back();
  } else {
    source = &gameObject().AddComponent<engine::AudioSource>();
  }
  _usedSources.push_back(source);
  return source;
}

void AudioSourcePool::Update() {
  // Runs backwards because erasing shifts only later items: with three used, removing index 1
  // leaves index 0 still to be visited.
  for (size_t i = _usedSources.size(); i-- > 0;) {
    engine::AudioSource* source = _usedSources[i];
    if (source->isPlaying()) continue;
    _usedSources.erase(_usedSources.begin() + static_cast<std::ptrdiff_t>(i));
    _availableSources.push_back(source);
  }
}
