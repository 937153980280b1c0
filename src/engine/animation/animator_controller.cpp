/*
 * Turns an animator's JSON record into a checked list of states and finds states by name or hash.
 * Load asks the cache first, then reads the resource and gives it to FromJson, which works down
 * through clips, tracks, keys and events with the Parse helpers. These stop at the first fault by
 * throwing a RecordError whose text names the place; FromJson logs it and returns null, so no
 * half-built controller gets out. A state's position in the vector is its index, and links between
 * states are names, checked once all states are in.
 */
#include "engine/animation/animator_controller.h"

#include <map>
#include <stdexcept>

#include "engine/log.h"
#include "engine/render/sprite_library.h"
#include "engine/resources.h"

namespace engine {

namespace {

using Json = nlohmann::ordered_json;

// A type of its own lets FromJson catch faults in the record while unrelated exceptions pass
// through.
struct RecordError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Never returning is part of the contract: the code after a check relies on it, and ParseProperty
// ends in this call without returning a value.
[[noreturn]] void Fail(const std::string& reason) { throw RecordError(reason); }

float Number(const Json& value, const std::string& what) {
  if (!value.is_number()) Fail(what + " must be a number");
  return value.get<float>();
}

// The result points into the document, so it is valid only while that record lives. A key that is
// present with the value null gives a pointer to that null, not nullptr.
const Json* Member(const Json& object, const char* key) {
  auto it = object.find(key);
  return it == object.end() ? nullptr : &*it;
}

std::string Text(const Json& object, const char* key, const std::string& what) {
  const Json* value = Member(object, key);
  // Only a missing key reads as empty. An explicit null is not a string and fails, so an optional
  // text has to be left out rather than set to null.
  if (value == nullptr) return {};
  if (!value->is_string()) Fail(what + " \"" + key + "\" must be a text");
  return value->get<std::string>();
}

AnimatedProperty ParseProperty(const std::string& name, const std::string& what) {
  if (name == "position") return AnimatedProperty::Position;
  if (name == "scale") return AnimatedProperty::Scale;
  if (name == "color") return AnimatedProperty::Color;
  if (name == "alpha") return AnimatedProperty::Alpha;
  if (name == "active") return AnimatedProperty::Active;
  if (name == "sprite") return AnimatedProperty::Sprite;
  if (name == "value") return AnimatedProperty::Value;
  Fail(what + ": unknown property \"" + name + "\" (position, scale, color, alpha, active, sprite or value)");
}

SpritePtr SpriteAt(const Json& value, const std::string& what) {
  // Null and an empty path both give a key without a sprite, which lets an animation blank its
  // target.
  if (value.is_null()) return nullptr;
  if (!value.is_string()) Fail(what + " must be a sprite path or null");
  const std::string path = value.get<std::string>();
  return path.empty() ? nullptr : SpriteLibrary::Get(path);
}

// A key is [time, value...]: [t, x, y, z] for position and scale (z may be left out), [t, "#hex"]
// or [t, r, g, b, a] for colours, [t, a], [t, true], [t, "Sprites/..."].
void ParseKey(const Json& key, AnimationTrack& track, const std::string& what) {
  // The size is tested here so that the time and the first value can be read below without further
  // checks.
  if (!key.is_array() || key.size() < 2) Fail(what + " must be [time, value...]");
  const float time = Number(key[0], what + " time");
  if (time < 0) Fail(what + " time must not be negative");
  // The property picks which of the track's lists receives the key, so it has to be set before the
  // first key is parsed.
  switch (track.property) {
    case AnimatedProperty::Position:
    case AnimatedProperty::Scale: {
      if (key.size() < 3 || key.size() > 4) Fail(what + " must be [time, x, y] or [time, x, y, z]");
      // A missing z takes the neutral value: [0.5, 2, 2] becomes (2, 2, 1) as a scale, since a z
      // of 0 would flatten the object, and (2, 2, 0) as a position.
      const float z =
          key.size() == 4 ? Number(key[3], what + " z") : (track.property == AnimatedProperty::Scale ? 1.0f : 0.0f);
      track.vectors.push_back({time, {Number(key[1], what + " x"), Number(key[2], what + " y"), z}});
      break;
    }
    case AnimatedProperty::Color: {
      Color c;
      // Two elements mean a hex text and five mean separate channels, so alpha must be given when
      // the channels are written out.
      if (key.size() == 2 && key[1].is_string()) {
        if (!Color::FromHex(key[1].get<std::string>().c_str(), c)) Fail(what + " colour must be \"#rrggbb[aa]\"");
      } else if (key.size() == 5) {
        c = {Number(key[1], what + " r"), Number(key[2], what + " g"), Number(key[3], what + " b"),
             Number(key[4], what + " a")};
      } else {
        Fail(what + " must be [time, \"#rrggbb[aa]\"] or [time, r, g, b, a]");
      }
      track.colors.push_back({time, c});
      break;
    }
    case AnimatedProperty::Alpha:
    case AnimatedProperty::Value:
      if (key.size() != 2) Fail(what + " must be [time, number]");
      track.floats.push_back({time, Number(key[1], what + " alpha")});
      break;
    case AnimatedProperty::Active:
      if (key.size() != 2 || !key[1].is_boolean()) Fail(what + " must be [time, true or false]");
      track.flags.push_back({time, key[1].get<bool>()});
      break;
    case AnimatedProperty::Sprite:
      if (key.size() != 2) Fail(what + " must be [time, sprite]");
      track.sprites.push_back({time, SpriteAt(key[1], what + " sprite")});
      break;
  }
}

AnimationTrack ParseTrack(const Json& record, const std::string& what) {
  if (!record.is_object()) Fail(what + " must be an object");
  AnimationTrack track;
  // Without a "path" this stays empty, which the animator takes as its own object.
  track.path = Text(record, "path", what);
  const Json* property = Member(record, "property");
  if (property == nullptr || !property->is_string()) Fail(what + " needs a \"property\"");
  track.property = ParseProperty(property->get<std::string>(), what);
  // The field names the component value to drive, so the other properties neither need nor read
  // it.
  if (track.property == AnimatedProperty::Value) {
    track.field = Text(record, "field", what);
    if (track.field.empty()) Fail(what + " animates a value and needs its \"field\"");
  }
  const Json* keys = Member(record, "keys");
  if (keys == nullptr || !keys->is_array() || keys->empty()) Fail(what + " needs a non-empty \"keys\" list");
  float previous = 0;
  for (size_t i = 0; i < keys->size(); ++i) {
    const std::string keyWhat = what + " key " + std::to_string(i);
    ParseKey((*keys)[i], track, keyWhat);
    // Needs no check of its own, because ParseKey has already made sure that the key is a list
    // starting with a number.
    const float time = (*keys)[i][0].get<float>();
    // Equal times are accepted: 0, 0.5, 0.5, 1 passes, while 0, 0.5, 0.4 fails at key 2. The first
    // key may start later than 0.
    if (i > 0 && time < previous) Fail(keyWhat + " comes before the key above it");
    previous = time;
  }
  return track;
}

void ParseFrames(const Json& record, AnimationClip& clip, const std::string& what) {
  if (!record.is_object()) Fail(what + " must be an object");
  const Json* fps = Member(record, "fps");
  if (fps == nullptr) Fail(what + " needs \"fps\"");
  const float framesPerSecond = Number(*fps, what + " fps");
  if (framesPerSecond <= 0) Fail(what + " fps must be above 0");
  const Json* sprites = Member(record, "sprites");
  if (sprites == nullptr || !sprites->is_array() || sprites->empty())
    Fail(what + " needs a non-empty \"sprites\" list");
  std::vector<SpritePtr> frames;
  for (size_t i = 0; i < sprites->size(); ++i) {
    // A null entry is kept as a frame without a sprite, so the frames after it keep their place in
    // the sequence.
    frames.push_back(SpriteAt((*sprites)[i], what + " sprite " + std::to_string(i)));
  }
  clip.SpriteSequence(Text(record, "path", what), frames, framesPerSecond);
}

AnimationEvent ParseEvent(const Json& record, const std::string& what) {
  if (!record.is_object()) Fail(what + " must be an object");
  AnimationEvent event;
  const Json* time = Member(record, "time");
  if (time == nullptr) Fail(what + " needs a \"time\"");
  event.time = Number(*time, what + " time");
  if (event.time < 0) Fail(what + " time must not be negative");
  event.functionName = Text(record, "function", what);
  if (event.functionName.empty()) Fail(what + " needs a \"function\"");
  // The parameters are optional; a missing number leaves the default that AnimationEvent starts
  // with.
  if (const Json* f = Member(record, "float")) event.floatParameter = Number(*f, what + " float");
  if (const Json* n = Member(record, "int")) {
    // The JSON library goes by how the number is written, so 2 passes and 2.0 does not.
    if (!n->is_number_integer()) Fail(what + " int must be a whole number");
    event.intParameter = n->get<int>();
  }
  event.stringParameter = Text(record, "string", what);
  return event;
}

std::shared_ptr<AnimationClip> ParseClip(const Json& state, const std::string& name, const std::string& what) {
  // A state read from JSON has a clip even when it lists no frames and no tracks. Null clips come
  // only from code that calls AddState itself.
  auto clip = std::make_shared<AnimationClip>(name);
  if (const Json* loop = Member(state, "loop")) {
    if (!loop->is_boolean()) Fail(what + " \"loop\" must be true or false");
    clip->SetLoop(loop->get<bool>());
  }
  // "frames" and "tracks" may stand together; both add to the same clip.
  if (const Json* frames = Member(state, "frames")) ParseFrames(*frames, *clip, what + " frames");
  if (const Json* tracks = Member(state, "tracks")) {
    if (!tracks->is_array()) Fail(what + " \"tracks\" must be a list");
    for (size_t i = 0; i < tracks->size(); ++i) {
      clip->AddTrack(ParseTrack((*tracks)[i], what + " track " + std::to_string(i)));
    }
  }
  if (const Json* events = Member(state, "events")) {
    if (!events->is_array()) Fail(what + " \"events\" must be a list");
    for (size_t i = 0; i < events->size(); ++i) {
      clip->AddEvent(ParseEvent((*events)[i], what + " event " + std::to_string(i)));
    }
  }
  // Applied after the frames, tracks and events, so nothing added here can change the length
  // afterwards.
  if (const Json* length = Member(state, "length")) {
    const float seconds = Number(*length, what + " length");
    if (seconds < 0) Fail(what + " length must not be negative");
    clip->SetLength(seconds);
  }
  return clip;
}

// Created on first use, so it is ready however early a Load comes. The transparent comparison lets
// find take a string_view without building a string. There is no lock, so callers must not use it
// from several threads at once.
std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>>& Cache() {
  static std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> cache;
  return cache;
}

}  // namespace

int AnimatorController::StringToHash(std::string_view name) {
  // Unsigned, because the multiplication is meant to wrap around and signed overflow would be
  // undefined.
  uint32_t hash = 2166136261u;
  for (char c : name) {
    // The cast gives bytes above 127 the same value whether char is signed or not, so ids agree
    // across platforms.
    hash ^= static_cast<uint8_t>(c);
    hash *= 16777619u;
  }
  // The upper half of the range turns negative: "a" hashes to 3826002220 and returns -468965076.
  // The sign of an id therefore says nothing about whether it is valid.
  return static_cast<int>(hash);
}

AnimatorController& AnimatorController::AddState(std::string name, std::shared_ptr<const AnimationClip> clip,
                                                 float speed, std::string next) {
  if (IndexOf(name) >= 0) {
    Log::Error("Animator state \"{0}\" already exists.", name);
    return *this;
  }
  // The names differ at this point, so this is a true collision. Letting it in would make the new
  // state unreachable by id, as IndexOfHash returns the first match.
  if (IndexOfHash(StringToHash(name)) >= 0) {
    Log::Error("Animator state \"{0}\" has the same id as another state; rename one of them.", name);
    return *this;
  }
  // Growing the vector can move the states, so references from state() do not survive this call.
  // Add all states before an animator plays the controller.
  AnimatorState& state = _states.emplace_back();
  // Hashed before the name is moved away on the next line.
  state.nameHash = StringToHash(name);
  state.name = std::move(name);
  state.clip = std::move(clip);
  state.speed = speed;
  state.next = std::move(next);
  return *this;
}

AnimatorController& AnimatorController::SetDefaultState(std::string_view name) {
  const int index = IndexOf(name);
  // An unknown name keeps the earlier default, so the state has to be added before it is named
  // here.
  if (index < 0) {
    Log::Error("Animator has no state \"{0}\" to start with.", name);
  } else {
    _defaultState = index;
  }
  return *this;
}

int AnimatorController::IndexOf(std::string_view name) const {
  for (size_t i = 0; i < _states.size(); ++i) {
    if (_states[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

int AnimatorController::IndexOfHash(int nameHash) const {
  for (size_t i = 0; i < _states.size(); ++i) {
    if (_states[i].nameHash == nameHash) return static_cast<int>(i);
  }
  return -1;
}

std::shared_ptr<AnimatorController> AnimatorController::FromJson(const Json& record, std::string_view file) {
  try {
    if (!record.is_object()) Fail("the record must be an object");
    const Json* states = Member(record, "states");
    if (states == nullptr || !states->is_array() || states->empty()) Fail("it needs a non-empty \"states\" list");
    auto controller = std::make_shared<AnimatorController>();
    for (size_t i = 0; i < states->size(); ++i) {
      const Json& state = (*states)[i];
      // Messages use the position until the name is known, and the name from then on.
      const std::string what = "state " + std::to_string(i);
      if (!state.is_object()) Fail(what + " must be an object");
      const std::string name = Text(state, "name", what);
      if (name.empty()) Fail(what + " needs a \"name\"");
      // Checked here as well as in AddState, which would only log and go on; in a record a
      // repeated name rejects the whole file.
      if (controller->IndexOf(name) >= 0) Fail("two states are named \"" + name + "\"");
      const std::string stateWhat = "state \"" + name + "\"";
      float speed = 1;
      if (const Json* s = Member(state, "speed")) speed = Number(*s, stateWhat + " speed");
      if (speed < 0) Fail(stateWhat + " speed must not be negative");
      controller->AddState(name, ParseClip(state, name, stateWhat), speed, Text(state, "next", stateWhat));
    }
    // Runs after all states are read because a state may be followed by one further down the list,
    // such as "attack" listed before the "idle" it returns to.
    for (const AnimatorState& state : controller->_states) {
      if (!state.next.empty() && controller->IndexOf(state.next) < 0) {
        Fail("state \"" + state.name + "\" is followed by \"" + state.next + "\", which does not exist");
      }
    }
    // Without a "default" the index stays 0, the first state in the list.
    const std::string first = Text(record, "default", "the record");
    if (!first.empty()) {
      if (controller->IndexOf(first) < 0) Fail("the default state \"" + first + "\" does not exist");
      controller->SetDefaultState(first);
    }
    return controller;
  } catch (const RecordError& error) {
    Log::Error("Invalid animator {0}: {1}", file, error.what());
  } catch (const nlohmann::json::exception& error) {
    Log::Error("Invalid animator {0}: {1}", file, error.what());
  }
  return nullptr;
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(std::string_view resourcePath) {
  auto& cache = Cache();
  // The path is the key exactly as given, so every caller using the same text shares one
  // controller.
  if (auto it = cache.find(resourcePath); it != cache.end()) return it->second;
  JsonResource resource = Resources::LoadJson(resourcePath);
  if (resource.status == JsonResource::Status::Missing) {
    Log::Error("Animator \"{0}\" not found.", resourcePath);
    return nullptr;
  }
  if (!resource.ok()) {
    Log::Error("Invalid animator {0}: {1}", resource.file, resource.message);
    return nullptr;
  }
  std::shared_ptr<const AnimatorController> controller = FromJson(resource.value, resource.file);
  // Failures are not stored: the next Load of the same path reads the resource again and logs
  // again.
  if (controller) cache.emplace(std::string(resourcePath), controller);
  return controller;
}

// Drops only the cache's own references. Animators keep the controller they hold, and a later Load
// builds a new one beside it.
void AnimatorController::ClearCache() { Cache().clear(); }

}  // namespace engine
