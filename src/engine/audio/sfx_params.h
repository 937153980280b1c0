#pragma once
// One sound effect as synthesis parameters, read from a small JSON record. Times are seconds,
// pitch moves are semitones, filter cutoffs are hertz. Rendered to PCM by SfxSynth.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace engine {

struct SfxParams {
  enum class Wave { Square, Saw, Sine, Triangle, Noise };

  Wave wave = Wave::Square;
  // Envelope: a linear rise, a hold (optionally starting louder by `punch`), a linear fall.
  float attack = 0.0f;
  float sustain = 0.1f;
  float punch = 0.0f;  // 0..1: extra loudness at the start of the hold, fading over it
  float decay = 0.2f;

  float frequency = 440.0f;    // start pitch in hertz
  float minFrequency = 0.0f;   // the sound stops when a falling slide goes below this
  float slide = 0.0f;          // semitones per second
  float deltaSlide = 0.0f;     // semitones per second, per second
  float vibratoDepth = 0.0f;   // semitones
  float vibratoSpeed = 0.0f;   // hertz
  float arpeggio = 0.0f;       // semitones added once `arpeggioTime` has passed
  float arpeggioTime = 0.0f;   // seconds
  float duty = 0.5f;           // square wave: share of the period spent high (0.05..0.95)
  float dutySweep = 0.0f;      // change of duty per second
  float lowPass = 0.0f;        // cutoff in hertz; 0 leaves the sound unfiltered
  float lowPassSweep = 0.0f;   // hertz per second
  float resonance = 0.0f;      // 0..0.9, emphasis at the low-pass cutoff
  float highPass = 0.0f;       // cutoff in hertz; 0 leaves the lows
  float highPassSweep = 0.0f;  // hertz per second
  float volume = 0.5f;         // 0..1 before the envelope
  uint32_t seed = 1;           // noise generator seed: the same record always renders the same

  float length() const { return attack + sustain + decay; }

  static const char* WaveName(Wave wave);
  static bool ParseWave(std::string_view name, Wave& wave);

  // Reads a record. Every bad field (unknown wave, negative time, out-of-range value, wrong
  // type, unknown key) logs a warning naming `name` and the field, and takes a safe value: a
  // bad record still renders a short, quiet sound instead of failing.
  static SfxParams FromJson(const nlohmann::ordered_json& json, std::string_view name);
};

}  // namespace engine
