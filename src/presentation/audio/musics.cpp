/*
 * Builds the track list from JSON and answers lookups on it. LoadResource reads the record, takes
 * the folder from MusicFolder and gives both to FromJson, which makes a clip for each valid name
 * whether or not its file exists. The lookups only read the result, and tracks that were not named
 * stay null.
 */
#include "presentation/audio/musics.h"

#include <cstdlib>
#include <filesystem>

#include "engine/log.h"
#include "engine/resources.h"

#ifndef GRIDBOUND_MUSIC_DIR
#define GRIDBOUND_MUSIC_DIR "Music"
#endif

using engine::Log;

engine::AudioClipRef Musics::FindLevelMusic(BiomeID id) const {
  for (const LevelMusic& m : biomes) {
    if (m.id == id) return m.clip;
  }
  return nullptr;
}

engine::AudioClipRef Musics::GetNextMusic(const engine::AudioClipRef& music) const {
  if (biomes.empty()) return music;
  // The boss track is not in the biome list, so it is handled first. The null test keeps "no
  // music" from matching a boss track that was never set.
  if (music != nullptr && music == boss) return biomes.front().clip;
  for (size_t i = 0; i < biomes.size(); ++i) {
    // With three biomes, index 2 gives (2 + 1) % 3 = 0, back to the first.
    if (music != nullptr && biomes[i].clip == music) return biomes[(i + 1) % biomes.size()].clip;
  }
  return music;
}

std::vector<engine::AudioClipRef> Musics::AllTracks() const {
  std::vector<engine::AudioClipRef> all;
  for (const auto& clip : {title, storyIntro, storyOutro, tuto, mapA, mapB, boss, shop}) {
    if (clip) all.push_back(clip);
  }
  for (const LevelMusic& m : biomes) {
    if (m.clip) all.push_back(m.clip);
  }
  return all;
}

std::string Musics::MusicFolder() {
  const char* env = std::getenv("GRIDBOUND_MUSIC_DIR");
  // A variable that is set but empty counts as unset.
  return env != nullptr && *env != '\0' ? env : GRIDBOUND_MUSIC_DIR;
}

Musics Musics::FromJson(const nlohmann::ordered_json& json, std::string_view fileName, const std::string& folder) {
  Musics musics;
  if (!json.is_object()) {
    Log::Error("{0}: the music record is not an object.", fileName);
    return musics;
  }
  int missing = 0, total = 0;
  // The name "boss" becomes boss.mid in the folder. The existence check only feeds the count
  // reported at the end, and a track named twice is counted twice.
  auto track = [&](const std::string& name) {
    std::string file = (std::filesystem::path(folder) / (name + ".mid")).string();
    ++total;
    if (!std::filesystem::exists(file)) ++missing;
    return engine::AudioClip::FromMusicFile(name, std::move(file));
  };
  struct Named {
    const char* field;
    engine::AudioClipRef Musics::*member;
  };
  // Pairs each JSON field with the member it fills, so one loop handles them all; a new named
  // track needs a row here and a place in AllTracks.
  for (const Named& n :
       {Named{"title", &Musics::title}, Named{"storyIntro", &Musics::storyIntro},
        Named{"storyOutro", &Musics::storyOutro}, Named{"tuto", &Musics::tuto}, Named{"mapA", &Musics::mapA},
        Named{"mapB", &Musics::mapB}, Named{"boss", &Musics::boss}, Named{"shop", &Musics::shop}}) {
    auto it = json.find(n.field);
    if (it == json.end() || !it->is_string()) {
      Log::Warning("{0}: \"{1}\" must name a track.", fileName, n.field);
      continue;
    }
    musics.*(n.member) = track(it->get<std::string>());
  }
  if (auto list = json.find("biomes"); list != json.end() && list->is_array()) {
    for (const auto& entry : *list) {
      std::optional<BiomeID> id;
      if (entry.is_object() && entry.contains("id") && entry["id"].is_string()) {
        id = BiomeIDFromString(entry["id"].get<std::string>());
      }
      // An entry that is not an object leaves id empty and stops at the first test. "clip" is
      // checked with contains before operator[], which needs an existing key on a const object.
      if (!id || !entry.contains("clip") || !entry["clip"].is_string()) {
        Log::Warning("{0}: a biome track needs a biome \"id\" and a \"clip\": {1}", fileName, entry.dump());
        continue;
      }
      // Entries keep the record's order, which is the order GetNextMusic steps through.
      musics.biomes.push_back({*id, track(entry["clip"].get<std::string>())});
    }
  } else {
    Log::Warning("{0}: \"biomes\" must list the biome tracks.", fileName);
  }
  if (missing > 0) {
    Log::Info("{0} of {1} music tracks are not built in {2} (abc2midi missing?): they play silently.", missing, total,
              folder);
  }
  return musics;
}

Musics Musics::LoadResource() {
  engine::JsonResource json = engine::Resources::LoadJson(RESOURCE);
  if (!json.ok()) {
    Log::Error("The music list \"{0}\" could not be read: the game plays without music.", RESOURCE);
    // With this empty result FindLevelMusic finds nothing and GetNextMusic returns its argument.
    return {};
  }
  return FromJson(json.value, json.file, MusicFolder());
}
