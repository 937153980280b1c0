#pragma once
// Starts a track whenever its object is enabled (the intro screen's story music).
#include "engine/audio/audio_clip.h"
#include "engine/component.h"
#include "presentation/audio/music_manager.h"

class PlayMusicOnEnable : public engine::Component {
 public:
  engine::AudioClipRef musicToPlay;

 protected:
  void OnEnable() override {
    if (!musicToPlay) return;
    if (MusicManager* music = MusicManager::Get()) music->PlayMusic(musicToPlay);
  }
};
