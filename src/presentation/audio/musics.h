#pragma once
// The game's music tracks, named in the "Music/musics" record. Each names a score under
// assets/Music/ (name.abc) that the build turns into a MIDI file (name.mid) in the music folder.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "foundation/biome_id.h"

class Musics {
 public:
  static constexpr const char* RESOURCE = "Music/musics";

  struct LevelMusic {
    BiomeID id = BiomeID::Village;
    engine::AudioClipRef clip;
  };

  engine::AudioClipRef title, storyIntro, storyOutro, tuto, mapA, mapB, boss, shop;
  std::vector<LevelMusic> biomes;

  // The clip of the first biome entry for `id`, or nullptr.
  engine::AudioClipRef FindLevelMusic(BiomeID id) const;
  // After boss: the first biome track; after biome track i: track i + 1, wrapping; any other
  // clip (or none) comes back unchanged.
  engine::AudioClipRef GetNextMusic(const engine::AudioClipRef& music) const;
  // Every track, named ones first, then the biomes in their order (for the sound test).
  std::vector<engine::AudioClipRef> AllTracks() const;

  // Where the built MIDI files are: GRIDBOUND_MUSIC_DIR from the environment, else the build's.
  static std::string MusicFolder();
  // Fields hold track names; a bad or missing field logs a warning naming it. Tracks whose file
  // is missing still exist and play silently; one line says how many are missing.
  static Musics FromJson(const nlohmann::ordered_json& json, std::string_view fileName, const std::string& folder);
  static Musics LoadResource();
};
