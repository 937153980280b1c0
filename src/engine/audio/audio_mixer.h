#pragma once
// Mixer groups and snapshots. A group has a volume and an optional parent; what a source outputs
// to is scaled by its group and every group above it. A snapshot is a named set of group volumes;
// moving to one glides every group it names from where it is to its value over a given time,
// advanced by the audio update with unscaled frame time.
#include <deque>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class AudioMixerGroup {
 public:
  const std::string& name() const { return _name; }
  float volume() const { return _volume; }
  AudioMixerGroup* parent() const { return _parent; }
  // This group's volume times its parents'.
  float EffectiveVolume() const;

 private:
  friend class AudioMixer;
  std::string _name;
  float _volume = 1.0f;
  AudioMixerGroup* _parent = nullptr;
};

class AudioMixerSnapshot {
 public:
  const std::string& name() const { return _name; }
  const std::vector<std::pair<AudioMixerGroup*, float>>& volumes() const { return _volumes; }

 private:
  friend class AudioMixer;
  std::string _name;
  std::vector<std::pair<AudioMixerGroup*, float>> _volumes;
};

class AudioMixer {
 public:
  // Groups and snapshots have stable addresses for the mixer's life.
  AudioMixerGroup& AddGroup(std::string name, AudioMixerGroup* parent = nullptr, float volume = 1.0f);
  AudioMixerSnapshot& AddSnapshot(std::string name, std::vector<std::pair<AudioMixerGroup*, float>> volumes);
  AudioMixerGroup* FindGroup(std::string_view name);
  AudioMixerSnapshot* FindSnapshot(std::string_view name);

  // Glides to the snapshot over `seconds` (0 or less: at once, before this call returns).
  void TransitionTo(const AudioMixerSnapshot& snapshot, float seconds);
  const AudioMixerSnapshot* currentSnapshot() const { return _target; }
  bool isTransitioning() const { return _remaining > 0; }
  void Update(float unscaledDeltaTime);

  // {"groups": [{"name", "parent"?, "volume"?}...], "snapshots": [{"name", "volumes": {group: v}}]}.
  // Bad entries log a warning naming `fileName` and are skipped.
  void Load(const nlohmann::ordered_json& json, std::string_view fileName);

 private:
  struct Glide {
    AudioMixerGroup* group;
    float from;
    float to;
  };
  void SetVolume(AudioMixerGroup& group, float volume);

  std::deque<AudioMixerGroup> _groups;
  std::deque<AudioMixerSnapshot> _snapshots;
  const AudioMixerSnapshot* _target = nullptr;
  std::vector<Glide> _glides;
  float _duration = 0;
  float _remaining = 0;
};

}  // namespace engine
