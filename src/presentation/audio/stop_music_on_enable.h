#pragma once
// Fades the music out whenever its object is enabled.
#include "engine/component.h"
#include "presentation/audio/music_manager.h"

class StopMusicOnEnable : public engine::Component {
 protected:
  void OnEnable() override {
    if (MusicManager* music = MusicManager::Get()) music->StopMusic();
  }
};
