#pragma once
// The game's mixer groups ("Master", "Music", "Effects", "UI", "Voice") and snapshots ("Default",
// "Dialog"), read once from "Audio/mixer" into the engine's mixer.
class GameAudioMixer {
 public:
  static constexpr const char* RESOURCE = "Audio/mixer";
  // Loads the record unless the mixer already has groups; an error line when it cannot.
  static void EnsureLoaded();
};
