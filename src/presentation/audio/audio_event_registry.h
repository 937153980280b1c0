#pragma once
// The game's sound events by identifier, read from the "Audio/events" record:
//   {"eventList": [{"ID": "DRAW_BLOCK", "clip": "draw_block", "pitch": [0.96, 1.04],
//                   "volume": 0.8, "mixerGroup": "Effects"},
//                  {"ID": "MONSTER_HIT", "clips": ["hit_a", "hit_b"], ...}]}
// "clip" makes an AudioEventBasic, "clips" an AudioEventRandom; pitch and volume are a number or
// [min, max]; clips are synthesis records rendered by the SfxLibrary.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "presentation/audio/audio_event.h"

class SfxLibrary;

class AudioEventRegistry {
 public:
  static constexpr const char* RESOURCE = "Audio/events";

  struct Item {
    std::string ID;
    std::shared_ptr<AudioEvent> audioEvent;
  };
  std::vector<Item> eventList;

  // The event of the first item whose ID matches exactly (case-sensitive), or nullptr.
  AudioEvent* FindEventByID(std::string_view ID) const;

  // Bad entries log a warning naming the entry and are skipped or take a safe value.
  void Load(const nlohmann::ordered_json& json, std::string_view fileName, SfxLibrary& clips);
  // Reads RESOURCE; false (with an error line) when it is missing or unreadable.
  bool LoadResource(SfxLibrary& clips);
};
