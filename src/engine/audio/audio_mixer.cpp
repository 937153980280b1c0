/*
 * Keeps a tree of volume groups and moves their volumes towards a chosen snapshot. Load adds the
 * groups before the snapshots, because snapshots find their groups by name. TransitionTo turns a
 * snapshot into a list of glides, and Update writes interpolated volumes into the groups until the
 * time runs out. EffectiveVolume multiplies the stored volumes afresh on each call, so a glide is
 * heard as soon as a caller asks again.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"

namespace engine {

float AudioMixerGroup::EffectiveVolume() const {
  float v = 1.0f;
  // A parent chain is built by AddGroup from existing groups only, so it cannot loop.
  for (const AudioMixerGroup* g = this; g != nullptr; g = g->_parent) v *= g->_volume;
  return v;
}

AudioMixerGroup& AudioMixer::AddGroup(std::string name, AudioMixerGroup* parent, float volume) {
  // Appending to a deque leaves references to earlier groups valid, which parent pointers,
  // snapshots and glides depend on.
  AudioMixerGroup& g = _groups.emplace_back();
  g._name = std::move(name);
  g._parent = parent;
  SetVolume(g, volume);
  return g;
}

AudioMixerSnapshot& AudioMixer::AddSnapshot(std::string name, std::vector<std::pair<AudioMixerGroup*, float>> volumes) {
  AudioMixerSnapshot& s = _snapshots.emplace_back();
  s._name = std::move(name);
  s._volumes = std::move(volumes);
  return s;
}

// With duplicate names the group added first wins.
AudioMixerGroup* AudioMixer::FindGroup(std::string_view name) {
  for (auto& g : _groups) {
    if (g._name == name) return &g;
  }
  return nullptr;
}

AudioMixerSnapshot* AudioMixer::FindSnapshot(std::string_view name) {
  for (auto& s : _snapshots) {
    if (s._name == name) return &s;
  }
  return nullptr;
}

void AudioMixer::SetVolume(AudioMixerGroup& group, float volume) {
  // NaN would pass through clamp unchanged, so anything not finite becomes silence, infinity
  // included.
  group._volume = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
}

void AudioMixer::TransitionTo(const AudioMixerSnapshot& snapshot, float seconds) {
  // Only the address is kept, so the snapshot must outlive its use as the current one.
  _target = &snapshot;
  _glides.clear();
  for (const auto& [group, volume] : snapshot._volumes) {
    // Starting from the present volume lets a new transition interrupt a running one without a
    // jump.
    if (group != nullptr) _glides.push_back({group, group->_volume, volume});
  }
  // Written as a negation so that NaN also takes the immediate path; Update then never divides by
  // a zero duration.
  if (!(seconds > 0)) {
    for (const Glide& g : _glides) SetVolume(*g.group, g.to);
    _glides.clear();
    _duration = _remaining = 0;
    return;
  }
  _duration = _remaining = seconds;
}

void AudioMixer::Update(float unscaledDeltaTime) {
  if (_remaining <= 0) return;
  // Negative frame time counts as none, and stopping at 0 makes the last progress exactly 1, so
  // each glide ends on its target.
  _remaining = std::max(0.0f, _remaining - std::max(0.0f, unscaledDeltaTime));
  // With a duration of 2 and 0.5 remaining, progress is 0.75: a glide from 1 to 0.2 stands at 0.4.
  const float progress = 1.0f - _remaining / _duration;
  for (const Glide& g : _glides) SetVolume(*g.group, g.from + (g.to - g.from) * progress);
  if (_remaining <= 0) _glides.clear();
}

void AudioMixer::Load(const nlohmann::ordered_json& json, std::string_view fileName) {
  if (!json.is_object()) {
    Log::Warning("Mixer {0}: the record is not an object.", fileName);
    return;
  }
  if (auto groups = json.find("groups"); groups != json.end() && groups->is_array()) {
    for (const auto& entry : *groups) {
      if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string()) {
        Log::Warning("Mixer {0}: a group without a name is skipped.", fileName);
        continue;
      }
      std::string name = entry["name"].get<std::string>();
      AudioMixerGroup* parent = nullptr;
      if (entry.contains("parent")) {
        // Only groups already added are found, so a parent must be listed before its children;
        // otherwise the group is still added, without a parent.
        parent = entry["parent"].is_string() ? FindGroup(entry["parent"].get<std::string>()) : nullptr;
        if (parent == nullptr) Log::Warning("Mixer {0}: group {1} has an unknown parent.", fileName, name);
      }
      float volume = entry.contains("volume") && entry["volume"].is_number() ? entry["volume"].get<float>() : 1.0f;
      AddGroup(std::move(name), parent, volume);
    }
  }
  if (auto snapshots = json.find("snapshots"); snapshots != json.end() && snapshots->is_array()) {
    for (const auto& entry : *snapshots) {
      if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string()) {
        Log::Warning("Mixer {0}: a snapshot without a name is skipped.", fileName);
        continue;
      }
      std::string name = entry["name"].get<std::string>();
      std::vector<std::pair<AudioMixerGroup*, float>> volumes;
      if (auto v = entry.find("volumes"); v != entry.end() && v->is_object()) {
        for (auto it = v->begin(); it != v->end(); ++it) {
          AudioMixerGroup* group = FindGroup(it.key());
          if (group == nullptr || !it.value().is_number()) {
            Log::Warning("Mixer {0}: snapshot {1} names an unknown group or a bad volume: {2}.", fileName, name,
                         it.key());
            continue;
          }
          // Stored as written; SetVolume limits it to 0..1 when a transition applies it.
          volumes.emplace_back(group, it.value().get<float>());
        }
      }
      AddSnapshot(std::move(name), std::move(volumes));
    }
  }
}

}  // namespace engine
