#pragma once
// The game's sound effect clips, rendered from their synthesis records ("Audio/Sfx/<name>") the
// first time they are asked for and kept for the run.
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/audio/audio_clip.h"

class SfxLibrary {
 public:
  static constexpr const char* FOLDER = "Audio/Sfx/";

  // The clip of a record; a missing or unreadable record logs an error naming it and gives a
  // silent clip, so the event still exists.
  engine::AudioClipRef Get(std::string_view name);
  size_t size() const { return _clips.size(); }

 private:
  std::unordered_map<std::string, engine::AudioClipRef> _clips;
};
