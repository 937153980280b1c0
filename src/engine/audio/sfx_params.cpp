/*
 * Turns a JSON record into sound parameters, starting from the defaults and replacing them field
 * by field, so a bad entry costs a warning and not the whole sound. FromJson treats the wave, seed
 * and comment keys itself and looks up the others in kNumbers, which ties a key to its member and
 * range. WaveName and ParseWave read the same table, so a name produced by one is understood by
 * the other.
 */
#include "engine/audio/sfx_params.h"

#include <cmath>
#include <initializer_list>

#include "engine/log.h"

namespace engine {

namespace {

struct WaveNameEntry {
  SfxParams::Wave wave;
  const char* name;
};
constexpr WaveNameEntry kWaves[] = {{SfxParams::Wave::Square, "square"},
                                    {SfxParams::Wave::Saw, "saw"},
                                    {SfxParams::Wave::Sine, "sine"},
                                    {SfxParams::Wave::Triangle, "triangle"},
                                    {SfxParams::Wave::Noise, "noise"}};

// A numeric field with its accepted range; out of range values are clamped with a warning.
struct NumberField {
  const char* key;
  // A pointer to member lets FromJson read and write whichever field the key selects, with no
  // branch per field.
  float SfxParams::*member;
  float min;
  float max;
};

constexpr float kBig = 1e6f;
// A numeric key is accepted only if it has a row here; the limits are inclusive.
constexpr NumberField kNumbers[] = {
    {"attack", &SfxParams::attack, 0, 10},
    {"sustain", &SfxParams::sustain, 0, 10},
    {"punch", &SfxParams::punch, 0, 1},
    {"decay", &SfxParams::decay, 0, 10},
    {"frequency", &SfxParams::frequency, 20, 20000},
    {"minFrequency", &SfxParams::minFrequency, 0, 20000},
    {"slide", &SfxParams::slide, -1000, 1000},
    {"deltaSlide", &SfxParams::deltaSlide, -10000, 10000},
    {"vibratoDepth", &SfxParams::vibratoDepth, 0, 24},
    {"vibratoSpeed", &SfxParams::vibratoSpeed, 0, 100},
    {"arpeggio", &SfxParams::arpeggio, -48, 48},
    {"arpeggioTime", &SfxParams::arpeggioTime, 0, 10},
    {"duty", &SfxParams::duty, 0.05f, 0.95f},
    {"dutySweep", &SfxParams::dutySweep, -10, 10},
    {"lowPass", &SfxParams::lowPass, 0, 20000},
    {"lowPassSweep", &SfxParams::lowPassSweep, -kBig, kBig},
    {"resonance", &SfxParams::resonance, 0, 0.9f},
    {"highPass", &SfxParams::highPass, 0, 20000},
    {"highPassSweep", &SfxParams::highPassSweep, -kBig, kBig},
    {"volume", &SfxParams::volume, 0, 1},
};

// Times may not be negative; for them the safe value is 0, not the range's end.
bool IsTime(const char* key) {
  // Comparing through string_view compares the text; two plain char pointers would compare
  // addresses.
  for (const char* t : {"attack", "sustain", "decay", "arpeggioTime"}) {
    if (std::string_view(t) == key) return true;
  }
  return false;
}

}  // namespace

const char* SfxParams::WaveName(Wave wave) {
  for (const auto& w : kWaves) {
    if (w.wave == wave) return w.name;
  }
  // Reached only for a value outside the table, so callers always get a usable name.
  return "square";
}

// The match is exact, including case. On failure `wave` is left untouched, which is how FromJson
// keeps the default after an unknown name.
bool SfxParams::ParseWave(std::string_view name, Wave& wave) {
  for (const auto& w : kWaves) {
    if (name == w.name) {
      wave = w.wave;
      return true;
    }
  }
  return false;
}

SfxParams SfxParams::FromJson(const nlohmann::ordered_json& json, std::string_view name) {
  SfxParams p;
  if (!json.is_object()) {
    Log::Warning("Sound {0}: the record is not an object; a default sound is used.", name);
    return p;
  }
  for (auto it = json.begin(); it != json.end(); ++it) {
    const std::string& key = it.key();
    const auto& value = it.value();
    if (key == "wave") {
      if (!value.is_string()) {
        Log::Warning("Sound {0}: \"wave\" must be a name; square is used.", name);
      } else if (!ParseWave(value.get<std::string>(), p.wave)) {
        Log::Warning("Sound {0}: unknown wave \"{1}\"; square is used.", name, value.get<std::string>());
      }
      continue;
    }
    if (key == "seed") {
      // The JSON type decides, so 2.0 is refused although its value is whole.
      if (value.is_number_integer() && value.get<long long>() >= 0) {
        p.seed = static_cast<uint32_t>(value.get<long long>());
      } else {
        Log::Warning("Sound {0}: \"seed\" must be a whole number of 0 or more; 1 is used.", name);
      }
      continue;
    }
    if (key == "comment") continue;  // authors' notes
    const NumberField* field = nullptr;
    for (const auto& f : kNumbers) {
      if (key == f.key) field = &f;
    }
    if (field == nullptr) {
      Log::Warning("Sound {0}: unknown field \"{1}\" is ignored.", name, key);
      continue;
    }
    // NaN has to be stopped here: it would fail both range comparisons below and reach the field
    // unclamped.
    if (!value.is_number() || !std::isfinite(value.get<double>())) {
      // The field has not been assigned yet, so the value printed is the one that stays in use.
      Log::Warning("Sound {0}: \"{1}\" must be a number; {2} is used.", name, key, p.*(field->member));
      continue;
    }
    float v = value.get<float>();
    // The time rows all start at 0, so clamping would give the same value; this branch changes
    // only the wording of the warning.
    if (v < 0 && IsTime(key.c_str())) {
      Log::Warning("Sound {0}: \"{1}\" is negative ({2}); 0 is used.", name, key, v);
      v = 0;
    } else if (v < field->min || v > field->max) {
      // A duty of 0.99 becomes 0.95, and a frequency of 5 becomes 20.
      float clamped = v < field->min ? field->min : field->max;
      Log::Warning("Sound {0}: \"{1}\" = {2} is outside {3}..{4}; {5} is used.", name, key, v, field->min, field->max,
                   clamped);
      v = clamped;
    }
    p.*(field->member) = v;
  }
  // Checked after the loop because the length depends on the final values, whatever order the keys
  // came in. The record is still returned as read.
  if (p.length() <= 0) {
    Log::Warning("Sound {0}: the sound has no length; it is silent.", name);
  }
  return p;
}

}  // namespace engine
